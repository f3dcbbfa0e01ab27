/*
 * Loads data assets and templates on demand and hands out the loaded object again when the same
 * path is asked for. A request is resolved to a normalised path, looked up in entries_, and on a
 * miss read from its file between BeginLoad and EndLoad. Reading can load further files through
 * references, so depth_ counts the nesting and uncommitted_ lists the paths registered since the
 * outermost load began. An entry is registered before its fields are read, which lets files refer
 * to each other. If the outermost load fails, the whole batch is taken out again.
 */
#include "engine/scene/content_library.h"

#include "engine/core/world.h"
#include "engine/scene/content_document.h"
#include "content_json.h"
#include "object_builder.h"
#include "reference_target.h"

namespace engine {

namespace {

// Reads one content file of the given kind whose top level holds only `allowedKeys`; false with
// `message` set otherwise.
bool OpenContentFile(bool hasRoot, const std::filesystem::path& file, std::string_view kind,
                     std::initializer_list<std::string_view> allowedKeys, const char* what,
                     content::Document& document, std::string& message) {
  if (!hasRoot) {
    message = "no content folder is set";
    return false;
  }
  // Each check runs only if the one before found no fault. CheckKind has to precede CheckKeys,
  // since it establishes that the root is an object. The caller owns `document`, so values taken
  // from its root stay usable after this returns.
  std::optional<std::string> e = content::ReadDocumentFile(file, document);
  if (!e) e = content::CheckKind(document.root(), kind);
  if (!e) e = content::CheckKeys(document.root(), allowedKeys, what);
  if (e) {
    message = *e;
    return false;
  }
  return true;
}

// Reads the references of a data asset: other assets and templates by path; it has no ids.
class AssetReadContext final : public content::ContentReadContext {
 public:
  explicit AssetReadContext(ContentLibrary& library) : library_(library) {}
  Result<Object*> ResolveReference(const Json& value, const RefTarget& wanted) override {
    if (value.is_null()) return static_cast<Object*>(nullptr);
    if (value.is_object() && value.size() == 1 && value.contains("path") && value["path"].is_string()) {
      // This can read another file before the current asset is finished, which is how loads come
      // to be nested.
      return library_.Load(value["path"].get<std::string>(), wanted);
    }
    // Tested apart from the general fault so that an author who wrote an id is told why it cannot
    // work here.
    if (value.is_object() && value.contains("id")) return NoIds();
    return Result<Object*>::Fail("expected a reference ({\"path\": \"...\"} or null), got " +
                                 (value.is_object() ? value.dump() : detail::JsonKindName(value)));
  }
  Result<Object*> ResolveNamed(std::string_view key, std::string_view name, const RefTarget& wanted) override {
    // The key is either "id" or "path", so whatever is not a path is an id. Both resolve functions
    // must accept the same references, as a value may arrive in either form.
    return key == "path" ? library_.Load(name, wanted) : NoIds();
  }

 private:
  static Result<Object*> NoIds() {
    return Result<Object*>::Fail("a data asset refers to other files by path only ({\"path\": \"...\"}); it has no ids");
  }
  ContentLibrary& library_;
};

// Drops the folder, then as many characters as the suffix has: "ui/button.asset.json" becomes
// "button.asset.json" and, less 11 characters, "button".
std::string FileStem(const std::string& path, std::string_view suffix) {
  const size_t slash = path.rfind('/');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  return name.substr(0, name.size() - suffix.size());
}

}  // namespace

// The library keeps a reference to the runtime and uses it again in the destructor, so the runtime
// must outlive it.
ContentLibrary::ContentLibrary(Runtime& runtime) : runtime_(runtime) { runtime_.SetAssetLoader(this); }

ContentLibrary::~ContentLibrary() {
  // Withdraws only its own registration; if another loader has been set since, that one stays.
  if (runtime_.assetLoader() == this) runtime_.SetAssetLoader(nullptr);
}

// Affects later file look-ups only. Entries already loaded stay and are still returned for their
// paths.
void ContentLibrary::SetRoot(std::filesystem::path folder) { root_ = std::move(folder); }

bool ContentLibrary::IsTemplateLoading(const std::string& contentPath) const {
  const auto it = entries_.find(contentPath);
  // A loading entry without an asset is a template. This works because ReadAsset stores the asset
  // in its entry at once, before reading any field.
  return it != entries_.end() && it->second.loading && !it->second.asset;
}

// Searches all entries and compares by address, so a copy of a template does not match. Gives an
// empty string when nothing matches, and also for a template still loading.
std::string ContentLibrary::TemplatePathOf(const GameObject& root) const {
  for (const auto& [path, entry] : entries_) {
    if (!entry.loading && entry.templateRoot.get() == &root) return path;
  }
  return {};
}

Result<std::string> ContentLibrary::Resolve(std::string_view path, const RefTarget& wanted) const {
  std::string normal;
  if (auto e = content::NormalisePath(path, normal)) return Result<std::string>::Fail(*e);
  // A path with its full ending is returned without looking for the file; if it does not exist,
  // the fault comes from reading it.
  if (content::EndsWith(normal, ".json")) return normal;
  // For "ui/button" with any object wanted, "ui/button.asset.json" is tried before
  // "ui/button.template.json", so the asset wins if both exist. Each kind adds at least one
  // candidate, so front() below is valid.
  std::vector<std::string> candidates;
  if (wanted.kind == RefTarget::Kind::Asset || wanted.kind == RefTarget::Kind::AnyObject) {
    candidates.push_back(normal + std::string(content::kAssetSuffix));
  }
  if (wanted.kind != RefTarget::Kind::Asset) candidates.push_back(normal + std::string(content::kTemplateSuffix));
  for (const auto& c : candidates) {
    // With an error code passed in, a failing file query returns false instead of throwing, and
    // the candidate counts as absent.
    std::error_code ec;
    if (entries_.contains(c) || (hasRoot() && std::filesystem::is_regular_file(FileOf(c), ec))) return c;
  }
  return Result<std::string>::Fail("no content file '" + candidates.front() + "'" +
                                   (candidates.size() > 1 ? " or '" + candidates.back() + "'" : ""));
}

Result<std::string> ContentLibrary::CheckFile(std::string_view path) const {
  std::string normal;
  if (auto e = content::NormalisePath(path, normal)) return Result<std::string>::Fail(*e);
  std::error_code ec;
  // With no root set there is nothing to look in, so the normalised path is returned after the
  // path rules alone.
  if (hasRoot() && !std::filesystem::is_regular_file(FileOf(normal), ec)) {
    return Result<std::string>::Fail("no content file '" + normal + "'");
  }
  return normal;
}

// Each call must be matched by one EndLoad, on failure too, or depth_ never returns to zero and
// later loads are neither kept nor undone.
void ContentLibrary::BeginLoad() { ++depth_; }

// Say reading A at depth 1 loads B at depth 2. B's EndLoad brings depth_ back to 1 and leaves both
// paths listed; if A then fails, B and A are removed, though B itself was read without fault.
void ContentLibrary::EndLoad(bool ok) {
  --depth_;
  if (depth_ > 0) return;  // the outermost load decides
  if (!ok) {
    // Newest first: a template may hold copies of templates loaded before it.
    for (auto it = uncommitted_.rbegin(); it != uncommitted_.rend(); ++it) {
      const auto found = entries_.find(*it);
      if (found == entries_.end()) continue;
      // The root belongs to the world, so erasing the entry would not remove it; an asset is owned
      // by its entry and goes with it.
      if (GameObject* root = found->second.templateRoot.get()) runtime_.world().DestroyImmediate(*root);
      entries_.erase(found);
    }
  }
  uncommitted_.clear();
}

Result<DataAsset*> ContentLibrary::LoadAsset(std::string_view path) {
  ContentError error;
  DataAsset* asset = FindOrReadAsset(path, error);
  return Reported(asset, error);
}

Result<GameObject*> ContentLibrary::LoadTemplate(std::string_view path) {
  ContentError error;
  GameObject* root = FindOrReadTemplate(path, error);
  return Reported(root, error);
}

DataAsset* ContentLibrary::FindOrReadAsset(std::string_view path, ContentError& error) {
  const Result<std::string> normal = Resolve(path, {RefTarget::Kind::Asset, nullptr});
  if (!normal) {
    // Reports the path as it was asked for, since there is no normalised one at this point.
    error = {std::string(path), {}, {}, {}, normal.message()};
    return nullptr;
  }
  return FindOrReadResolvedAsset(normal.value(), error);
}

DataAsset* ContentLibrary::FindOrReadResolvedAsset(const std::string& normal, ContentError& error) {
  if (const auto it = entries_.find(normal); it != entries_.end()) {
    // A hit includes an asset whose fields are still being read. That ends the recursion when two
    // assets refer to each other, but the caller may receive one that is not filled in yet.
    if (it->second.asset) return it->second.asset.get();
    error = {normal, {}, {}, {}, "this is a template, not a data asset"};
    return nullptr;
  }
  BeginLoad();
  DataAsset* asset = ReadAsset(normal, error);
  // Inside another load the returned pointer is provisional: if the outermost load fails, this
  // asset is destroyed with the rest of the batch.
  EndLoad(asset != nullptr);
  return asset;
}

GameObject* ContentLibrary::FindOrReadTemplate(std::string_view path, ContentError& error) {
  const Result<std::string> normal = Resolve(path, {RefTarget::Kind::GameObject, nullptr});
  if (!normal) {
    error = {std::string(path), {}, {}, {}, normal.message()};
    return nullptr;
  }
  return FindOrReadResolvedTemplate(normal.value(), error);
}

GameObject* ContentLibrary::FindOrReadResolvedTemplate(const std::string& normal, ContentError& error) {
  if (const auto it = entries_.find(normal); it != entries_.end()) {
    if (it->second.asset) {
      error = {normal, {}, {}, {}, "this is a data asset, not a template"};
      return nullptr;
    }
    // The root is known from the moment ReadTemplate has linked its objects, so a reference to the
    // template from its own fields gets it while loading is still true.
    if (GameObject* root = it->second.templateRoot.get()) return root;
    // Still being read and its root not known yet: only its own instances can ask, and they
    // are refused before this.
    error = {normal, {}, {}, {}, "this template contains an instance of itself"};
    return nullptr;
  }
  BeginLoad();
  GameObject* root = ReadTemplate(normal, error);
  EndLoad(root != nullptr);
  return root;
}

// The ending of the resolved path chooses the reader, and `wanted` is applied to the loaded object
// afterwards. A failed inner load is put into this fault as text, so the outer file's error also
// names the inner file.
Result<Object*> ContentLibrary::Load(std::string_view path, const RefTarget& wanted) {
  const Result<std::string> resolved = Resolve(path, wanted);
  if (!resolved) return Result<Object*>::Fail(resolved.message());
  const std::string& normal = resolved.value();
  Object* candidate = nullptr;
  const char* kind = nullptr;
  ContentError inner;
  if (content::EndsWith(normal, content::kAssetSuffix)) {
    candidate = FindOrReadResolvedAsset(normal, inner);
    kind = "asset '";
  } else if (content::EndsWith(normal, content::kTemplateSuffix)) {
    candidate = FindOrReadResolvedTemplate(normal, inner);
    kind = "template '";
  } else {
    return Result<Object*>::Fail("'" + normal + "' is neither a data asset (.asset.json) nor a template (.template.json)");
  }
  if (candidate == nullptr) return Result<Object*>::Fail("cannot load " + inner.ToString());
  return content::SelectTarget(*candidate, wanted, [&] { return kind + normal + "'"; });
}

DataAsset* ContentLibrary::ReadAsset(const std::string& path, ContentError& error) {
  // The path is filled in first, so the failures below need only set a message.
  error = {path, {}, {}, {}, {}};
  content::Document document;
  if (!OpenContentFile(hasRoot(), FileOf(path), "asset", {"kind", "type", "name", "fields"}, "a data asset file",
                       document, error.message)) {
    return nullptr;
  }
  const content::Value& j = document.root();
  const content::Value* typeIt = j.find("type");
  if (typeIt == nullptr || !typeIt->is_string()) {
    error.message = "a data asset needs \"type\": the registered name of its type";
    return nullptr;
  }
  const std::string typeName(typeIt->string());
  const TypeInfo* type = content::FindType(typeName, "data asset", error.message);
  if (type == nullptr) return nullptr;
  std::string name = FileStem(path, content::kAssetSuffix);
  if (auto e = content::OptionalString(j, "name", name)) {
    error.message = *e;
    return nullptr;
  }
  // A type of another kind, one without a create function and one that makes some other class all
  // end as a null `asset` and share one fault. Until release() `made` still owns the object and
  // frees it on that return.
  std::unique_ptr<Object> made = type->kind == TypeInfo::Kind::Asset && type->create ? type->create() : nullptr;
  auto* asset = dynamic_cast<DataAsset*>(made.get());
  if (asset == nullptr) {
    error.message = "'" + typeName + "' is not a data asset type that content can make";
    return nullptr;
  }
  made.release();
  asset->SetTypeInfoInternal(type);
  asset->set_name(std::move(name));
  asset->SetAssetPathInternal(path);
  // Registered before its fields are read, so assets that refer to each other share identity.
  Entry& entry = entries_[path];
  entry.asset.reset(asset);
  // Once listed here, EndLoad can find and remove the entry, so the failures below simply return
  // null without cleaning up.
  uncommitted_.push_back(path);
  // The key is optional; without it the asset keeps the values its create function gave it.
  if (const content::Value* fields = j.find("fields")) {
    if (!fields->is_object()) {
      error.message = std::string("\"fields\" must be an object of field values, got ") + content::KindName(*fields);
      return nullptr;
    }
    AssetReadContext context(*this);
    if (auto e = content::ReadFields(*type, *asset, *fields, context)) {
      content::SplitFieldFault(*e, error.field, error.message);
      return nullptr;
    }
  }
  // ReadFields may have loaded other files and added their entries meanwhile, so entries_ must be
  // a container whose references survive insertion, as those of std::map do.
  entry.loading = false;
  return asset;
}

GameObject* ContentLibrary::ReadTemplate(const std::string& path, ContentError& error) {
  error = {path, {}, {}, {}, {}};
  content::Document document;
  if (!OpenContentFile(hasRoot(), FileOf(path), "template", {"kind", "objects"}, "a template file", document,
                       error.message)) {
    return nullptr;
  }
  const content::Value& j = document.root();
  if (!j.contains("objects")) {
    error.message = "a template needs \"objects\": its root object (and any listed by \"parent\")";
    return nullptr;
  }
  entries_[path];  // loading: instances of it are refused from here on
  uncommitted_.push_back(path);
  content::ObjectBuilder builder(runtime_, *this, path, content::ObjectBuilder::Target::Template, nullptr);
  // Destroys the objects made so far. The entry itself stays until the outermost EndLoad takes it
  // out.
  auto fail = [&](ContentError e) -> GameObject* {
    error = std::move(e);
    builder.DestroyCreated();
    return nullptr;
  };
  if (auto e = builder.Index(*j.find("objects"))) return fail(*e);
  // All objects are created and linked before any fields are read, so a field can refer to an
  // object that stands later in the list.
  for (size_t i = 0; i < builder.entryCount(); ++i) {
    if (auto e = builder.Create(i)) return fail(*e);
  }
  if (auto e = builder.Link()) return fail(*e);
  Entry& entry = entries_[path];
  // Stored before the fields are read, because those fields may ask for this template by its path.
  entry.templateRoot = builder.root();
  for (size_t i = 0; i < builder.entryCount(); ++i) {
    if (auto e = builder.Read(i)) return fail(*e);
  }
  // Cleared last: up to here IsTemplateLoading answers true for this path and TemplatePathOf
  // passes over its root.
  entries_[path].loading = false;
  return builder.root();
}

}  // namespace engine
