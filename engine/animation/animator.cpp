/*
 * Keeps run-time values for an animator's named parameters, apart from the authored declarations
 * that supply the defaults. The typed getters and setters pass through Slot, which creates missing
 * values, finds the parameter by name and checks its type. A wrong name or type logs one warning
 * per case; a set then does nothing and a get reads zero or false. values_ runs parallel to
 * parameters, so one index serves both.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {

namespace {
const char* KindName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
  }
  return "?";
}
}  // namespace

void AnimatorParameter::Reflect(TypeBuilder<AnimatorParameter>& t) {
  t.Field("name", &AnimatorParameter::name);
  t.Field("type", &AnimatorParameter::type);
  t.Field("defaultFloat", &AnimatorParameter::defaultFloat);
  t.Field("defaultInt", &AnimatorParameter::defaultInt);
  t.Field("defaultBool", &AnimatorParameter::defaultBool);
}

bool Animator::HasParameter(std::string_view name) const {
  AnimatorParameterType ignored;
  return TryGetParameterType(name, ignored);
}

// Leaves type untouched when the name is not declared. Unlike Slot it logs nothing, so it can be
// used to test for a parameter.
bool Animator::TryGetParameterType(std::string_view name, AnimatorParameterType& type) const {
  for (const AnimatorParameter& p : parameters) {
    if (p.name == name) {
      type = p.type;
      return true;
    }
  }
  return false;
}

// Appends only the missing tail, so values already set stay: with three declarations and two
// values, just the third gets its default. Removing or inserting a declaration in the middle would
// pair later parameters with the wrong values.
void Animator::EnsureValues() const {
  // Parameters declared after creation (code that builds an animator) get their defaults too.
  while (values_.size() < parameters.size()) {
    const AnimatorParameter& p = parameters[values_.size()];
    values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
}

// The result points into values_, so use it at once and do not keep it while parameters may be
// added. The first parameter with the name decides; if its type does not fit, a later one of the
// same name is not tried.
Animator::Value* Animator::Slot(std::string_view name, std::initializer_list<AnimatorParameterType> kinds,
                                const char* asKind) const {
  if (values_.size() < parameters.size()) EnsureValues();
  for (size_t i = 0; i < parameters.size(); ++i) {
    // As views, names of another length are told apart without comparing their characters.
    if (std::string_view(parameters[i].name) != name) continue;
    if (std::find(kinds.begin(), kinds.end(), parameters[i].type) != kinds.end()) return &values_[i];
    WarnUnusable(name, &parameters[i], asKind);
    return nullptr;
  }
  WarnUnusable(name, nullptr, asKind);
  return nullptr;
}

void Animator::WarnUnusable(std::string_view name, const AnimatorParameter* declared, const char* asKind) const {
  if (declared != nullptr) {
    // The wanted kind is part of the key, so asking for an Int parameter as Float and later as
    // Bool gives two warnings, however often each call is repeated.
    const std::string key = std::string(name) + "#" + asKind;
    if (warned_.insert(key).second) {
      LogWarning(Format("Animator on '{0}': parameter '{1}' is a {2}, not a {3}", gameObject().name(), name,
                        KindName(declared->type), asKind),
                 this);
    }
    return;
  }
  if (warned_.insert(std::string(name)).second) {
    LogWarning(Format("Animator on '{0}': parameter '{1}' does not exist", gameObject().name(), name), this);
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Slot(name, {AnimatorParameterType::Float}, "Float")) v->f = value;
}

float Animator::GetFloat(std::string_view name) const {
  const Value* v = Slot(name, {AnimatorParameterType::Float}, "Float");
  return v != nullptr ? v->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, std::int32_t value) {
  if (Value* v = Slot(name, {AnimatorParameterType::Int}, "Int")) v->i = value;
}

std::int32_t Animator::GetInteger(std::string_view name) const {
  const Value* v = Slot(name, {AnimatorParameterType::Int}, "Int");
  return v != nullptr ? v->i : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Slot(name, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}, "Bool")) v->b = value;
}

// Triggers share the bool storage and are accepted here too. Reading one does not reset it.
bool Animator::GetBool(std::string_view name) const {
  const Value* v = Slot(name, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}, "Bool");
  return v != nullptr && v->b;
}

void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Slot(name, {AnimatorParameterType::Trigger}, "Trigger")) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Slot(name, {AnimatorParameterType::Trigger}, "Trigger")) v->b = false;
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.Base<Behaviour>();
  t.Field("parameters", &Animator::parameters);
  t.Field("speed", &Animator::speed);
}

}  // namespace engine
