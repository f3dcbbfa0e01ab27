/*
 * Owns a map's actions and switches them on and off together. Actions are found by name or id, and
 * enabling resolves their bindings before they start reading input. The enabled flag is shared
 * state that the actions consult, so when it changes relative to their callbacks matters.
 */
#include "engine/input/input_action_map.h"

#include "engine/input/input_action_asset.h"

namespace engine::input {

namespace {
// Ids may be written with or without braces.
std::string_view StripBraces(std::string_view id) {
  if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
  return id;
}
}  // namespace

// An entry without an id never matches, even for an empty query. The asset code declares this
// function itself, so the signature must agree in both places.
bool IdMatches(std::string_view id, std::string_view query) {
  return !id.empty() && EqualsIgnoreCase(StripBraces(id), StripBraces(query));
}

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(&asset), name_(std::move(name)), id_(std::move(id)) {}

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
  // The plain pointer is taken before the move, which leaves the parameter null.
  actionViews_.push_back(action.get());
  actions_.push_back(std::move(action));
  return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
  for (InputAction* action : actionViews_) {
    if (EqualsIgnoreCase(action->name(), nameOrId)) return action;
  }
  for (InputAction* action : actionViews_) {
    if (IdMatches(action->id(), nameOrId)) return action;
  }
  return nullptr;
}

Result<InputAction*> InputActionMap::RequireAction(std::string_view nameOrId) const {
  if (InputAction* action = FindAction(nameOrId)) return action;
  return Result<InputAction*>::Fail("Cannot find action '" + std::string(nameOrId) + "' in map '" + name_ + "'");
}

void InputActionMap::Resolve() {
  for (InputAction* action : actionViews_) action->Resolve();
}

// The flag is set between the two steps because OnEnabled may evaluate at once, which needs both
// resolved controls and an enabled map.
void InputActionMap::Enable() {
  if (enabled_) return;
  Resolve();
  enabled_ = true;
  for (InputAction* action : actionViews_) action->OnEnabled();
}

void InputActionMap::Disable() {
  if (!enabled_) return;
  // The flag stays set during this loop so that canceled listeners can still read the action's
  // last value instead of zero.
  for (InputAction* action : actionViews_) action->OnDisabled();
  enabled_ = false;
}

}  // namespace engine::input
