#pragma once
// Builds the objects of one content file (a scene's object list or a template's) without waking
// anything, in passes a scene load can spread over frames:
//   Index     structure, keys and ids of every entry (fast, one pass);
//   Create(i) entry i's object, its transform, flags and components (fields not yet read), or
//             a copy of a template for a template instance;
//   Link      parents named by id, with cycle checks and a bound on the hierarchy's depth; a
//             template has exactly one root;
//   Read(i)   entry i's component fields, references resolved by id inside the file or by path.
// Entries are numbered in file order, each object before the children nested in it.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/copy_map.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/scene/content_document.h"
#include "content_json.h"
#include "engine/scene/content_error.h"

namespace engine {
class ContentLibrary;
}

namespace engine::content {

class ObjectBuilder final : public ContentReadContext {
 public:
  enum class Target { Scene, Template };

  // Most objects one file may nest (a root and its descendants down one line).
  static constexpr long kMaxHierarchyDepth = 256;

  // `scene`: where scene objects go (Target::Scene); templates belong to no scene.
  ObjectBuilder(Runtime& runtime, ContentLibrary& library, std::string file, Target target, Scene* scene);
  ~ObjectBuilder() override;
  ObjectBuilder(const ObjectBuilder&) = delete;
  ObjectBuilder& operator=(const ObjectBuilder&) = delete;

  // `objects` must outlive the builder.
  std::optional<ContentError> Index(const Value& objects);
  size_t entryCount() const { return entries_.size(); }
  std::optional<ContentError> Create(size_t entry);
  std::optional<ContentError> Link();
  std::optional<ContentError> Read(size_t entry);

  // Every object made so far (template copies included), in creation order.
  std::vector<GameObject*> created() const;
  // The template's single root, after Link.
  GameObject* root() const { return root_.get(); }
  // Destroys everything made so far (a failed load leaves nothing behind).
  void DestroyCreated();

  Result<Object*> ResolveReference(const Json& value, const RefTarget& wanted) override;
  Result<Object*> ResolveNamed(std::string_view key, std::string_view name, const RefTarget& wanted) override;

 private:
  struct Entry {
    const Value* json = nullptr;
    size_t position = 0;  // in its list ("objects" or its parent's "children")
    std::string id;
    long nestedParent = -1;  // entry index, for entries listed under "children"
    std::string parentId;    // for top-level entries with "parent"
    std::string templatePath;  // a template instance
    GameObject* object = nullptr;
    std::vector<Component*> components;  // in the order of "components"
  };
  struct IdTarget {
    size_t entry = 0;
    long component = -1;  // -1: the object itself
  };

  std::optional<ContentError> IndexEntry(const Value& j, size_t position, long nestedParent);
  std::optional<ContentError> CreateInstance(Entry& e);
  std::optional<ContentError> CreateComponents(Entry& e);
  std::optional<std::string> ApplyObjectValues(Entry& e, bool forInstance);
  GameObject& NewObject(const std::string& name);
  GameObject& CopyTree(const GameObject& src, detail::CopyMap& map);
  ContentError Fault(const Entry& e, std::string message, std::string component = {}, std::string field = {}) const;
  // Built only for faults: most loads never need them.
  std::string Describe(const Entry& e) const;
  std::string PlaceOf(const Entry& e) const;  // "objects[0].children[2]"
  std::string PathOf(const Entry& e) const;   // "Level/Ramp", names from the top

  Runtime& runtime_;
  ContentLibrary& library_;
  std::string file_;
  Target target_;
  Scene* scene_;
  std::vector<Entry> entries_;
  // Looked up only, never walked; by views of the document's text.
  struct IdHash {
    using is_transparent = void;
    size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
  };
  std::unordered_map<std::string, IdTarget, IdHash, std::equal_to<>> ids_;
  std::vector<Ref<GameObject>> created_;
  Ref<GameObject> root_;
};

}  // namespace engine::content
