#pragma once
// An action: a named input that gameplay code polls (value, pressed or released this frame,
// held) and that may also notify listeners when it starts, performs and is canceled.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/callback_list.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_device.h"
#include "engine/input/input_processing.h"
#include "engine/math/vector2.h"

namespace engine::input {

class InputActionMap;
class InputAction;

enum class InputActionType {
  Value,        // continuous; the most actuated bound control drives it
  Button,       // pressed at the press point, released below the release point
  PassThrough,  // every change of any bound control passes straight through
};
const char* InputActionTypeName(InputActionType type);

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// A control of one device, as an action resolved it.
struct ControlRef {
  InputDevice* device = nullptr;
  int control = -1;

  bool valid() const { return device != nullptr && control >= 0; }
  friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

// What a listener receives: the action, the phase it entered, the control that drove it and
// the value at that moment.
struct CallbackContext {
  InputAction* action = nullptr;
  InputActionPhase phase = InputActionPhase::Waiting;
  ControlRef control;
  InputValue value;

  float ReadFloat() const { return value.AsFloat(); }
  Vector2 ReadVector2() const { return value.AsVector2(); }
  bool started() const { return phase == InputActionPhase::Started; }
  bool performed() const { return phase == InputActionPhase::Performed; }
  bool canceled() const { return phase == InputActionPhase::Canceled; }
};

namespace detail {
struct ResolvedPart {
  int bindingIndex = -1;
  int partIndex = -1;  // into InputComposite::PartNames()
  std::vector<ControlRef> controls;
};
struct ResolvedBinding {
  int bindingIndex = -1;  // into the map's binding list
  bool composite = false;
  InputComposite compositeDef;
  std::vector<InputProcessor> processors;
  std::vector<ControlRef> controls;  // single binding: one per matching device
  std::vector<ResolvedPart> parts;   // composite
};
}  // namespace detail

class InputAction {
 public:
  InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
              std::string expectedControlType, std::vector<InputProcessor> processors, std::string processorsText,
              bool initialStateCheck);
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionType type() const { return type_; }
  const std::string& expectedControlType() const { return expectedControlType_; }
  const std::string& processors() const { return processorsText_; }
  bool initialStateCheck() const { return initialStateCheck_; }
  InputActionMap& actionMap() const { return *map_; }
  // "Map/Action".
  std::string fullName() const;
  // The map's bindings that target this action, in asset order.
  std::vector<const InputBinding*> bindings() const;

  // Whether the action's map is enabled; a disabled action reports nothing.
  bool enabled() const;
  InputActionPhase phase() const;

  // The value: a float, or a two-axis value (a float reads as (v, 0); a two-axis value read as
  // a float reads its length). Zero while disabled or while no control drives the action.
  float ReadFloat() const;
  Vector2 ReadVector2() const;
  template <class T>
  T ReadValue() const;
  // Actuation crossed the press point since the previous sample (or at enable, for an initial
  // state check); released: fell below the release point since the previous sample.
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  // Actuated at or beyond the press point now.
  bool IsPressed() const;
  // The bound control that drives the action now; invalid while nothing does.
  ControlRef activeControl() const;
  const InputDevice* activeDevice() const { return activeControl().device; }

  CallbackList<const CallbackContext&> started;
  CallbackList<const CallbackContext&> performed;
  CallbackList<const CallbackContext&> canceled;

  // Used by the map and the system.
  void OnEnabled();
  void OnDisabled();
  void Resolve();
  void ClearResolution();
  bool DependsOn(const InputDevice* device, int slot) const {
    for (const auto& d : dependencies_) {
      if (d.first == device && d.second == slot) return true;
    }
    return false;
  }
  bool UsesDevice(const InputDevice* device) const;
  // Re-reads the bound controls after `changedSlot` of `changedDevice` changed; with a null
  // device every bound control is read (the initial-state check at enable).
  void Evaluate(const InputDevice* changedDevice, int changedSlot);

 private:
  struct Candidate {
    InputValue value;
    float magnitude = 0.0f;
    ControlRef control;
  };
  static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

  Candidate EvaluateBinding(const detail::ResolvedBinding& binding, const ControlRef* onlyControl) const;
  Candidate EvaluateComposite(const detail::ResolvedBinding& binding) const;
  void ApplyCandidate(const Candidate& winner);
  void Fire(const CallbackList<const CallbackContext&>& list, InputActionPhase phase);
  std::uint64_t CurrentSample() const;
  float PressPoint() const;
  float ReleasePoint() const;
  void ResetState();

  InputActionMap* map_;
  std::string name_;
  std::string id_;
  InputActionType type_;
  std::string expectedControlType_;
  std::vector<InputProcessor> processors_;
  std::string processorsText_;
  bool initialStateCheck_;

  std::vector<detail::ResolvedBinding> resolved_;
  std::vector<std::pair<const InputDevice*, int>> dependencies_;

  InputValue value_;
  float actuation_ = 0.0f;
  bool held_ = false;
  bool inProgress_ = false;  // between started and canceled
  ControlRef active_;
  std::uint64_t pressedSample_ = kNever;
  std::uint64_t releasedSample_ = kNever;
};

template <>
inline float InputAction::ReadValue<float>() const { return ReadFloat(); }
template <>
inline Vector2 InputAction::ReadValue<Vector2>() const { return ReadVector2(); }

}  // namespace engine::input
