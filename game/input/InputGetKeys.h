#pragma once
// The run's one shared input set, small readers that combine its actions, and the map
// switches the screens use. Main thread only.
//
// Before the set exists (or when building it failed) every reader returns zero or false and
// every switch changes nothing; each such call logs one error.
#include <memory>

#include "engine/input/input_action_map.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "input/EntradasGlobais.h"

class InputGetKeys {
 public:
  InputGetKeys() = delete;

  // The shared set: empty until the first create-or-re-enable; never cleared afterwards
  // (tests clear it through the static reset).
  static std::unique_ptr<EntradasGlobais> Maps;

  // Dead zone of the filtered scroll reader.
  static constexpr float MOUSE_SCROLL_THRESHOLD = 0.05f;

  // The double-click detector's state, shared by every caller.
  static bool firstClickDetected;
  static float lastClickTime;  // seconds of game time
  static bool wasPreviouslyPressed;

  // Views of the shared set's maps; they read null before the set exists, so a switch can be
  // called as EnableOnly(InputGetKeys::Global()) at any time.
  static EntradasGlobais::GlobalActions Global() { return EntradasGlobais::GlobalActions(Maps.get()); }
  static EntradasGlobais::WheelchairFreeMoveActions WheelchairFreeMove() {
    return EntradasGlobais::WheelchairFreeMoveActions(Maps.get());
  }
  static EntradasGlobais::ActionActions Action() { return EntradasGlobais::ActionActions(Maps.get()); }
  static EntradasGlobais::PickableActions Pickable() { return EntradasGlobais::PickableActions(Maps.get()); }
  static EntradasGlobais::UIActions UI() { return EntradasGlobais::UIActions(Maps.get()); }

  // Readers.
  static engine::Vector3 MoveWASD();
  static engine::Vector3 Arrows();
  static engine::Vector3 MouseDelta();
  static engine::Vector3 MouseDeltaWithoutScrollButton();
  static engine::Vector3 MouseDeltaWithScrollButton();
  static float MouseScrollFiltered();
  static engine::Vector3 ArrowsWithoutShift();
  static engine::Vector2 ShiftWithoutWASD();
  static engine::Vector2 ShiftWithWASD();
  static float GlobalHorizontalRot();
  static bool HorizontalSyncRot();
  // Call once per frame with the button's current state; true on the second press of a double click.
  static bool DetectDoubleClick(bool input);

  // Map switches.
  static void MapSetState(bool Value, engine::input::InputActionMap* GetMap);
  static void AllMapSetState(bool Value);
  static void EnableOnly(engine::input::InputActionMap* GetMap);
  static void EnableOnlyExceptGlobal(engine::input::InputActionMap* GetMap, bool GlobalMapEnabled);
  static void DisableOnly(engine::input::InputActionMap* GetMap, bool GlobalMapEnabled);

  // Creates the shared set and enables every map, or, when it exists, disables and re-enables
  // every map. A set that cannot be built is logged and not stored.
  static void CreateOrReEnable();

  static void ResetStatics();

  // The error logged by a reader or switch called before the set exists.
  static constexpr const char* kNoSetError = "InputGetKeys: EntradasGlobais ainda não foi criado (Maps é nulo)";
  static constexpr const char* kNullMapError = "MAP É NULO!";
  // Logged by CreateOrReEnable when no runtime exists to take input from.
  static constexpr const char* kNoRuntimeError = "InputGetKeys: nenhum runtime ativo para criar EntradasGlobais";
};
