/*
 * Serves input from one shared EntradasGlobais set. CreateOrReEnable builds and enables it; the
 * readers and map switches then reach it through SharedSet, which gives null while there is none,
 * so they fall back to zero, false or no change. The readers poll current action values, some of
 * them gated by a held key or button, and the switches decide which maps are enabled.
 * DetectDoubleClick stands apart: it needs no set and keeps its state in statics between calls.
 */
#include "input/InputGetKeys.h"

#include <string>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/input/input_service.h"

std::unique_ptr<EntradasGlobais> InputGetKeys::Maps;
bool InputGetKeys::firstClickDetected = false;
float InputGetKeys::lastClickTime = 0.0f;
bool InputGetKeys::wasPreviouslyPressed = false;

namespace {

const bool kRegistered = engine::RegisterStaticReset([] { InputGetKeys::ResetStatics(); });

// Seconds a second press may follow the first to make a double click.
constexpr float kDoubleClickWindow = 0.3f;

// The shared set, or null with the error logged (also once its asset was disposed).
EntradasGlobais* SharedSet() {
  (void)kRegistered;
  if (!InputGetKeys::Maps || !InputGetKeys::Maps->asset) {
    engine::LogError(InputGetKeys::kNoSetError);
    return nullptr;
  }
  return InputGetKeys::Maps.get();
}

engine::Vector2 Read2(const engine::input::InputAction* action) {
  return action != nullptr ? action->ReadVector2() : engine::Vector2{};
}
engine::Vector3 Read3(const engine::input::InputAction* action) {
  const engine::Vector2 v = Read2(action);
  return {v.x, v.y, 0.0f};
}
bool Held(const engine::input::InputAction* action) { return action != nullptr && action->IsPressed(); }

}  // namespace

// Drops the double-click state along with the set, so a click made before the reset cannot pair
// with one after it.
void InputGetKeys::ResetStatics() {
  Maps.reset();
  firstClickDetected = false;
  lastClickTime = 0.0f;
  wasPreviouslyPressed = false;
}

engine::Vector3 InputGetKeys::MoveWASD() {
  EntradasGlobais* set = SharedSet();
  return set != nullptr ? Read3(set->Global().Movement()) : engine::Vector3{};
}

engine::Vector3 InputGetKeys::Arrows() {
  EntradasGlobais* set = SharedSet();
  return set != nullptr ? Read3(set->Pickable().Arrows()) : engine::Vector3{};
}

engine::Vector3 InputGetKeys::MouseDelta() {
  EntradasGlobais* set = SharedSet();
  return set != nullptr ? Read3(set->Global().MouseDelta()) : engine::Vector3{};
}

engine::Vector3 InputGetKeys::MouseDeltaWithoutScrollButton() {
  EntradasGlobais* set = SharedSet();
  // The null test must come first, since Held's argument dereferences the set. Movement is
  // withheld while the middle button is down; MouseDeltaWithScrollButton covers that case.
  if (set == nullptr || Held(set->Pickable().MiddleMouseButton())) return {};
  return Read3(set->Global().MouseDelta());
}

engine::Vector3 InputGetKeys::MouseDeltaWithScrollButton() {
  EntradasGlobais* set = SharedSet();
  if (set == nullptr || !Held(set->Pickable().MiddleMouseButton())) return {};
  return Read3(set->Global().MouseDelta());
}

float InputGetKeys::MouseScrollFiltered() {
  EntradasGlobais* set = SharedSet();
  if (set == nullptr) return 0.0f;
  const engine::input::InputAction* scroll = set->Pickable().MouseScroll();
  const float v = scroll != nullptr ? scroll->ReadFloat() : 0.0f;
  // The comparison is strict and the value is not rescaled: exactly 0.05 gives 0, while -0.2
  // passes unchanged, sign included.
  const float result = engine::Mathf::Abs(v) > MOUSE_SCROLL_THRESHOLD ? v : 0.0f;
  engine::Log(engine::ShortestText(result));
  return result;
}

engine::Vector3 InputGetKeys::ArrowsWithoutShift() {
  EntradasGlobais* set = SharedSet();
  if (set == nullptr || Held(set->Pickable().KeyShift())) return {};
  return Read3(set->Pickable().Arrows());
}

// Gives the Movement value while KeyShift is not held; ShiftWithWASD is the opposite case and
// gives it while the key is held.
engine::Vector2 InputGetKeys::ShiftWithoutWASD() {
  EntradasGlobais* set = SharedSet();
  if (set == nullptr || Held(set->Pickable().KeyShift())) return {};
  return Read2(set->Global().Movement());
}

engine::Vector2 InputGetKeys::ShiftWithWASD() {
  EntradasGlobais* set = SharedSet();
  if (set == nullptr || !Held(set->Pickable().KeyShift())) return {};
  return Read2(set->Global().Movement());
}

float InputGetKeys::GlobalHorizontalRot() {
  EntradasGlobais* set = SharedSet();
  const engine::input::InputAction* qe = set != nullptr ? set->Pickable().QandE() : nullptr;
  return qe != nullptr ? qe->ReadFloat() : 0.0f;
}

bool InputGetKeys::HorizontalSyncRot() {
  EntradasGlobais* set = SharedSet();
  const engine::input::InputAction* r = set != nullptr ? set->Pickable().KeyR() : nullptr;
  return r != nullptr && r->WasReleasedThisFrame();
}

bool InputGetKeys::DetectDoubleClick(bool input) {
  (void)kRegistered;
  const float t = engine::Time::time();
  // Only the change from up to down counts as a press, so a button held over many frames is one
  // click. With presses at 1.00 s and 1.25 s, the first stores 1.00 and the second finds 0.25
  // within the 0.3 window and returns true, provided a call with false came between them to clear
  // wasPreviouslyPressed.
  if (input && !wasPreviouslyPressed) {
    wasPreviouslyPressed = true;
    if (firstClickDetected && t - lastClickTime <= kDoubleClickWindow) {
      // Forgetting the first click makes a third quick press start a new pair instead of
      // completing another double click with the second.
      firstClickDetected = false;
      return true;
    }
    lastClickTime = t;
    firstClickDetected = true;
    return false;
  }
  if (!input) wasPreviouslyPressed = false;
  if (firstClickDetected && t - lastClickTime > kDoubleClickWindow) firstClickDetected = false;
  return false;
}

void InputGetKeys::MapSetState(bool Value, engine::input::InputActionMap* GetMap) {
  // Tested before GetMap because a view of a set that does not exist also reads null; the log then
  // names the missing set, not a null map.
  if (SharedSet() == nullptr) return;
  if (GetMap == nullptr) {
    engine::LogError(kNullMapError);
    return;
  }
  if (Value) {
    GetMap->Enable();
  } else {
    GetMap->Disable();
  }
}

void InputGetKeys::AllMapSetState(bool Value) {
  EntradasGlobais* set = SharedSet();
  if (set == nullptr) return;
  if (Value) {
    set->Enable();
  } else {
    set->Disable();
  }
}

namespace {
// Enables `only` and disables every other map of the set, visiting them in asset order.
void EnableOnlyMaps(const EntradasGlobais& set, const engine::input::InputActionMap* only) {
  // A map that does not belong to this asset matches nothing here, so every map of the set ends up
  // disabled.
  for (engine::input::InputActionMap* map : set.asset->actionMaps()) {
    if (map == only) {
      map->Enable();
    } else {
      map->Disable();
    }
  }
}
}  // namespace

void InputGetKeys::EnableOnly(engine::input::InputActionMap* GetMap) {
  EntradasGlobais* set = SharedSet();
  if (set == nullptr) return;
  if (GetMap == nullptr) {
    engine::LogError(kNullMapError);
    return;
  }
  EnableOnlyMaps(*set, GetMap);
  engine::Log("<color=cyan>EnableOnly:</color> Ativado: <b>" + GetMap->name() + "</b>");
}

void InputGetKeys::EnableOnlyExceptGlobal(engine::input::InputActionMap* GetMap, bool GlobalMapEnabled) {
  EntradasGlobais* set = SharedSet();
  if (set == nullptr) return;
  if (GetMap == nullptr) {
    engine::LogError(kNullMapError);
    return;
  }
  EnableOnlyMaps(*set, GetMap);
  // Runs after the loop so that the flag decides Global's final state; when GetMap is itself
  // Global, passing false disables it again.
  MapSetState(GlobalMapEnabled, set->Global());
}

void InputGetKeys::DisableOnly(engine::input::InputActionMap* GetMap, bool GlobalMapEnabled) {
  EntradasGlobais* set = SharedSet();
  if (set == nullptr) return;
  if (GetMap == nullptr) {
    engine::LogError(kNullMapError);
    return;
  }
  for (engine::input::InputActionMap* map : set->asset->actionMaps()) {
    if (map == GetMap) {
      map->Disable();
    } else {
      map->Enable();
    }
  }
  // As above, the flag has the last word on Global, whatever the loop did to it.
  MapSetState(GlobalMapEnabled, set->Global());
}

void InputGetKeys::CreateOrReEnable() {
  (void)kRegistered;
  if (Maps && Maps->asset) {
    // A set that outlived the runtime it was built in joins the current one's input.
    if (Maps->asset->system() == nullptr) engine::input::CurrentInput().AddAsset(Maps->asset);
    Maps->Disable();
    Maps->Enable();
    return;
  }
  // Reached with no set or with one whose asset is gone; the latter is dropped before a new one is
  // built.
  Maps.reset();
  if (engine::Runtime::Current() == nullptr) {
    engine::LogError(kNoRuntimeError);
    return;
  }
  // Built in a local first, so a failed build leaves Maps empty and a later call can try again.
  auto set = std::make_unique<EntradasGlobais>();
  if (!set->status()) {
    engine::LogError(set->status().message());
    return;
  }
  Maps = std::move(set);
  Maps->Enable();
}
