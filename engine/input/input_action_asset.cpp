/*
 * Looks up maps, actions and bindings across a whole asset and decides which bindings and devices
 * its actions may use. The binding mask and device list are filters that InputAction::Resolve
 * consults, so changing either one resolves all maps again. Attach ties the asset to an input
 * system, which supplies the devices and the update count. Resolving keeps enabled maps enabled,
 * whereas switching systems disables them.
 */
#include "engine/input/input_action_asset.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace engine::input {

bool IdMatches(std::string_view id, std::string_view query);  // input_action_map.cpp

InputActionAsset::~InputActionAsset() {
  // Nothing is notified from a dying asset: listeners may be gone already.
  for (InputActionMap* map : mapViews_) {
    for (InputAction* action : map->actions()) {
      action->started.Clear();
      action->performed.Clear();
      action->canceled.Clear();
    }
  }
}

// Lists bindings map by map, the same order FindBinding counts in, so its index fits this list.
std::vector<const InputBinding*> InputActionAsset::bindings() const {
  std::vector<const InputBinding*> out;
  for (const InputActionMap* map : mapViews_) {
    for (const InputBinding& b : map->bindings()) out.push_back(&b);
  }
  return out;
}

// Names are tried across all maps before any id, so a map named like another map's id takes
// precedence.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
  for (InputActionMap* map : mapViews_) {
    if (EqualsIgnoreCase(map->name(), nameOrId)) return map;
  }
  for (InputActionMap* map : mapViews_) {
    if (IdMatches(map->id(), nameOrId)) return map;
  }
  return nullptr;
}

Result<InputActionMap*> InputActionAsset::RequireActionMap(std::string_view nameOrId) const {
  if (InputActionMap* map = FindActionMap(nameOrId)) return map;
  return Result<InputActionMap*>::Fail("Cannot find action map '" + std::string(nameOrId) + "' in '" + name_ + "'");
}

// "Player/Jump" looks for Jump in the map Player alone, with no fallback to other maps. Without a
// slash each map is tried in turn by name and then id, so an id match in an earlier map beats a
// name match in a later one.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId) const {
  const auto slash = nameOrId.find('/');
  if (slash != std::string_view::npos) {
    const InputActionMap* map = FindActionMap(nameOrId.substr(0, slash));
    if (InputAction* action = map != nullptr ? map->FindAction(nameOrId.substr(slash + 1)) : nullptr) return action;
  } else {
    for (const InputActionMap* map : mapViews_) {
      if (InputAction* action = map->FindAction(nameOrId)) return action;
    }
  }
  return nullptr;
}

Result<InputAction*> InputActionAsset::RequireAction(std::string_view nameOrId) const {
  if (InputAction* action = FindAction(nameOrId)) return action;
  return Result<InputAction*>::Fail("Cannot find action '" + std::string(nameOrId) + "' in '" + name_ + "'");
}

// The index runs across maps: if the first has four bindings, the third one of the second map is
// 6. The action can be null even on a match, when the binding names no known action.
int InputActionAsset::FindBinding(const InputBindingMask& mask, InputAction*& action) const {
  action = nullptr;
  int index = 0;
  for (const InputActionMap* map : mapViews_) {
    for (const InputBinding& b : map->bindings()) {
      if (mask.Matches(b)) {
        action = map->FindAction(b.action);
        return index;
      }
      ++index;
    }
  }
  return -1;
}

bool InputActionAsset::Contains(const InputAction* action) const {
  return action != nullptr && std::find(actionViews_.begin(), actionViews_.end(), action) != actionViews_.end();
}

void InputActionAsset::Enable() {
  for (InputActionMap* map : mapViews_) map->Enable();
}

void InputActionAsset::Disable() {
  for (InputActionMap* map : mapViews_) map->Disable();
}

void InputActionAsset::set_bindingMask(std::optional<InputBindingMask> mask) {
  bindingMask_ = std::move(mask);
  Resolve();
}

// No list means all devices are usable, while an empty list means none are.
void InputActionAsset::set_devices(std::optional<std::vector<InputDevice*>> devices) {
  devices_ = std::move(devices);
  Resolve();
}

// Disabling comes first so that running actions cancel while the old system is still attached. The
// maps stay disabled afterwards and must be enabled again.
void InputActionAsset::Attach(InputSystem* system) {
  if (system_ == system) return;
  Disable();
  system_ = system;
  if (system_ == nullptr) devices_.reset();  // the devices went with the system
  Resolve();
}

void InputActionAsset::Resolve() {
  for (InputActionMap* map : mapViews_) {
    std::vector<bool> hadControl;
    // Noted before resolving, since that may clear the active control. Disabled actions report no
    // control, so they are not read again.
    for (InputAction* action : map->actions()) hadControl.push_back(action->activeControl().valid());
    map->Resolve();
    // An action whose driving control went away (its device left) reads its controls again.
    if (!map->enabled()) continue;
    for (std::size_t i = 0; i < map->actions().size(); ++i) {
      InputAction* action = map->actions()[i];
      if (hadControl[i] && !action->activeControl().valid()) action->Evaluate(nullptr, -1);
    }
  }
}

bool InputActionAsset::BindingUsable(const InputBinding& binding) const {
  return !bindingMask_ || bindingMask_->Matches(binding);
}

bool InputActionAsset::DeviceUsable(const InputDevice* device) const {
  return !devices_ || std::find(devices_->begin(), devices_->end(), device) != devices_->end();
}

namespace {
// True if two semicolon-separated lists share a name, ignoring case. "Keyboard;Gamepad" and
// "Gamepad;Touch" share Gamepad. Empty entries never match, so a binding without groups fails any
// group mask, and spaces count as part of a name.
bool GroupsShare(std::string_view groups, std::string_view wanted) {
  auto contains = [&](std::string_view group) {
    std::string_view rest = groups;
    while (true) {
      const auto semi = rest.find(';');
      if (EqualsIgnoreCase(rest.substr(0, semi), group) && !group.empty()) return true;
      if (semi == std::string_view::npos) return false;
      rest.remove_prefix(semi + 1);
    }
  };
  std::string_view rest = wanted;
  while (true) {
    const auto semi = rest.find(';');
    if (contains(rest.substr(0, semi))) return true;
    if (semi == std::string_view::npos) return false;
    rest.remove_prefix(semi + 1);
  }
}
}  // namespace

// Each field that is set must match and unset ones are ignored, so a mask with nothing set accepts
// every binding.
bool InputBindingMask::Matches(const InputBinding& binding) const {
  if (groups && !GroupsShare(binding.groups, *groups)) return false;
  if (path && !EqualsIgnoreCase(binding.path, *path)) return false;
  if (action && !EqualsIgnoreCase(binding.action, *action)) return false;
  if (name && !EqualsIgnoreCase(binding.name, *name)) return false;
  if (id && !IdMatches(binding.id, *id)) return false;
  return true;
}

}  // namespace engine::input
