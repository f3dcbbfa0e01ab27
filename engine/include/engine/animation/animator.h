#pragma once
// Animator: the named parameters a skeletal animation is driven by (float, int, bool and
// trigger), authored on the component, and a playback speed. Game code sets and reads them by
// name; clip playback reads them once a renderer plays clips. A name the animator does not
// declare, or one read or written as another kind, is ignored with one warning per name.
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

// One declared parameter and its value at creation.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  std::int32_t defaultInt = 0;
  bool defaultBool = false;

  static void Reflect(TypeBuilder<AnimatorParameter>& t);
};

class Animator final : public Behaviour {
 public:
  std::vector<AnimatorParameter> parameters;
  float speed = 1.0f;  // playback rate of the clips, 1 = as authored

  bool HasParameter(std::string_view name) const;
  // The declared kind of `name`; false when it is not declared.
  bool TryGetParameterType(std::string_view name, AnimatorParameterType& type) const;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, std::int32_t value);
  std::int32_t GetInteger(std::string_view name) const;
  // Bools and triggers (a set trigger reads true until it is reset).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  static void Reflect(TypeBuilder<Animator>& t);

 private:
  struct Value {
    float f = 0.0f;
    std::int32_t i = 0;
    bool b = false;
  };
  // The value slot of `name` when it is declared as one of `kinds`; null (with the warning)
  // otherwise.
  Value* Slot(std::string_view name, std::initializer_list<AnimatorParameterType> kinds, const char* asKind) const;
  // The warning, once per name, for a name not declared (`declared` null) or declared as
  // another kind; kept apart from the lookup, which runs several times a frame.
  [[gnu::cold, gnu::noinline]] void WarnUnusable(std::string_view name, const AnimatorParameter* declared,
                                                 const char* asKind) const;
  void EnsureValues() const;

  mutable std::vector<Value> values_;  // parallel to `parameters`, filled from the defaults
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
