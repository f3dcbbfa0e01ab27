#pragma once
// The content folder of a runtime: data assets and templates by content path, each loaded once
// and shared by identity (the same path always gives the same object). It is the runtime's
// AssetLoader, so Resources::Load and reference fields of content files go through it.
//
// Content paths are relative to the content folder, with '/' separators ("presets/easy.asset.json").
// A path without ".json" is looked up as "<path>.asset.json" (data assets) or "<path>.template.json"
// (templates). Absolute paths, '\' and ".." are refused: content never reads outside its folder.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/scene/content_error.h"

namespace engine {

class ContentLibrary final : public RuntimeService, public AssetLoader {
 public:
  explicit ContentLibrary(Runtime& runtime);
  ~ContentLibrary() override;
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;

  // Serves content from `folder`. Already loaded assets and templates stay as they are.
  void SetRoot(std::filesystem::path folder);
  const std::filesystem::path& root() const { return root_; }
  bool hasRoot() const { return !root_.empty(); }

  // The data asset at `path`, loaded on first use. A failure's message names the file, the
  // object, component and field at fault and what is wrong; lastFault() keeps those parts.
  Result<DataAsset*> LoadAsset(std::string_view path);
  // The root of the template at `path` (a never-woken object tree, the source of Instantiate).
  Result<GameObject*> LoadTemplate(std::string_view path);
  // The parts of the most recent LoadAsset or LoadTemplate failure.
  const ContentError& lastFault() const { return lastFault_; }
  // AssetLoader: an asset or template root that suits `wanted` (a component of the template's
  // root for a component reference).
  Result<Object*> Load(std::string_view path, const RefTarget& wanted) override;

  // The normalised content path of an existing file ("./a//b.asset.json" -> "a/b.asset.json"),
  // trying the ".asset.json" / ".template.json" forms for a path without ".json".
  Result<std::string> Resolve(std::string_view path, const RefTarget& wanted) const;
  std::filesystem::path FileOf(const std::string& contentPath) const { return root_ / contentPath; }
  // A file other content names (a texture, a font): `path` normalised, or the fault when it is
  // not a content path or, once a root is set, no such file exists.
  Result<std::string> CheckFile(std::string_view path) const;

  // True while the template at this path is being read (an instance of it would never end).
  bool IsTemplateLoading(const std::string& contentPath) const;
  // Every asset and template loaded so far, by content path (the content check reports these).
  size_t loadedCount() const { return entries_.size(); }
  // The content path of a loaded template's root; empty for any other object (a data asset
  // knows its own path).
  std::string TemplatePathOf(const GameObject& root) const;

 private:
  struct Entry {
    std::unique_ptr<DataAsset> asset;
    Ref<GameObject> templateRoot;
    bool loading = true;
  };
  // Loads below the outermost call are kept only when the outermost one succeeds, so a failed
  // file never leaves behind an asset that refers to it.
  void BeginLoad();
  void EndLoad(bool ok);
  // The loaded object, or the fault as text (kept in lastFault_ with its parts).
  template <class T>
  Result<T*> Reported(T* loaded, const ContentError& error) {
    if (loaded != nullptr) return loaded;
    lastFault_ = error;
    return Result<T*>::Fail(error.ToString());
  }
  DataAsset* FindOrReadAsset(std::string_view path, ContentError& error);
  GameObject* FindOrReadTemplate(std::string_view path, ContentError& error);
  // The same for a path Resolve gave (normalised, with its file suffix).
  DataAsset* FindOrReadResolvedAsset(const std::string& normal, ContentError& error);
  GameObject* FindOrReadResolvedTemplate(const std::string& normal, ContentError& error);
  DataAsset* ReadAsset(const std::string& path, ContentError& error);
  GameObject* ReadTemplate(const std::string& path, ContentError& error);

  Runtime& runtime_;
  std::filesystem::path root_;
  std::map<std::string, Entry, std::less<>> entries_;
  int depth_ = 0;
  std::vector<std::string> uncommitted_;
  ContentError lastFault_;
};

}  // namespace engine
