#pragma once
// Settings_Menu: the quick quality menu. Its toggles and drop-downs show the stored switches when
// it starts (setting them raises their change events as a person's change would) and their
// change events, bound in the authoring data, call the setters below: each stores the control's
// state under its key and applies it, the toggles' at the end of the frame of the change, the
// drop-downs' at once.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"

namespace engine {
class GameObject;
}

class Settings_Menu : public engine::Behaviour {
 public:
  // --- authoring data
  engine::Ref<engine::ui::Toggle> displayFPS;
  engine::Ref<engine::ui::Toggle> bloomEffect;
  engine::Ref<engine::ui::Toggle> postEffects;
  engine::Ref<engine::ui::Toggle> fogEffect;
  engine::Ref<engine::ui::Toggle> dynamicResolution;
  engine::Ref<engine::ui::Toggle> vSync;
  engine::Ref<engine::ui::Toggle> HDR;
  engine::Ref<engine::ui::Dropdown> qualityLevel;
  engine::Ref<engine::ui::Dropdown> resolutionQuality;
  engine::Ref<engine::ui::Dropdown> antiAliasing;

  void Set_Quality_Level();
  void Set_Resolution_Quality();
  void Set_Anti_Aliasing();
  void Set_Display_FPS();
  void Set_Bloom_Effect();
  void Set_Post_Effects();
  void Set_Dynamic_Resolution();
  void Set_Fog_Effect();
  void Set_vSync();
  void Set_HDR();
  void Disable_Object(engine::GameObject* target);

  void Start() override;

  static void Reflect(engine::TypeBuilder<Settings_Menu>& t);

 private:
  // Waits for the end of the frame, stores the toggle's state under `key`, then runs `apply`.
  engine::Routine StoreToggleAtEndOfFrame(engine::Ref<engine::ui::Toggle> toggle, const char* key,
                                          std::function<void()> apply);
};
