/*
 * Decides which object a reference yields for the field that holds it. SelectTarget sorts the
 * candidate into GameObject, component or data asset, then lets the wanted kind choose the
 * candidate itself, one of its components or a fault. DescribeWanted supplies the wording of what
 * was expected for those faults.
 */
#include "reference_target.h"

#include <typeinfo>

#include "engine/core/data_asset.h"
#include "engine/core/game_object.h"

namespace engine::content {

std::string DescribeWanted(const RefTarget& wanted) {
  switch (wanted.kind) {
    case RefTarget::Kind::GameObject: return "a GameObject";
    case RefTarget::Kind::Component:
    // With a type named Light this reads "a Light".
    case RefTarget::Kind::Asset: return wanted.type != nullptr ? "a " + wanted.type->name : "a component";
    case RefTarget::Kind::AnyObject: break;
  }
  return "an object";
}

// The result points at the candidate or at a component it holds; nothing is created, so it lives
// no longer than they do.
Result<Object*> SelectTarget(Object& candidate, const RefTarget& wanted,
                             const std::function<std::string()>& describe) {
  using R = Result<Object*>;
  const auto isA = [&](const Object& o) {
    // Without a wanted type everything matches. With one, an object that has no type information
    // does not match.
    return wanted.type == nullptr || (o.typeInfo() != nullptr && o.typeInfo()->IsA(*wanted.type));
  };
  // GameObject is final: the candidate is one exactly when that is its type.
  if (auto* go = typeid(candidate) == typeid(GameObject) ? static_cast<GameObject*>(&candidate) : nullptr) {
    switch (wanted.kind) {
      case RefTarget::Kind::GameObject:
      case RefTarget::Kind::AnyObject: return static_cast<Object*>(go);
      case RefTarget::Kind::Component:
        // The first match in component order wins: with two Light components on the object, a
        // Light field gets the earlier one.
        for (const auto& c : go->components()) {
          if (isA(*c)) return static_cast<Object*>(c.get());
        }
        return R::Fail(describe() + " has no " + (wanted.type != nullptr ? wanted.type->name : "such") + " component");
      case RefTarget::Kind::Asset: return R::Fail(describe() + " is a scene object, not " + DescribeWanted(wanted));
    }
  }
  // A registered type says whether it is a component (its kind follows its C++ bases); only an
  // unregistered object is cast.
  const TypeInfo* info = candidate.typeInfo();
  // The static_cast is valid only because the kind has been tested first. An object registered as
  // another kind gives null and goes on to the asset test.
  Component* c = info == nullptr ? dynamic_cast<Component*>(&candidate)
                 : info->kind == TypeInfo::Kind::Component ? static_cast<Component*>(&candidate)
                                                           : nullptr;
  if (c != nullptr) {
    switch (wanted.kind) {
      case RefTarget::Kind::AnyObject: return static_cast<Object*>(c);
      case RefTarget::Kind::Component:
        if (isA(*c)) return static_cast<Object*>(c);
        return R::Fail(describe() + " is a " + c->typeName() + ", not " + DescribeWanted(wanted));
      case RefTarget::Kind::GameObject:
        return R::Fail(describe() + " is a component (" + c->typeName() + "); a GameObject field takes an object's id");
      case RefTarget::Kind::Asset: return R::Fail(describe() + " is a component, not " + DescribeWanted(wanted));
    }
  }
  if (dynamic_cast<DataAsset*>(&candidate) != nullptr) {
    switch (wanted.kind) {
      case RefTarget::Kind::AnyObject: return &candidate;
      case RefTarget::Kind::Asset:
        if (isA(candidate)) return &candidate;
        return R::Fail(describe() + " is a " + candidate.typeName() + ", not " + DescribeWanted(wanted));
      case RefTarget::Kind::GameObject:
      case RefTarget::Kind::Component: return R::Fail(describe() + " is a data asset, not " + DescribeWanted(wanted));
    }
  }
  // Reached only by a candidate that is neither a GameObject, a component nor a data asset.
  return R::Fail(describe() + " cannot be referred to");
}

}  // namespace engine::content
