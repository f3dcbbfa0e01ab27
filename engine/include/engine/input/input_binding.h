#pragma once
// Bindings as the asset authors them, the masks that select among them, and control schemes.
#include <optional>
#include <string>
#include <vector>

namespace engine::input {

struct InputBinding {
  std::string name;  // the composite's name ("WASD") or the part's name ("up"); empty for a single binding
  std::string id;
  std::string path;  // "<Keyboard>/w", or the composite with its parameters ("2DVector(mode=2)")
  std::string interactions;
  std::string processors;
  std::string groups;  // ';'-separated binding groups
  std::string action;  // the action's name within its map
  bool isComposite = false;
  bool isPartOfComposite = false;
};

// Selects bindings: every field that is set must match (groups: the binding shares one group).
struct InputBindingMask {
  std::optional<std::string> groups;
  std::optional<std::string> path;
  std::optional<std::string> action;
  std::optional<std::string> name;
  std::optional<std::string> id;

  static InputBindingMask ByGroup(std::string group) {
    InputBindingMask mask;
    mask.groups = std::move(group);
    return mask;
  }
  bool Matches(const InputBinding& binding) const;
};

struct InputControlScheme {
  std::string name;
  std::string bindingGroup;
};

}  // namespace engine::input
