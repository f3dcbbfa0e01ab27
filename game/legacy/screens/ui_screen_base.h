#pragma once
// A legacy screen: a plain object authored inside the legacy screen manager, owning a root
// object that is active while the screen shows.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace OldUIManager {

class IUIScreen {
 public:
  virtual ~IUIScreen() = default;
  virtual engine::GameObject* Root() const = 0;
  virtual void Setup() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Teardown() = 0;

 protected:
  IUIScreen() = default;
  IUIScreen(const IUIScreen&) = default;
  IUIScreen& operator=(const IUIScreen&) = default;
};

class UIScreenBase : public IUIScreen {
 public:
  engine::Ref<engine::GameObject> root;

  engine::GameObject* Root() const override { return root.get(); }
  // Activate / deactivate the root; a screen without one changes nothing.
  void Show() override;
  void Hide() override;
  void Setup() override = 0;
  void Teardown() override {}
  bool IsShown() const;

  static void Reflect(engine::TypeBuilder<UIScreenBase>& t);
};

}  // namespace OldUIManager
