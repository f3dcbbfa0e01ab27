#pragma once
// A named group of actions with its bindings, enabled and disabled as a whole.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/input/input_action.h"
#include "engine/input/input_binding.h"

namespace engine::input {

class InputActionAsset;

class InputActionMap {
 public:
  InputActionMap(InputActionAsset& asset, std::string name, std::string id);
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionAsset& asset() const { return *asset_; }
  const std::vector<InputAction*>& actions() const { return actionViews_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  // The action of this name (case-insensitive) or id, or null.
  InputAction* FindAction(std::string_view nameOrId) const;
  // The same, where a missing action is a failure ("Cannot find action 'X' in map 'Map'").
  Result<InputAction*> RequireAction(std::string_view nameOrId) const;

  bool enabled() const { return enabled_; }
  // Enabling an enabled map changes nothing (held buttons stay held); the initial-state check
  // of its actions runs when it goes from disabled to enabled.
  void Enable();
  void Disable();

  // Used while the asset is built and when devices change.
  InputAction& AddAction(std::unique_ptr<InputAction> action);
  void AddBinding(InputBinding binding) { bindings_.push_back(std::move(binding)); }
  void Resolve();

 private:
  InputActionAsset* asset_;
  std::string name_;
  std::string id_;
  std::vector<std::unique_ptr<InputAction>> actions_;
  std::vector<InputAction*> actionViews_;
  std::vector<InputBinding> bindings_;
  bool enabled_ = false;
};

}  // namespace engine::input
