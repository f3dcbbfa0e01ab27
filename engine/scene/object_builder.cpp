/*
 * Turns a parsed list of object descriptions into GameObjects, in passes that share one table.
 * Index flattens the nested list into entries_ and fills ids_, Create makes the objects and their
 * components, Link joins parents named by id, and Read fills component fields. The passes must run
 * in that order, since a "parent" or a field may name an entry that stands later in the list. What
 * goes wrong comes back as a ContentError, and the objects made up to then stay recorded in
 * created_ until DestroyCreated runs.
 */
#include "object_builder.h"

#include <algorithm>

#include "content_json.h"
#include "engine/core/copy_map.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/content_library.h"
#include "reference_target.h"

namespace engine::content {

namespace {

constexpr std::string_view kObjectKeys[] = {
    "id", "name", "tag", "layer", "active", "position", "rotation", "scale", "parent", "components", "children"};
// An instance takes no "components" or "children" of its own, because both come with the copied
// template. Another object can still hang below it by naming its id as "parent".
constexpr std::string_view kInstanceKeys[] = {
    "template", "id", "name", "tag", "layer", "active", "position", "rotation", "scale", "parent"};
constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled", "fields"};

}  // namespace

// The runtime, library and scene are borrowed and must outlive the builder. The file name is kept
// only for faults.
ObjectBuilder::ObjectBuilder(Runtime& runtime, ContentLibrary& library, std::string file, Target target, Scene* scene)
    : runtime_(runtime), library_(library), file_(std::move(file)), target_(target), scene_(scene) {}

// Does not run DestroyCreated, so a caller that gives up on a load has to call that first.
ObjectBuilder::~ObjectBuilder() = default;

// Climbs nestedParent to the top-level entry and adds one step per level on the way back. It needs
// only the position and nestedParent, so it works for an entry whose JSON is malformed.
std::string ObjectBuilder::PlaceOf(const Entry& e) const {
  if (e.nestedParent < 0) return "objects[" + std::to_string(e.position) + "]";
  return PlaceOf(entries_[static_cast<size_t>(e.nestedParent)]) + ".children[" + std::to_string(e.position) + "]";
}

// Has two sources: the transforms once the object exists, the JSON names before that, as for
// faults found by Index.
std::string ObjectBuilder::PathOf(const Entry& e) const {
  if (e.object != nullptr) {
    // The hierarchy as built so far (parents named by id join it when linked).
    std::string path;
    for (const Transform* t = &e.object->transform(); t != nullptr; t = t->parent()) {
      path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    }
    return path;
  }
  std::string name;
  // The kind is tested here too, because this also runs for the fault that reports a "name" of the
  // wrong kind.
  if (const Value* it = e.json->find("name"); it != nullptr && it->is_string()) {
    name = std::string(it->string());
  } else if (!e.templatePath.empty()) {
    // Named after the template's file until the copy takes the template root's name.
    const size_t slash = e.templatePath.rfind('/');
    // For "props/crate.template.json" the slash is at 5, so the name starts at 6 and loses its
    // suffix to become "crate". Without a slash the whole path is the file name.
    name = e.templatePath.substr(slash == std::string::npos ? 0 : slash + 1);
    if (EndsWith(name, kTemplateSuffix)) name.resize(name.size() - kTemplateSuffix.size());
  }
  if (e.nestedParent < 0) return name;
  return PathOf(entries_[static_cast<size_t>(e.nestedParent)]) + "/" + name;
}

// An id wins over the place in the list: 'Level/Ramp' (id "ramp") if there is one, else
// 'Level/Ramp' (objects[0].children[1]).
std::string ObjectBuilder::Describe(const Entry& e) const {
  std::string path = PathOf(e);
  if (path.empty()) path = "(unnamed)";
  return "'" + path + "' (" + (e.id.empty() ? PlaceOf(e) : "id \"" + e.id + "\"") + ")";
}

ContentError ObjectBuilder::Fault(const Entry& e, std::string message, std::string component, std::string field) const {
  return {file_, Describe(e), std::move(component), std::move(field), std::move(message)};
}

// ---------------------------------------------------------------------------------------------
// Index

std::optional<ContentError> ObjectBuilder::Index(const Value& objects) {
  if (!objects.is_array()) {
    return ContentError{file_, {}, {}, {}, std::string("\"objects\" must be a list of objects, got ") + KindName(objects)};
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    if (auto e = IndexEntry(objects[i], i, -1)) return e;
  }
  return std::nullopt;
}

// Adds one entry, then its children depth first, so a parent's index is lower than those of its
// children: A with children B and C, followed by D, become 0, 1, 2 and 3. Create and the cycle
// search in Link depend on this.
std::optional<ContentError> ObjectBuilder::IndexEntry(const Value& j, size_t position, long nestedParent) {
  const size_t index = entries_.size();
  // The entry goes in with its place set before the first check, because Fault reads these members
  // to describe it.
  entries_.push_back({});
  {
    Entry& e = entries_.back();
    e.json = &j;
    e.position = position;
    e.nestedParent = nestedParent;
  }
  // Good only until the first nested IndexEntry call below, whose push_back may move the entries.
  // Code after the children loop must go through the index instead.
  Entry& e = entries_[index];
  if (!j.is_object()) return Fault(e, "expected an object, got " + KindName(j));
  const bool instance = j.contains("template");
  if (const Value* it = j.find("name"); it != nullptr && !it->is_string()) {
    return Fault(e, "\"name\" must be a string, got " + KindName(*it));
  }
  if (instance) {
    if (auto f = OptionalString(j, "template", e.templatePath)) return Fault(e, *f);
  }
  // Read ahead of the key check, so that a fault about a wrong key can already name the entry by
  // its id.
  if (auto f = OptionalString(j, "id", e.id)) return Fault(e, *f);
  const std::span<const std::string_view> keys = instance ? std::span<const std::string_view>(kInstanceKeys)
                                                         : std::span<const std::string_view>(kObjectKeys);
  if (auto f = CheckKeys(j, keys, instance ? "a template instance" : "an object")) return Fault(e, *f);
  if (!instance && !j.contains("name")) return Fault(e, "an object needs a \"name\"");
  if (j.contains("id")) {
    if (e.id.empty()) return Fault(e, "\"id\" must not be empty");
    // Objects and components share one id space, so a component cannot reuse an object's id. On a
    // duplicate, emplace keeps the first holder and returns it, which is how the message can say
    // where the id was used before.
    const auto [it, inserted] = ids_.emplace(e.id, IdTarget{index, -1});
    if (!inserted) {
      return Fault(e, "the id \"" + e.id + "\" is used twice (also by " + PlaceOf(entries_[it->second.entry]) + ")");
    }
  }
  if (j.contains("parent")) {
    // Nesting already fixes the parent. Link counts on this: it takes nestedParent and does not
    // look at parentId for such an entry.
    if (nestedParent >= 0) return Fault(e, "\"parent\" is for objects at the top of the list; this one is nested under \"children\"");
    if (auto f = OptionalString(j, "parent", e.parentId)) return Fault(e, *f);
  }
  if (const Value* it = j.find("components"); it != nullptr) {
    if (!it->is_array()) return Fault(e, "\"components\" must be a list, got " + KindName(*it));
    for (size_t k = 0; k < it->size(); ++k) {
      const Value& c = (*it)[k];
      const auto where = [k] { return "components[" + std::to_string(k) + "]"; };
      if (!c.is_object()) return Fault(e, where() + " must be an object, got " + KindName(c));
      if (auto f = CheckKeys(c, std::span<const std::string_view>(kComponentKeys), "a component")) {
        return Fault(e, where() + ": " + *f);
      }
      std::string id;
      if (auto f = OptionalString(c, "id", id)) return Fault(e, where() + ": " + *f);
      if (c.contains("id")) {
        if (id.empty()) return Fault(e, where() + ": \"id\" must not be empty");
        // k is the component's place in the list. CreateComponents adds components in the same
        // order, so k later indexes Entry::components.
        const auto [idIt, inserted] = ids_.emplace(id, IdTarget{index, static_cast<long>(k)});
        if (!inserted) {
          return Fault(entries_[index],
                       "the id \"" + id + "\" is used twice (also by " + PlaceOf(entries_[idIt->second.entry]) + ")");
        }
      }
    }
  }
  if (const Value* it = j.find("children"); it != nullptr) {
    if (!it->is_array()) return Fault(e, "\"children\" must be a list of objects, got " + KindName(*it));
    for (size_t k = 0; k < it->size(); ++k) {
      if (auto f = IndexEntry((*it)[k], k, static_cast<long>(index))) return f;
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Create

GameObject& ObjectBuilder::NewObject(const std::string& name) {
  // New objects, template copies included, all come through here and are recorded at once, so
  // DestroyCreated can undo a load that stopped halfway.
  World& world = runtime_.world();
  GameObject& go = target_ == Target::Template ? world.CreateTemplate(name) : world.CreateUnderConstruction(name, scene_);
  created_.emplace_back(&go);
  return go;
}

// Applies only the keys that are present, so an instance keeps the template root's tag, layer,
// active flag and transform values where it gives none. The message returned is bare; Create adds
// the entry to it.
std::optional<std::string> ObjectBuilder::ApplyObjectValues(Entry& e, bool forInstance) {
  const Value& j = *e.json;
  GameObject& go = *e.object;
  // An ordinary object was given its name by NewObject. For an instance this replaces the name
  // copied from the template root.
  if (const Value* it = j.find("name"); it != nullptr && forInstance) go.set_name(std::string(it->string()));
  std::string tag;
  if (auto f = OptionalString(j, "tag", tag)) return f;
  if (j.contains("tag")) {
    if (tag.empty()) return std::string("\"tag\" must not be empty (leave it out for \"Untagged\")");
    go.set_tag(tag);
  }
  if (const Value* it = j.find("layer"); it != nullptr) {
    if (it->is_number_integer()) {
      const auto layer = it->integer();
      // Checked before the cast to int, so a huge number is refused instead of being cut down to a
      // valid layer: 0 and 31 pass, 32 does not.
      if (layer < 0 || layer > 31) return "\"layer\" " + std::to_string(layer) + " is outside 0 to 31";
      go.set_layer(static_cast<int>(layer));
    } else if (it->is_string()) {
      const int layer = runtime_.layers().NameToLayer(std::string(it->string()));
      if (layer < 0) return "unknown layer '" + std::string(it->string()) + "' (layers are named in build.json)";
      go.set_layer(layer);
    } else {
      return "\"layer\" must be a layer name or a number, got " + KindName(*it);
    }
  }
  if (const Value* it = j.find("active"); it != nullptr) {
    if (!it->is_boolean()) return "\"active\" must be true or false, got " + KindName(*it);
    go.SetActive(it->boolean());
  }
  Transform& t = go.transform();
  float f[3];
  if (const Value* it = j.find("position"); it != nullptr) {
    Vector3 v;
    // PlainFloats fills f straight from the value. Only when it declines is the value converted to
    // Json for the general field reader, which either takes it or supplies the message. Rotation
    // and scale go the same two ways.
    if (PlainFloats(*it, f, 3)) {
      v = {f[0], f[1], f[2]};
    } else if (Status read = FieldTraits<Vector3>::Read(v, ToJson(*it), *this); !read) {
      return "\"position\": " + read.message();
    }
    t.SetLocalPosition(v);
  }
  if (const Value* it = j.find("rotation"); it != nullptr) {
    // The shape is settled before either reader runs, so a quaternion written as four numbers is
    // refused here and not taken for angles.
    if (!it->is_array() || it->size() != 3) {
      return "\"rotation\": expected Euler angles in degrees [x, y, z], got " + KindName(*it);
    }
    Quaternion q;
    if (PlainFloats(*it, f, 3)) {
      q = Quaternion::Euler(f[0], f[1], f[2]);
    } else if (Status read = FieldTraits<Quaternion>::Read(q, ToJson(*it), *this); !read) {
      return "\"rotation\": " + read.message();
    }
    t.SetLocalRotation(q);
  }
  if (const Value* it = j.find("scale"); it != nullptr) {
    Vector3 v;
    if (PlainFloats(*it, f, 3)) {
      v = {f[0], f[1], f[2]};
    } else if (Status read = FieldTraits<Vector3>::Read(v, ToJson(*it), *this); !read) {
      return "\"scale\": " + read.message();
    }
    t.SetLocalScale(v);
  }
  return std::nullopt;
}

// Must be called in ascending order, because a nested entry is attached to its parent's object,
// which has the lower index. A parent named by id waits for Link, since it may not exist yet.
std::optional<ContentError> ObjectBuilder::Create(size_t index) {
  Entry& e = entries_[index];
  if (!e.templatePath.empty()) {
    if (auto f = CreateInstance(e)) return f;
  } else {
    e.object = &NewObject(std::string(e.json->find("name")->string()));
  }
  if (e.nestedParent >= 0) e.object->transform().SetParent(&entries_[static_cast<size_t>(e.nestedParent)].object->transform(), false);
  // Runs after the copy for an instance, so that the entry's own values replace those of the
  // template root.
  if (auto f = ApplyObjectValues(e, !e.templatePath.empty())) return Fault(e, *f);
  return CreateComponents(e);
}

// Keeps e.components[k] as the component made from item k of the list, which Read and ResolveNamed
// rely on. A bad item therefore ends the pass; skipping it would shift the later ones. Fields are
// left to Read, because a reference may name an object that is not made yet.
std::optional<ContentError> ObjectBuilder::CreateComponents(Entry& e) {
  const Value* list = e.json->find("components");
  if (list == nullptr) return std::nullopt;
  for (size_t k = 0; k < list->size(); ++k) {
    const Value& c = (*list)[k];
    const Value* typeIt = c.find("type");
    if (typeIt == nullptr || !typeIt->is_string()) {
      return Fault(e, "components[" + std::to_string(k) + "] needs \"type\": the registered name of a component type");
    }
    const std::string_view authored = typeIt->string();
    std::string unknown;
    const TypeInfo* type = FindType(authored, "component", unknown);
    const auto typeName = [authored] { return std::string(authored); };  // for a fault only
    if (type == nullptr) return Fault(e, unknown, typeName());
    // The object already has its Transform, so a listed one is refused instead of added.
    if (type == &TypeOf<Transform>()) {
      return Fault(e, "the Transform is authored with the object's \"position\", \"rotation\" and \"scale\"", typeName());
    }
    if (type->kind != TypeInfo::Kind::Component) return Fault(e, "'" + typeName() + "' is not a component type", typeName());
    if (!type->create) {
      return Fault(e, "component type '" + typeName() + "' cannot be made from content (abstract, or no default constructor)",
                   typeName());
    }
    Component* made = e.object->AddComponent(*type);
    if (made == nullptr) return Fault(e, "component type '" + typeName() + "' could not be made", typeName());
    e.components.push_back(made);
    // Without "enabled" the component stays as it was made. With it, even when the value is true,
    // the type must be a Behaviour.
    if (const Value* it = c.find("enabled"); it != nullptr) {
      if (!it->is_boolean()) return Fault(e, "\"enabled\" must be true or false, got " + KindName(*it), typeName());
      auto* behaviour = dynamic_cast<Behaviour*>(made);
      if (behaviour == nullptr) return Fault(e, typeName() + " has no enabled switch (it is not a Behaviour)", typeName());
      behaviour->set_enabled(it->boolean());
    }
  }
  return std::nullopt;
}

// Copies the object, its components and then its children by recursion. Copied reference fields
// can still point into the source afterwards; the caller runs RemapReferences once the whole tree
// is in the map, because a component may refer to a child that is copied later.
GameObject& ObjectBuilder::CopyTree(const GameObject& src, detail::CopyMap& map) {
  GameObject& go = NewObject(src.name());
  go.set_tag(src.tag());
  go.set_layer(src.layer());
  go.SetActive(src.activeSelf());
  go.transform().SetLocalPosition(src.transform().localPosition());
  go.transform().SetLocalRotation(src.transform().localRotation());
  go.transform().SetLocalScale(src.transform().localScale());
  // The object and its Transform are recorded separately, as a field may refer to either.
  map.Add(&src, &go);
  map.Add(&src.transform(), &go.transform());
  for (const auto& c : src.components()) {
    // The new object came with its own Transform, which took its values above.
    if (c.get() == &src.transform()) continue;
    const TypeInfo* type = c->typeInfo();
    Component* copy = type != nullptr ? go.AddComponent(*type) : nullptr;
    if (copy == nullptr) continue;  // templates read from content hold registered types only
    // Only a source that is switched off needs a step; otherwise the copy keeps the state
    // AddComponent gave it.
    if (auto* b = dynamic_cast<Behaviour*>(copy); b != nullptr && !c->enabled()) b->set_enabled(false);
    // A void pointer carries no type, so a later cast cannot adjust the address. Going through
    // Object* first hands CopyFields the Object part on both sides, whatever bases the component
    // has.
    detail::CopyFields(*type, static_cast<void*>(static_cast<Object*>(copy)),
                       static_cast<const void*>(static_cast<const Object*>(c.get())));
    map.AddComponent(c.get(), copy, *type);
  }
  for (Transform* child : src.transform().children()) {
    GameObject& childCopy = CopyTree(child->gameObject(), map);
    childCopy.transform().SetParent(&go.transform(), false);
  }
  return go;
}

// Resolves the path, has the library load the template and copies it. The loaded template is only
// read, so further instances can be copied from it.
std::optional<ContentError> ObjectBuilder::CreateInstance(Entry& e) {
  const Result<std::string> resolved = library_.Resolve(e.templatePath, {RefTarget::Kind::GameObject, nullptr});
  if (!resolved) return Fault(e, "\"template\": " + resolved.message());
  const std::string& path = resolved.value();
  if (!EndsWith(path, kTemplateSuffix)) return Fault(e, "\"template\": '" + path + "' is not a template file (.template.json)");
  // Has to come before LoadTemplate. If template A holds an instance of B and B one of A, building
  // B meets A while A is still loading, and loading it again would not end.
  if (library_.IsTemplateLoading(path)) {
    return Fault(e, "\"template\": '" + path + "' contains an instance of itself");
  }
  const Result<GameObject*> loaded = library_.LoadTemplate(path);
  if (!loaded) return Fault(e, "\"template\": cannot load " + loaded.message());
  GameObject* source = loaded.value();
  detail::CopyMap map;
  e.object = &CopyTree(*source, map);
  // References inside the template point at the copy; others (assets, other templates) stay.
  map.RemapReferences();
  for (const auto& c : e.object->components()) {
    if (c.get() != &e.object->transform()) e.components.push_back(c.get());
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Link

std::optional<ContentError> ObjectBuilder::Link() {
  // Parent of each entry as an entry index, -1 for roots.
  std::vector<long> parentOf(entries_.size(), -1);
  // The parent lookups, the cycle search and the depth check all come before the first SetParent,
  // so a fault from them leaves the transforms as Create left them.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.nestedParent >= 0) {
      parentOf[i] = e.nestedParent;
      continue;
    }
    if (e.parentId.empty()) continue;
    const auto it = ids_.find(e.parentId);
    if (it == ids_.end()) return Fault(e, "\"parent\": no object has the id \"" + e.parentId + "\" in this file");
    // Ids of components live in the same table, so a hit alone does not prove that the id names an
    // object.
    if (it->second.component >= 0) {
      return Fault(e, "\"parent\": \"" + e.parentId + "\" is the id of a component, not of an object");
    }
    parentOf[i] = static_cast<long>(it->second.entry);
  }
  // Every entry's depth, each found once by walking up to an entry whose depth is known, so a
  // long chain costs no more than its length. A walk that meets itself has found a cycle.
  constexpr long kUnknown = -1;
  constexpr long kOnWalk = -2;
  std::vector<long> depth(entries_.size(), kUnknown);
  std::vector<size_t> walk;
  long cycleAt = -1;  // the first entry with a "parent" that lies on a cycle, reported as before
  for (size_t start = 0; start < entries_.size(); ++start) {
    walk.clear();
    long p = static_cast<long>(start);
    // Stops at a root's missing parent, at an entry of known depth, or at one marked kOnWalk,
    // which can only be from this same walk because each walk replaces its marks before the next
    // begins.
    while (p >= 0 && depth[static_cast<size_t>(p)] == kUnknown) {
      depth[static_cast<size_t>(p)] = kOnWalk;
      walk.push_back(static_cast<size_t>(p));
      p = parentOf[static_cast<size_t>(p)];
    }
    size_t end = walk.size();
    // Past a root this is -1, so that the root itself comes out as 0. Otherwise counting goes on
    // from the known depth.
    long below = p < 0 ? -1 : depth[static_cast<size_t>(p)];
    // With the walk 4, 1, 2 and 1 as the parent of 2, k is 1: entries 1 and 2 get depth 0, and 4
    // then gets 1. These depths only let the search finish, as the cycle is reported below.
    if (p >= 0 && below == kOnWalk) {
      // walk[k..] is the cycle; the entries before it hang from it.
      const size_t k = static_cast<size_t>(std::find(walk.begin(), walk.end(), static_cast<size_t>(p)) - walk.begin());
      for (size_t i = k; i < walk.size(); ++i) {
        depth[walk[i]] = 0;
        const long member = static_cast<long>(walk[i]);
        // The lowest entry with a "parent" is the one reported. A nested entry points to a lower
        // index, so nesting alone cannot close a cycle and each cycle holds at least one such
        // entry.
        if (!entries_[walk[i]].parentId.empty() && (cycleAt < 0 || member < cycleAt)) cycleAt = member;
      }
      end = k;
      below = 0;
    }
    // Unwinds from the top down. For 0 under 1 under 2, with 2 a root, entry 2 gets 0, entry 1
    // gets 1 and entry 0 gets 2. Starting later at 1 or 2 gives an empty walk and changes nothing.
    for (size_t i = end; i-- > 0;) depth[walk[i]] = ++below;
  }
  if (cycleAt >= 0) {
    const size_t i = static_cast<size_t>(cycleAt);
    std::string chain = "'" + PathOf(entries_[i]) + "'";
    // Comes back to i because i lies on the cycle, giving 'A' -> 'B' -> 'A', or 'A' -> 'A' for an
    // object that names itself.
    for (long q = parentOf[i];; q = parentOf[static_cast<size_t>(q)]) {
      chain += " -> '" + PathOf(entries_[static_cast<size_t>(q)]) + "'";
      if (static_cast<size_t>(q) == i) break;
    }
    return Fault(entries_[i], "parent cycle: " + chain);
  }
  // A bound on the hierarchy keeps every walk over it short (and off the stack's limits).
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Roots have depth 0, so 255 is the deepest entry allowed and ends a line of 256 objects.
    if (depth[i] >= kMaxHierarchyDepth) {
      return Fault(entries_[i], "the hierarchy is more than " + std::to_string(kMaxHierarchyDepth) +
                                    " objects deep here (through \"parent\" and \"children\")");
    }
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Nested entries were attached in Create; only those with a "parent" are left.
    if (entries_[i].parentId.empty() || parentOf[i] < 0) continue;
    entries_[i].object->transform().SetParent(&entries_[static_cast<size_t>(parentOf[i])].object->transform(), false);
  }
  if (target_ == Target::Template) {
    std::vector<size_t> roots;
    for (size_t i = 0; i < entries_.size(); ++i) {
      // Goes by parentOf, so a top-level entry with a "parent" is no root. An empty list ends in
      // the fault below with a count of 0 and no names.
      if (parentOf[i] < 0) roots.push_back(i);
    }
    if (roots.size() != 1) {
      std::string names;
      for (size_t r : roots) names += (names.empty() ? "" : ", ") + std::string("'") + PathOf(entries_[r]) + "'";
      return ContentError{file_, {}, {}, {},
                          "a template has exactly one root object, this one has " + std::to_string(roots.size()) +
                              (names.empty() ? "" : " (" + names + ")")};
    }
    root_ = entries_[roots.front()].object;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Read

std::optional<ContentError> ObjectBuilder::Read(size_t index) {
  Entry& e = entries_[index];
  // An instance's field values came with the copy in CreateInstance.
  if (!e.templatePath.empty()) return std::nullopt;
  const Value* list = e.json->find("components");
  if (list == nullptr) return std::nullopt;
  // The same k picks the component and its JSON, as CreateComponents filled the list in step.
  for (size_t k = 0; k < e.components.size(); ++k) {
    const Value& c = (*list)[k];
    const Value* fields = c.find("fields");
    if (fields == nullptr) continue;
    Component* component = e.components[k];
    const TypeInfo& type = *component->typeInfo();
    if (!fields->is_object()) {
      return Fault(e, "\"fields\" must be an object of field values, got " + KindName(*fields), type.name);
    }
    // The builder passes itself as the context through which references are resolved, so the
    // objects and components of all entries must exist by now.
    if (auto f = ReadFields(type, *component, *fields, *this)) {
      std::string field;
      std::string message;
      SplitFieldFault(*f, field, message);
      return Fault(e, message, type.name, field);
    }
  }
  return std::nullopt;
}

Result<Object*> ObjectBuilder::ResolveReference(const Json& value, const RefTarget& wanted) {
  using R = Result<Object*>;
  // Null is a valid reference: it succeeds with a null pointer and is not a fault.
  if (value.is_null()) return static_cast<Object*>(nullptr);
  // Exactly one key is allowed, so {"id": "a", "path": "b"} has size 2 and is refused instead of
  // one key being preferred.
  const bool byId = value.is_object() && value.size() == 1 && value.contains("id") && value["id"].is_string();
  const bool byPath = value.is_object() && value.size() == 1 && value.contains("path") && value["path"].is_string();
  if (!byId && !byPath) {
    return R::Fail("expected a reference ({\"id\": \"...\"}, {\"path\": \"...\"} or null), got " +
                   (value.is_object() ? value.dump() : detail::JsonKindName(value)));
  }
  return byPath ? ResolveNamed("path", value["path"].get_ref<const std::string&>(), wanted)
                : ResolveNamed("id", value["id"].get_ref<const std::string&>(), wanted);
}

Result<Object*> ObjectBuilder::ResolveNamed(std::string_view key, std::string_view name, const RefTarget& wanted) {
  using R = Result<Object*>;
  // A path goes to the library; any other key is treated as an id, which is looked up in this file
  // alone.
  if (key == "path") return library_.Load(name, wanted);
  const auto it = ids_.find(name);
  if (it == ids_.end()) return R::Fail("no object or component has the id \"" + std::string(name) + "\" in this file");
  const Entry& target = entries_[it->second.entry];
  if (it->second.component < 0) {
    // SelectTarget picks what suits the field, the object or one of its components. The lambda
    // puts off building the description until a fault needs it.
    return SelectTarget(*target.object, wanted, [&] { return "object " + Describe(target); });
  }
  Component* c = target.components[static_cast<size_t>(it->second.component)];
  return SelectTarget(*c, wanted, [&] { return "component \"" + std::string(name) + "\""; });
}

// ---------------------------------------------------------------------------------------------

std::vector<GameObject*> ObjectBuilder::created() const {
  std::vector<GameObject*> out;
  out.reserve(created_.size());
  for (const auto& ref : created_) {
    // A ref whose object is gone gives null and is left out, so the result can be shorter than
    // created_.
    if (GameObject* go = ref.get()) out.push_back(go);
  }
  return out;
}

void ObjectBuilder::DestroyCreated() {
  World& world = runtime_.world();
  // Newest first, so nested and copied children go before the parent that was made ahead of them.
  // An object that is already gone is skipped.
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
    if (GameObject* go = it->get()) world.DestroyImmediate(*go);
  }
  created_.clear();
  root_.Reset();
  // These are plain pointers and would dangle. The entries and ids themselves stay.
  for (Entry& e : entries_) {
    e.object = nullptr;
    e.components.clear();
  }
}

}  // namespace engine::content
