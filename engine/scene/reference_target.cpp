#include "reference_target.h"

#include "engine/core/data_asset.h"
#include "engine/core/game_object.h"

namespace engine::content {

std::string DescribeWanted(const RefTarget& wanted) {
  switch (wanted.kind) {
    case RefTarget::Kind::GameObject: return "a GameObject";
    case RefTarget::Kind::Component:
    case RefTarget::Kind::Asset: return wanted.type != nullptr ? "a " + wanted.type->name : "a component";
    case RefTarget::Kind::AnyObject: break;
  }
  return "an object";
}

std::optional<std::string> SelectTarget(Object& candidate, const RefTarget& wanted, const std::string& described,
                                        Object*& out) {
  out = nullptr;
  const auto isA = [&](const Object& o) {
    return wanted.type == nullptr || (o.typeInfo() != nullptr && o.typeInfo()->IsA(*wanted.type));
  };
  if (auto* go = dynamic_cast<GameObject*>(&candidate)) {
    switch (wanted.kind) {
      case RefTarget::Kind::GameObject:
      case RefTarget::Kind::AnyObject: out = go; return std::nullopt;
      case RefTarget::Kind::Component:
        for (const auto& c : go->components()) {
          if (isA(*c)) {
            out = c.get();
            return std::nullopt;
          }
        }
        return described + " has no " + (wanted.type != nullptr ? wanted.type->name : "such") + " component";
      case RefTarget::Kind::Asset: return described + " is a scene object, not " + DescribeWanted(wanted);
    }
  }
  if (auto* c = dynamic_cast<Component*>(&candidate)) {
    switch (wanted.kind) {
      case RefTarget::Kind::AnyObject: out = c; return std::nullopt;
      case RefTarget::Kind::Component:
        if (isA(*c)) {
          out = c;
          return std::nullopt;
        }
        return described + " is a " + c->typeName() + ", not " + DescribeWanted(wanted);
      case RefTarget::Kind::GameObject:
        return described + " is a component (" + c->typeName() + "); a GameObject field takes an object's id";
      case RefTarget::Kind::Asset: return described + " is a component, not " + DescribeWanted(wanted);
    }
  }
  if (dynamic_cast<DataAsset*>(&candidate) != nullptr) {
    switch (wanted.kind) {
      case RefTarget::Kind::AnyObject: out = &candidate; return std::nullopt;
      case RefTarget::Kind::Asset:
        if (isA(candidate)) {
          out = &candidate;
          return std::nullopt;
        }
        return described + " is a " + candidate.typeName() + ", not " + DescribeWanted(wanted);
      case RefTarget::Kind::GameObject:
      case RefTarget::Kind::Component: return described + " is a data asset, not " + DescribeWanted(wanted);
    }
  }
  return described + " cannot be referred to";
}

}  // namespace engine::content
