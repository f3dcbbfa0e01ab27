/*
 * Turns raw control readings into an action's value, press state and callbacks. Resolve matches
 * the map's bindings against the devices in use and records the slots the action depends on.
 * Evaluate then reads those controls, picks a winning candidate and passes it to ApplyCandidate,
 * which updates the stored state before firing started, performed or canceled. Resolve must run
 * before Evaluate can find anything, and Evaluate does nothing while the map is disabled.
 */
#include "engine/input/input_action.h"

#include <algorithm>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_system.h"

namespace engine::input {

const char* InputActionTypeName(InputActionType type) {
  switch (type) {
    case InputActionType::Value: return "Value";
    case InputActionType::Button: return "Button";
    case InputActionType::PassThrough: return "PassThrough";
  }
  return "?";
}

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                         std::string expectedControlType, std::vector<InputProcessor> processors,
                         std::string processorsText, bool initialStateCheck)
    : map_(&map),
      name_(std::move(name)),
      id_(std::move(id)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      processors_(std::move(processors)),
      processorsText_(std::move(processorsText)),
      initialStateCheck_(initialStateCheck) {
  // Runs after the member initialisers because the empty value's shape depends on
  // expectedControlType_.
  ResetState();
}

std::string InputAction::fullName() const { return map_->name() + "/" + name_; }

// Bindings refer to their action by name, ignoring case. The pointers lead into the map's own list
// and do not outlive it.
std::vector<const InputBinding*> InputAction::bindings() const {
  std::vector<const InputBinding*> out;
  for (const InputBinding& b : map_->bindings()) {
    if (EqualsIgnoreCase(b.action, name_)) out.push_back(&b);
  }
  return out;
}

bool InputAction::enabled() const { return map_->enabled(); }

// Started and Canceled are never reported here; they exist only as the phase passed to callbacks.
InputActionPhase InputAction::phase() const {
  if (!enabled()) return InputActionPhase::Disabled;
  return inProgress_ ? InputActionPhase::Performed : InputActionPhase::Waiting;
}

float InputAction::ReadFloat() const { return enabled() ? value_.AsFloat() : 0.0f; }
Vector2 InputAction::ReadVector2() const { return enabled() ? value_.AsVector2() : Vector2{}; }

// Compares update counts instead of clearing a flag, so the answer holds for the whole update in
// which the press happened and lapses once the count moves on.
bool InputAction::WasPressedThisFrame() const { return enabled() && pressedSample_ == CurrentSample(); }
bool InputAction::WasReleasedThisFrame() const { return enabled() && releasedSample_ == CurrentSample(); }
bool InputAction::IsPressed() const { return enabled() && held_; }
ControlRef InputAction::activeControl() const { return enabled() ? active_ : ControlRef{}; }

std::uint64_t InputAction::CurrentSample() const {
  const InputSystem* system = map_->asset().system();
  return system != nullptr ? system->updateCount() : 0;
}

float InputAction::PressPoint() const {
  const InputSystem* system = map_->asset().system();
  return system != nullptr ? system->settings().defaultPressPoint : InputSettings{}.defaultPressPoint;
}

float InputAction::ReleasePoint() const {
  const InputSystem* system = map_->asset().system();
  const InputSettings settings = system != nullptr ? system->settings() : InputSettings{};
  return settings.defaultPressPoint * settings.releaseFactor;
}

void InputAction::ResetState() {
  value_ = InputValue{{}, expectedControlType_ == "Vector2"};
  actuation_ = 0.0f;
  held_ = false;
  inProgress_ = false;
  active_ = {};
  pressedSample_ = kNever;
  releasedSample_ = kNever;
}

// With the initial check on, a control already held when the map is enabled starts the action at
// once. The map must already count as enabled here, or Evaluate would return early.
void InputAction::OnEnabled() {
  ResetState();
  if (initialStateCheck_) Evaluate(nullptr, -1);
}

// Cancels before resetting, so listeners still receive the last value and control. inProgress_ is
// cleared first, so a listener asking for the phase sees Waiting.
void InputAction::OnDisabled() {
  if (inProgress_) {
    inProgress_ = false;
    Fire(canceled, InputActionPhase::Canceled);
  }
  ResetState();
}

void InputAction::ClearResolution() {
  resolved_.clear();
  dependencies_.clear();
}

// Rebuilds the resolved bindings and dependencies from scratch. Value and press state are left
// alone, so this can run while the action is enabled.
void InputAction::Resolve() {
  ClearResolution();
  const InputActionAsset& asset = map_->asset();
  InputSystem* system = asset.system();
  const std::vector<InputBinding>& all = map_->bindings();

  // Collects the matching control from every usable device of the right kind, so with two gamepads
  // one binding yields two controls. Without a system, or with a path or device kind that is not
  // recognised, the list is empty.
  auto controlsFor = [&](const InputBinding& binding) {
    std::vector<ControlRef> refs;
    std::string_view kindName;
    std::string_view controlPath;
    if (system == nullptr || !SplitControlPath(binding.path, kindName, controlPath)) return refs;
    const auto kind = DeviceKindFromName(kindName);
    if (!kind) return refs;
    for (InputDevice* device : system->devices()) {
      if (device->kind() != *kind || !asset.DeviceUsable(device)) continue;
      const int control = device->layout().FindControl(controlPath);
      if (control >= 0) refs.push_back(ControlRef{device, control});
    }
    return refs;
  };

  // Parts follow their composite directly; `composite` is the one they belong to.
  detail::ResolvedBinding* composite = nullptr;
  bool compositeUsable = false;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const InputBinding& binding = all[i];
    if (binding.isPartOfComposite) {
      // A part is dropped if its composite belongs to another action or was masked out, even when
      // the part itself matches the mask.
      if (composite == nullptr || !compositeUsable || !asset.BindingUsable(binding)) continue;
      detail::ResolvedPart part;
      part.bindingIndex = static_cast<int>(i);
      const auto& names = composite->compositeDef.PartNames();
      // The position in PartNames becomes the index EvaluateComposite uses into its parts array. A
      // part whose name is not in the list is left out.
      for (std::size_t n = 0; n < names.size(); ++n) {
        if (EqualsIgnoreCase(names[n], binding.name)) part.partIndex = static_cast<int>(n);
      }
      part.controls = controlsFor(binding);
      if (part.partIndex >= 0) composite->parts.push_back(std::move(part));
      continue;
    }
    // Any binding that is not a part ends the current composite. Clearing the pointer here also
    // matters for memory: it points into resolved_, and the next push_back may move the elements.
    composite = nullptr;
    compositeUsable = false;
    if (!EqualsIgnoreCase(binding.action, name_)) continue;
    const bool usable = asset.BindingUsable(binding);
    detail::ResolvedBinding resolved;
    resolved.bindingIndex = static_cast<int>(i);
    std::string error;
    ParseProcessors(binding.processors, resolved.processors, error);  // checked when the asset was read
    if (!usable) continue;
    if (binding.isComposite) {
      resolved.composite = true;
      ParseComposite(binding.path, resolved.compositeDef, error);
      resolved_.push_back(std::move(resolved));
      composite = &resolved_.back();
      compositeUsable = true;
      continue;
    }
    resolved.controls = controlsFor(binding);
    resolved_.push_back(std::move(resolved));
  }

  // Records device and slot pairs, not controls, because changes are reported per slot. A d-pad
  // vector contributes four pairs, and duplicates are possible when bindings overlap.
  auto addDependencies = [&](const std::vector<ControlRef>& refs) {
    for (const ControlRef& ref : refs) {
      for (int slot : ref.device->layout().control(ref.control).slots) dependencies_.emplace_back(ref.device, slot);
    }
  };
  for (const detail::ResolvedBinding& b : resolved_) {
    addDependencies(b.controls);
    for (const detail::ResolvedPart& p : b.parts) addDependencies(p.controls);
  }
  // A device that left takes its active control with it.
  if (active_.valid() && !UsesDevice(active_.device)) active_ = {};
}

bool InputAction::UsesDevice(const InputDevice* device) const {
  return std::any_of(dependencies_.begin(), dependencies_.end(), [&](const auto& d) { return d.first == device; });
}

// Picks the strongest control of one binding; on a tie the earlier one stays. onlyControl narrows
// a plain binding to a single control and has no effect on composites.
InputAction::Candidate InputAction::EvaluateBinding(const detail::ResolvedBinding& binding,
                                                    const ControlRef* onlyControl) const {
  Candidate best;
  // Starts below zero so that a control at rest still becomes the candidate; a value still
  // negative after the loop means no control was read.
  best.magnitude = -1.0f;
  if (binding.composite) {
    best = EvaluateComposite(binding);
  } else {
    for (const ControlRef& ref : binding.controls) {
      if (onlyControl != nullptr && !(ref == *onlyControl)) continue;
      const bool isVector = ref.device->layout().control(ref.control).type == ControlType::Vector2;
      Candidate c;
      c.value = InputValue{ref.device->ReadVector2(ref.control), isVector};
      c.magnitude = ref.device->Magnitude(ref.control);
      c.control = ref;
      if (c.magnitude > best.magnitude) best = c;
    }
    if (best.magnitude < 0.0f) return Candidate{};
  }
  if (!binding.processors.empty()) {
    // The magnitude is taken again from the processed value, so a binding's processors influence
    // which binding wins. One that doubles 0.3 makes it compete as 0.6.
    for (const InputProcessor& p : binding.processors) best.value = p.Apply(best.value);
    best.magnitude = best.value.Magnitude();
  }
  return best;
}

// Merges the parts into one value. With up at 0.8, right at 0.9 and a press point of 0.5, Analog
// gives (0.9, 0.8) with magnitude about 1.2, while DigitalNormalized gives about (0.71, 0.71) with
// magnitude 1.
InputAction::Candidate InputAction::EvaluateComposite(const detail::ResolvedBinding& binding) const {
  const InputComposite& def = binding.compositeDef;
  float parts[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  Candidate result;
  float strongest = 0.0f;
  for (const detail::ResolvedPart& part : binding.parts) {
    for (const ControlRef& ref : part.controls) {
      const float m = ref.device->Magnitude(ref.control);
      float& slot = parts[part.partIndex];
      // Several controls can feed the same part, and the strongest counts instead of their sum.
      slot = std::max(slot, m);
      if (m > strongest) {
        strongest = m;
        result.control = ref;
      }
    }
  }
  if (def.kind == InputComposite::Kind::Vector2D) {
    float up = parts[0], down = parts[1], left = parts[2], right = parts[3];
    if (def.mode != InputComposite::Mode::Analog) {
      const float pressPoint = PressPoint();
      up = up >= pressPoint ? 1.0f : 0.0f;
      down = down >= pressPoint ? 1.0f : 0.0f;
      left = left >= pressPoint ? 1.0f : 0.0f;
      right = right >= pressPoint ? 1.0f : 0.0f;
    }
    Vector2 v{right - left, up - down};
    if (def.mode == InputComposite::Mode::DigitalNormalized) v = v.normalized();
    result.value = InputValue{v, true};
    result.magnitude = v.magnitude();
  } else {
    const float negative = parts[0];
    const float positive = parts[1];
    // The resting value is the middle of the range, and each side covers half of it. For a range
    // of 0 to 1, positive at 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, and negative at 1 gives 0.
    const float mid = (def.minValue + def.maxValue) * 0.5f;
    bool usePositive = positive > 0.0f;
    bool useNegative = negative > 0.0f;
    // When both sides are actuated, the setting lets one through. If it names neither, the value
    // stays in the middle with magnitude 0.
    if (usePositive && useNegative) {
      usePositive = def.whichSideWins == InputComposite::SideWins::Positive;
      useNegative = def.whichSideWins == InputComposite::SideWins::Negative;
    }
    float value = mid;
    float magnitude = 0.0f;
    if (usePositive) {
      value = mid + (def.maxValue - mid) * positive;
      magnitude = positive;
    } else if (useNegative) {
      value = mid - (mid - def.minValue) * negative;
      magnitude = negative;
    }
    result.value = InputValue{{value, 0.0f}, false};
    result.magnitude = magnitude;
  }
  // Opposed directions can cancel to nothing even though a part is held, and then no control is
  // credited.
  if (result.magnitude <= 0.0f) result.control = {};
  return result;
}

// A null device asks for a full evaluation of all bindings, also for PassThrough. With a device
// and slot, PassThrough looks only for the first binding that reads that slot and fires nothing if
// there is none.
void InputAction::Evaluate(const InputDevice* changedDevice, int changedSlot) {
  if (!enabled()) return;
  Candidate winner;
  winner.value = InputValue{{}, expectedControlType_ == "Vector2"};
  bool found = false;
  if (type_ == InputActionType::PassThrough && changedDevice != nullptr) {
    // No conflict resolution: the control that changed is the one that passes through.
    for (const detail::ResolvedBinding& b : resolved_) {
      if (b.composite) {
        const bool touches = std::any_of(b.parts.begin(), b.parts.end(), [&](const detail::ResolvedPart& p) {
          return std::any_of(p.controls.begin(), p.controls.end(), [&](const ControlRef& r) {
            const auto& slots = r.device->layout().control(r.control).slots;
            return r.device == changedDevice && std::find(slots.begin(), slots.end(), changedSlot) != slots.end();
          });
        });
        if (touches) {
          winner = EvaluateBinding(b, nullptr);
          found = true;
        }
      } else {
        for (const ControlRef& r : b.controls) {
          const auto& slots = r.device->layout().control(r.control).slots;
          if (r.device == changedDevice && std::find(slots.begin(), slots.end(), changedSlot) != slots.end()) {
            // Reads just the control that changed, so its release passes through as zero even
            // while another control of the same binding is held.
            winner = EvaluateBinding(b, &r);
            winner.control = r;
            found = true;
            break;
          }
        }
      }
      if (found) break;
    }
    if (!found) return;
  } else {
    // The most actuated binding wins; on a tie the earlier binding keeps it.
    float best = 0.0f;
    // A binding must exceed zero to win. If none does, the winner keeps the zero value with no
    // control, which is what lets ApplyCandidate cancel the action.
    for (const detail::ResolvedBinding& b : resolved_) {
      const Candidate c = EvaluateBinding(b, nullptr);
      if (c.magnitude > best) {
        best = c.magnitude;
        winner = c;
      }
    }
  }
  // The action's own processors change the value but not the magnitude, so press and release are
  // judged on the input before them. A processor that halves 0.8 yields 0.4, yet the actuation
  // stays 0.8.
  for (const InputProcessor& p : processors_) winner.value = p.Apply(winner.value);
  ApplyCandidate(winner);
}

void InputAction::ApplyCandidate(const Candidate& winner) {
  const InputValue before = value_;
  value_ = winner.value;
  if (expectedControlType_ == "Vector2") value_.isVector = true;
  actuation_ = winner.magnitude;
  // PassThrough keeps its control at zero actuation, so listeners can tell which control was
  // released.
  active_ = (actuation_ > 0.0f || type_ == InputActionType::PassThrough) ? winner.control : ControlRef{};

  const std::uint64_t sample = CurrentSample();
  bool pressedNow = false;
  bool releasedNow = false;
  // Between the release and press points neither branch runs and held_ keeps its earlier state.
  if (!held_ && actuation_ >= PressPoint()) {
    held_ = true;
    pressedSample_ = sample;
    pressedNow = true;
  } else if (held_ && actuation_ < ReleasePoint()) {
    held_ = false;
    releasedSample_ = sample;
    releasedNow = true;
  }

  const bool valueChanged = !(before.v == value_.v);
  switch (type_) {
    case InputActionType::Button:
      if (pressedNow) {
        inProgress_ = true;
        Fire(started, InputActionPhase::Started);
        Fire(performed, InputActionPhase::Performed);
      } else if (releasedNow) {
        inProgress_ = false;
        Fire(canceled, InputActionPhase::Canceled);
      }
      break;
    case InputActionType::Value:
      // A Value action starts at any actuation above zero, not at the press point. While in
      // progress it performs again only when the value differs, so a steady hold is silent.
      if (!inProgress_ && actuation_ > 0.0f) {
        inProgress_ = true;
        Fire(started, InputActionPhase::Started);
        Fire(performed, InputActionPhase::Performed);
      } else if (inProgress_ && actuation_ <= 0.0f) {
        inProgress_ = false;
        Fire(canceled, InputActionPhase::Canceled);
      } else if (inProgress_ && valueChanged) {
        Fire(performed, InputActionPhase::Performed);
      }
      break;
    case InputActionType::PassThrough:
      // Performs on every evaluation, without started. inProgress_ is still tracked so that
      // disabling the map mid-input sends canceled.
      inProgress_ = actuation_ > 0.0f;
      Fire(performed, InputActionPhase::Performed);
      break;
  }
}

// Reads active_ and value_ at the time of the call, so callers must update both first.
void InputAction::Fire(const CallbackList<const CallbackContext&>& list, InputActionPhase phase) {
  if (list.empty()) return;
  CallbackContext context;
  context.action = this;
  context.phase = phase;
  context.control = active_;
  context.value = value_;
  list.Invoke(context);
}

}  // namespace engine::input
