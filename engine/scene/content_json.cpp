#include "content_json.h"

namespace engine::content {

std::optional<std::string> CheckKeys(const Value& object, std::span<const std::string_view> allowed,
                                     std::string_view what) {
  for (const Member& member : object.members()) {
    const std::string_view key = member.key;
    bool known = false;
    for (const auto a : allowed) known = known || a == key;
    if (!known) {
      std::string list;
      for (const auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      return "unknown key '" + std::string(key) + "' in " + std::string(what) + " (keys: " + list + ")";
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckKind(const Value& file, std::string_view kind) {
  if (!file.is_object()) return std::string("expected a JSON object at the top, got ") + KindName(file);
  const Value* found = file.find("kind");
  if (found == nullptr) return "missing \"kind\": \"" + std::string(kind) + "\"";
  if (!found->is_string() || found->string() != kind) {
    const std::string shown = found->is_string() ? "\"" + std::string(found->string()) + "\"" : KindName(*found);
    return "\"kind\" is " + shown + " but this file must be a " + std::string(kind) + " (from its name)";
  }
  return std::nullopt;
}

std::optional<std::string> OptionalString(const Value& object, std::string_view key, std::string& out) {
  const Value* found = object.find(key);
  if (found == nullptr) return std::nullopt;
  if (!found->is_string()) return "\"" + std::string(key) + "\" must be a string, got " + KindName(*found);
  out = std::string(found->string());
  return std::nullopt;
}

std::optional<std::string> ReadFields(const TypeInfo& type, Object& owner, const Value& fields, ReadContext& context) {
  if (!fields.is_object()) return "expected " + type.name + " (an object), got " + KindName(fields);
  void* address = static_cast<void*>(&owner);
  for (const Member& m : fields.members()) {
    const std::string key(m.key);
    const FieldInfo* field = type.FindField(key);
    if (field == nullptr) return "." + key + ": unknown field of " + type.name;
    if (Status read = field->type->read(field->address(address), ToJson(m.value), context); !read) {
      const std::string& e = read.message();
      return "." + key + ((e.starts_with(".") || e.starts_with("[")) ? e : ": " + e);
    }
  }
  return std::nullopt;
}

void SplitFieldFault(const std::string& fault, std::string& field, std::string& message) {
  if (fault.starts_with(".")) {
    const size_t colon = fault.find(": ");
    if (colon != std::string::npos) {
      field = fault.substr(1, colon - 1);
      message = fault.substr(colon + 2);
      return;
    }
  }
  message = fault;
}

const TypeInfo* FindType(const std::string& name, std::string_view what, std::string& fault) {
  const TypeRegistry& registry = TypeRegistry::Instance();
  if (const TypeInfo* type = registry.Find(name)) return type;
  std::string candidates;
  for (const TypeInfo* type : registry.all()) {
    if (type->name == name) candidates += (candidates.empty() ? "" : ", ") + type->qualifiedName;
  }
  fault = candidates.empty() ? "unknown " + std::string(what) + " type '" + name + "'"
                             : "'" + name + "' names several types; write one of " + candidates;
  return nullptr;
}

std::optional<std::string> NormalisePath(std::string_view path, std::string& out) {
  const std::string quoted = "'" + std::string(path) + "'";
  if (path.empty()) return std::string("empty content path");
  if (path.front() == '/') return "content path " + quoted + " must be relative to the content folder";
  if (path.find('\\') != std::string_view::npos) return "content path " + quoted + " must use '/' separators";
  std::string result;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == "..") return "content path " + quoted + " leaves the content folder";
    if (!part.empty() && part != ".") result += (result.empty() ? "" : "/") + std::string(part);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (result.empty() || path.back() == '/') return "content path " + quoted + " names no file";
  out = std::move(result);
  return std::nullopt;
}

}  // namespace engine::content
