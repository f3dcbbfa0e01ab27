/*
 * Reads and writes the listeners authored in data as a JSON list, and hands out listener ids. Each
 * entry names a target, an operation and an optional argument.
 */
#include "engine/core/event.h"

#include <nlohmann/json.hpp>

#include "engine/core/type_registry.h"

namespace engine::detail {

std::uint64_t NextListenerId() {
  // Counting starts at 1, so 0 is not among the first ids and no id repeats until the counter
  // wraps.
  static std::uint64_t next = 0;
  return ++next;
}

Status ReadAuthoredListeners(std::vector<AuthoredListener>& listeners, const Json& j, ReadContext& ctx) {
  if (!j.is_array()) return Status::Fail("expected an event (a list of listeners), got " + JsonKindName(j));
  // Entries are added as they are read, so after a failure at [2] the list holds [0] and [1].
  // Callers must check the status before using it.
  listeners.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& item = j[i];
    const std::string at = "[" + std::to_string(i) + "]";
    if (!item.is_object() || !item.contains("target") || !item.contains("operation") || !item["operation"].is_string()) {
      return Status::Fail(at + ": expected {\"target\": ..., \"operation\": \"Name\"}");
    }
    Result<Object*> target = ctx.ResolveReference(item["target"], {RefTarget::Kind::AnyObject, nullptr});
    if (!target) return Status::Fail(at + ".target: " + target.message());
    const std::string op = item["operation"].get<std::string>();
    // A null target is accepted with its operation unchecked, since there is no type to look it up
    // in.
    if (target.value() != nullptr) {
      const TypeInfo* type = target.value()->typeInfo();
      if (type == nullptr || type->FindOperation(op) == nullptr) {
        return Status::Fail(at + ".operation: " + (type != nullptr ? type->name : std::string("target")) +
                            " has no operation '" + op + "'");
      }
    }
    // A missing argument is stored as JSON null, which WriteAuthoredListeners leaves out again.
    listeners.push_back({Ref<Object>(target.value()), op, item.contains("argument") ? item["argument"] : Json()});
  }
  return Status::Ok();
}

void WriteAuthoredListeners(const std::vector<AuthoredListener>& listeners, const ReadContext* ctx, Json& out) {
  out = Json::array();
  for (const auto& a : listeners) {
    Json target;
    // Without a context the reference cannot be expressed, and target is written as null.
    if (ctx != nullptr) ctx->WriteReference(a.target.GetObject(), target);
    Json item = {{"target", std::move(target)}, {"operation", a.operation}};
    if (!a.argument.is_null()) item["argument"] = a.argument.get();
    out.push_back(std::move(item));
  }
}

}  // namespace engine::detail
