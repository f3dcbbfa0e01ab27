/*
 * Writes a live scene out as JSON text. The objects are first collected depth-first, which fixes
 * their ids; then each component's fields are written and compared with those of a fresh
 * component, so only differences are kept. Writing the fields also records which objects and
 * components are referred to, and the object tree, built afterwards, gives ids to just those. The
 * last step lays the tree out as text, with short containers on one line.
 */
#include "engine/scene/scene_writer.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/scene/content_library.h"

namespace engine {

namespace {

// A container whose one-line form fits in this many characters stays on one line.
constexpr size_t kLineWidth = 100;
// Euler angles are written to this many decimals of a degree: the conversion from the stored
// rotation leaves noise far below it.
constexpr double kAngleSteps = 1e4;

// Written files keep their keys in the order written (objects: name first, children last).
using OrderedJson = nlohmann::ordered_json;

// Copies a value level by level, keeping the order in which j yields its keys.
OrderedJson Ordered(const Json& j) {
  switch (j.type()) {
    case Json::value_t::object: {
      OrderedJson out = OrderedJson::object();
      for (const auto& [key, value] : j.items()) out[key] = Ordered(value);
      return out;
    }
    case Json::value_t::array: {
      OrderedJson out = OrderedJson::array();
      for (const auto& e : j) out.push_back(Ordered(e));
      return out;
    }
    case Json::value_t::boolean: return j.get<bool>();
    // Signed and unsigned integers stay apart from each other and from doubles, so large 64-bit
    // values keep every digit.
    case Json::value_t::number_integer: return j.get<std::int64_t>();
    case Json::value_t::number_unsigned: return j.get<std::uint64_t>();
    case Json::value_t::number_float: return j.get<double>();
    case Json::value_t::string: return j.get<std::string>();
    default: return nullptr;
  }
}

// Numbers as their shortest text: a float member's value as the float it is ("0.1", not
// "0.10000000149011612"), anything else as the double.
void AppendNumber(const OrderedJson& j, std::string& out) {
  // The longest shortest-form double takes 24 characters and a 64-bit integer at most 20, so the
  // conversion always fits and r.ec needs no check.
  char buffer[64];
  std::to_chars_result r{};
  if (j.is_number_unsigned()) {
    r = std::to_chars(buffer, buffer + sizeof buffer, j.get<std::uint64_t>());
  } else if (j.is_number_integer()) {
    r = std::to_chars(buffer, buffer + sizeof buffer, j.get<std::int64_t>());
  } else {
    const double d = j.get<double>();
    const auto f = static_cast<float>(d);
    // A double that survives the trip through float prints with the float's fewer digits. An angle
    // such as 12.3456 does not survive it and prints as a double, still as 12.3456.
    if (static_cast<double>(f) == d) {
      r = std::to_chars(buffer, buffer + sizeof buffer, f);
    } else {
      r = std::to_chars(buffer, buffer + sizeof buffer, d);
    }
  }
  out.append(buffer, r.ptr);
}

// The one-line form, which AppendPretty also uses to measure whether a container fits.
void AppendCompact(const OrderedJson& j, std::string& out) {
  if (j.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : j.items()) {
      if (!first) out += ", ";
      first = false;
      // Bytes that are not valid UTF-8 become the replacement character; the default handler would
      // throw and lose the whole text.
      out += OrderedJson(key).dump(-1, ' ', false, Json::error_handler_t::replace);
      out += ": ";
      AppendCompact(value, out);
    }
    out += '}';
  } else if (j.is_array()) {
    out += '[';
    for (size_t i = 0; i < j.size(); ++i) {
      if (i > 0) out += ", ";
      AppendCompact(j[i], out);
    }
    out += ']';
  } else if (j.is_number()) {
    AppendNumber(j, out);
  } else {
    out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

// Two spaces a level; a container goes on one line when it fits.
void AppendPretty(const OrderedJson& j, size_t indent, std::string& out) {
  std::string line;
  AppendCompact(j, line);
  // At indent 4 a container of 96 characters stays on one line and one of 97 is split. The key in
  // front and the comma behind are not counted. Plain values and empty containers are never split,
  // whatever their length.
  if ((!j.is_object() && !j.is_array()) || j.empty() || indent + line.size() <= kLineWidth) {
    out += line;
    return;
  }
  const std::string inner(indent + 2, ' ');
  if (j.is_object()) {
    out += "{\n";
    bool first = true;
    for (const auto& [key, value] : j.items()) {
      if (!first) out += ",\n";
      first = false;
      out += inner + OrderedJson(key).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
      AppendPretty(value, indent + 2, out);
    }
    out += "\n" + std::string(indent, ' ') + "}";
  } else {
    out += "[\n";
    for (size_t i = 0; i < j.size(); ++i) {
      if (i > 0) out += ",\n";
      out += inner;
      AppendPretty(j[i], indent + 2, out);
    }
    out += "\n" + std::string(indent, ' ') + "]";
  }
}

// Looks inside arrays and objects too, so one infinite element rules out a whole vector. JSON has
// no number for infinity or NaN.
bool HoldsNonFinite(const Json& j) {
  if (j.is_number_float()) return !std::isfinite(j.get<double>());
  if (j.is_array() || j.is_object()) {
    for (const auto& e : j) {
      if (HoldsNonFinite(e)) return true;
    }
  }
  return false;
}

// Rounding comes before the wrap: 359.99997 rounds to 360 and becomes 0, and 90.00001 becomes 90.
double Angle(float degrees) {
  double a = std::round(static_cast<double>(degrees) * kAngleSteps) / kAngleSteps;
  if (a >= 360.0) a -= 360.0;
  // A tiny negative angle such as -0.00001 rounds to -0.0, which compares equal to 0.0 and is
  // returned as plain zero.
  return a == 0.0 ? 0.0 : a;  // no "-0"
}

// Each float is widened exactly to the double that JSON stores, so AppendNumber can recognise it
// and print its short form.
OrderedJson Floats(std::initializer_list<float> values) {
  OrderedJson out = OrderedJson::array();
  for (float v : values) out.push_back(v);
  return out;
}

// Passes itself as the context to the field writers, which come back through WriteReference for
// every reference they meet. One instance serves one Write call, since the collected lists are
// filled and never cleared.
class SceneWriter final : public ReadContext {
 public:
  SceneWriter(const Scene& scene, Runtime& runtime)
      : scene_(scene), runtime_(runtime), library_(runtime.Service<ContentLibrary>()) {}
  ~SceneWriter() override {
    // The scratch object exists only if some type's defaults were needed.
    if (GameObject* scratch = scratch_.get()) runtime_.world().DestroyImmediate(*scratch);
  }
  SceneWriter(const SceneWriter&) = delete;
  SceneWriter& operator=(const SceneWriter&) = delete;

  std::string Write() {
    for (GameObject* root : scene_.GetRootGameObjects()) Collect(*root);
    // Fields first: they say which objects and components need an id.
    fields_.resize(objects_.size());
    for (size_t i = 0; i < objects_.size(); ++i) WriteFieldsOf(i);
    OrderedJson list = OrderedJson::array();
    for (size_t i = 0; i < objects_.size(); ++i) {
      // Only roots start an entry here; ObjectJson brings in their children itself.
      if (objects_[i]->transform().parent() == nullptr) list.push_back(ObjectJson(i));
    }
    std::string out = "{\"kind\": \"scene\",\n \"objects\": ";
    // Indent 1 matches the one-space column of the "objects" key in the hand-written header.
    AppendPretty(list, 1, out);
    out += "}\n";
    return out;
  }

  Result<Object*> ResolveReference(const Json&, const RefTarget&) override {
    return Result<Object*>::Fail("references are not read while a scene is written");
  }

  // Tries the cases in order: something in this scene by id, an asset by its path, then a template
  // by its path. Null is written for a null reference and, with a warning, for one that fits no
  // case.
  void WriteReference(const Object* object, Json& out) const override {
    out = nullptr;
    if (object == nullptr) return;
    if (const auto* t = dynamic_cast<const Transform*>(object)) object = &t->gameObject();  // an object's id names its Transform
    if (const auto it = places_.find(object); it != places_.end()) {
      // Marks the target so that ObjectJson writes an id on it; without the mark the id written
      // here would name nothing in the file.
      referenced_.insert(object);
      out = Json{{"id", IdOf(object)}};
      return;
    }
    if (const auto* asset = dynamic_cast<const DataAsset*>(object); asset != nullptr && !asset->assetPath().empty()) {
      out = Json{{"path", asset->assetPath()}};
      return;
    }
    const GameObject* root = nullptr;
    if (const auto* go = dynamic_cast<const GameObject*>(object)) root = go;
    // A component is looked up through its object, so a reference to a template's component is
    // written as the template's path alone.
    if (const auto* c = dynamic_cast<const Component*>(object)) root = &c->gameObject();
    if (root != nullptr && root->isTemplate()) {
      if (std::string path = library_.TemplatePathOf(*root); !path.empty()) {
        out = Json{{"path", path}};
        return;
      }
    }
    LogWarning(Format("{0}: the reference to '{1}' ({2}) is not written: it is not in this scene, a loaded asset "
                      "or a template's root",
                      where_, object->name(), object->typeInfo() != nullptr ? object->typeName() : "GameObject"));
  }

 private:
  struct Place {
    size_t object = 0;
    long component = -1;  // -1: the object itself
  };

  // An object about to be destroyed is left out with everything below it. Being absent from
  // places_, it is also skipped as a child and cannot be referred to by id.
  void Collect(GameObject& go) {
    if (go.isPendingDestroy()) return;
    const size_t index = objects_.size();
    objects_.push_back(&go);
    places_[&go] = {index, -1};
    const auto& components = go.components();
    // Components are numbered by their position in the object's full list, so the Transform and
    // components that are not written use up numbers too.
    for (size_t k = 0; k < components.size(); ++k) places_[components[k].get()] = {index, static_cast<long>(k)};
    for (Transform* child : go.transform().children()) Collect(child->gameObject());
  }

  // The object at index 3 is "obj3" and its component at position 2 is "obj3.c2". The object must
  // have been collected, as at() throws otherwise.
  std::string IdOf(const Object* object) const {
    const Place& p = places_.at(object);
    std::string id = "obj" + std::to_string(p.object);
    if (p.component >= 0) id += ".c" + std::to_string(p.component);
    return id;
  }

  // Walks up to the root and puts each parent's name in front, giving "Root/Arm/Hand" for use in
  // warnings.
  std::string PathOf(const GameObject& go) const {
    std::string path = go.name();
    for (const Transform* t = go.transform().parent(); t != nullptr; t = t->parent()) {
      path = t->gameObject().name() + "/" + path;
    }
    return path;
  }

  // A new component's field values, once per type.
  const Json& DefaultsOf(const TypeInfo& type) {
    if (const auto it = defaults_.find(&type); it != defaults_.end()) return it->second;
    // The reference stays valid while more types are added, because a std::map does not move its
    // entries.
    Json& out = defaults_[&type];
    out = Json::object();
    if (!type.create) return out;
    if (!scratch_) scratch_ = &runtime_.world().CreateTemplate("scene writer defaults");
    if (Component* fresh = scratch_->AddComponent(type)) {
      where_ = "defaults of " + type.name;
      detail::WriteFields(type, static_cast<void*>(static_cast<Object*>(fresh)), this, out);
      // The values are in JSON by now, so the component goes and the scratch object can serve the
      // next type.
      runtime_.world().DestroyImmediate(*fresh);
    }
    return out;
  }

  void WriteFieldsOf(size_t index) {
    GameObject& go = *objects_[index];
    for (const auto& c : go.components()) {
      if (c.get() == &go.transform()) continue;  // written as the object's position, rotation and scale
      const TypeInfo* type = c->typeInfo();
      if (type == nullptr || !type->create) {
        LogWarning(Format("Scene '{0}', object '{1}': a {2} component is not written: content cannot make its type",
                          scene_.name(), PathOf(go), c->typeName()),
                   &go);
        continue;
      }
      const Json& defaults = DefaultsOf(*type);
      OrderedJson fields = OrderedJson::object();  // in the type's field order
      // Field addresses are worked out from the Object base, as in DefaultsOf. A void pointer made
      // straight from the Component could differ if the bases are laid out apart.
      void* owner = static_cast<void*>(static_cast<Object*>(c.get()));
      for (const FieldInfo& f : type->fields) {
        // Set for each field after DefaultsOf has run, since that leaves its own text here.
        // WriteReference quotes it in its warning.
        where_ = Format("Scene '{0}', object '{1}', component {2}, field '{3}'", scene_.name(), PathOf(go), type->name,
                        f.name);
        Json value;
        f.type->write(f.address(owner), this, value);
        if (HoldsNonFinite(value)) {
          LogWarning(where_ + ": a number that is not finite is not written; the field keeps its default", &go);
          continue;
        }
        const auto d = defaults.find(f.name);
        // With a default of 5, a field holding 5 is left out and one holding 6 is written. A field
        // the defaults lack is always written.
        if (d != defaults.end() && *d == value) continue;
        fields[f.name] = Ordered(value);
      }
      // Kept even when no field differs, so the component still appears in the file by its type.
      fields_[index].push_back({c.get(), std::move(fields)});
    }
  }

  // A named layer by its name, else by number.
  OrderedJson LayerValue(int layer) const {
    const std::string& name = runtime_.layers().LayerToName(layer);
    // The name must lead back to the same number. If two layers share a name, the one NameToLayer
    // does not return is written as a number.
    if (!name.empty() && runtime_.layers().NameToLayer(name) == layer) return name;
    return layer;
  }

  OrderedJson ObjectJson(size_t index) const {
    const GameObject& go = *objects_[index];
    const Transform& t = go.transform();
    OrderedJson j = OrderedJson::object();
    // Relies on every component's fields having been written before, since any of them may refer
    // to this object.
    if (referenced_.count(&go) != 0) j["id"] = IdOf(&go);
    j["name"] = go.name();
    if (go.tag() != "Untagged") j["tag"] = go.tag();
    if (go.layer() != 0) j["layer"] = LayerValue(go.layer());
    if (!go.activeSelf()) j["active"] = false;
    const Vector3 p = t.localPosition();
    if (p != Vector3::zero()) j["position"] = Floats({p.x, p.y, p.z});
    const Vector3 e = t.localEulerAngles();
    const double ex = Angle(e.x);
    const double ey = Angle(e.y);
    const double ez = Angle(e.z);
    // Tested after rounding, so a rotation of 0.00003 degrees about an axis counts as none and
    // writes nothing.
    if (ex != 0.0 || ey != 0.0 || ez != 0.0) j["rotation"] = OrderedJson::array({ex, ey, ez});
    const Vector3 s = t.localScale();
    if (s != Vector3::one()) j["scale"] = Floats({s.x, s.y, s.z});
    OrderedJson components = OrderedJson::array();
    for (const auto& [component, fields] : fields_[index]) {
      OrderedJson c = OrderedJson::object();
      c["type"] = TypeName(*component->typeInfo());
      if (referenced_.count(component) != 0) c["id"] = IdOf(component);
      // Only a Behaviour has its enabled state written, and only when it is off.
      if (dynamic_cast<const Behaviour*>(component) != nullptr && !component->enabled()) c["enabled"] = false;
      if (!fields.empty()) c["fields"] = fields;
      components.push_back(std::move(c));
    }
    if (!components.empty()) j["components"] = std::move(components);
    OrderedJson children = OrderedJson::array();
    for (const Transform* child : t.children()) {
      const auto it = places_.find(&child->gameObject());
      if (it != places_.end()) children.push_back(ObjectJson(it->second.object));
    }
    if (!children.empty()) j["children"] = std::move(children);
    return j;
  }

  // The simple name where it names the type alone, else the qualified one.
  static std::string TypeName(const TypeInfo& type) {
    // When types share a simple name, Find returns something other than this type for at least one
    // of them, and that one is written qualified.
    return TypeRegistry::Instance().Find(type.name) == &type ? type.name : type.qualifiedName;
  }

  const Scene& scene_;
  Runtime& runtime_;
  const ContentLibrary& library_;
  std::vector<GameObject*> objects_;                     // depth-first, parents before children
  std::unordered_map<const Object*, Place> places_;      // looked up only, never walked
  mutable std::unordered_set<const Object*> referenced_;  // looked up only, never walked
  // Runs parallel to objects_: the entry at an index lists that object's written components in
  // order, each with its differing fields.
  std::vector<std::vector<std::pair<const Component*, OrderedJson>>> fields_;
  std::map<const TypeInfo*, Json> defaults_;
  Ref<GameObject> scratch_;
  // Where the writer is at present, as text for warnings.
  std::string where_;
};

}  // namespace

std::string WriteSceneContent(const Scene& scene) {
  SceneWriter writer(scene, Runtime::Get());
  return writer.Write();
}

}  // namespace engine
