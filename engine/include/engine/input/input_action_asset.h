#pragma once
// An action asset: maps of actions and their bindings, parsed from the JSON asset text
//   {"name": ..., "version": 1, "maps": [{"name", "id", "actions": [{"name", "type", "id",
//    "expectedControlType", "processors", "interactions", "initialStateCheck"}],
//    "bindings": [{"name", "id", "path", "interactions", "processors", "groups", "action",
//    "isComposite", "isPartOfComposite"}]}], "controlSchemes": []}
// An asset reports input once it is added to an InputSystem (InputSystem::LoadAsset does both).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_binding.h"

namespace engine::input {

class InputSystem;

class InputActionAsset {
 public:
  // Parses the asset text. A failure's message names the map, action or binding and the field at
  // fault, after `sourceName` (a file path) when given.
  static Result<std::shared_ptr<InputActionAsset>> FromJson(std::string_view text, std::string_view sourceName = "");

  InputActionAsset() = default;
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return name_; }
  int version() const { return version_; }
  const std::vector<InputActionMap*>& actionMaps() const { return mapViews_; }
  const std::vector<InputControlScheme>& controlSchemes() const { return controlSchemes_; }
  // Every action of every map, in asset order.
  const std::vector<InputAction*>& actions() const { return actionViews_; }
  auto begin() const { return actionViews_.begin(); }
  auto end() const { return actionViews_.end(); }
  // Every binding of every map, in asset order.
  std::vector<const InputBinding*> bindings() const;

  // By name (case-insensitive) or id; null when the asset has none.
  InputActionMap* FindActionMap(std::string_view nameOrId) const;
  // The same, where a missing map is a failure ("Cannot find action map 'X' in 'Asset'").
  Result<InputActionMap*> RequireActionMap(std::string_view nameOrId) const;
  // "Map/Action", an action name (the first map that has it) or an action id; null when none.
  InputAction* FindAction(std::string_view nameOrId) const;
  // The same, where a missing action is a failure ("Cannot find action 'X' in 'Asset'").
  Result<InputAction*> RequireAction(std::string_view nameOrId) const;
  // Index into bindings() of the first binding the mask matches, with its action; -1 if none.
  int FindBinding(const InputBindingMask& mask, InputAction*& action) const;
  bool Contains(const InputAction* action) const;

  void Enable();
  void Disable();

  // When set, only bindings the mask matches are used.
  const std::optional<InputBindingMask>& bindingMask() const { return bindingMask_; }
  void set_bindingMask(std::optional<InputBindingMask> mask);
  // When set, bindings resolve to these devices only.
  const std::optional<std::vector<InputDevice*>>& devices() const { return devices_; }
  void set_devices(std::optional<std::vector<InputDevice*>> devices);

  // The system that feeds this asset; null before it is added and after the system is gone.
  InputSystem* system() const { return system_; }

  // Used by the system.
  void Attach(InputSystem* system);
  void Resolve();
  bool BindingUsable(const InputBinding& binding) const;
  bool DeviceUsable(const InputDevice* device) const;

 private:
  friend class AssetParser;
  std::string name_;
  int version_ = 1;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::vector<InputActionMap*> mapViews_;
  std::vector<InputAction*> actionViews_;
  std::vector<InputControlScheme> controlSchemes_;
  std::optional<InputBindingMask> bindingMask_;
  std::optional<std::vector<InputDevice*>> devices_;
  InputSystem* system_ = nullptr;
};

}  // namespace engine::input
