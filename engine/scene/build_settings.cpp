/*
 * Reads the build list, a JSON document naming the game's scenes and optionally its layers, and
 * puts the layer names into a layer table. Reading stops at the first fault and returns its
 * message, prefixed with the entry it concerns, such as scenes[2]. Layer names are tried on a
 * scratch table while reading, so a list that reads well has already passed the same rules that
 * ApplyLayerNames later enforces on the real table.
 */
#include "engine/scene/build_settings.h"

#include <set>

#include "engine/core/layers.h"
#include "engine/scene/content_document.h"
#include "content_json.h"

namespace engine {

// Drops the folders, then the scene suffix or, failing that, the last extension:
// "maps/Hill.v2.txt" gives "Hill.v2". A leading dot does not count as an extension, so ".hidden"
// stays whole and the result is not emptied.
std::string SceneFileName(std::string_view path) {
  if (const size_t slash = path.find_last_of('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
  if (path.size() > kSceneFileSuffix.size() && path.ends_with(kSceneFileSuffix)) {
    path.remove_suffix(kSceneFileSuffix.size());
  } else if (const size_t dot = path.find_last_of('.'); dot != std::string_view::npos && dot > 0) {
    path = path.substr(0, dot);
  }
  return std::string(path);
}

Result<BuildSettings> ReadBuildSettings(const std::filesystem::path& contentRoot, const std::string& file) {
  const auto fault = [](std::string where, std::string message) {
    return Result<BuildSettings>::Fail(where.empty() ? std::move(message) : where + ": " + message);
  };
  content::Document document;
  if (auto e = content::ReadDocumentFile(contentRoot / file, document)) return fault({}, *e);
  const content::Value& j = document.root();
  if (auto e = content::CheckKind(j, "build")) return fault({}, *e);
  if (auto e = content::CheckKeys(j, {"kind", "scenes", "layers"}, "the build list")) return fault({}, *e);
  BuildSettings settings;
  const content::Value* scenes = j.find("scenes");
  // The scene list is required but may be empty, while "layers" below may be left out altogether.
  if (scenes == nullptr || !scenes->is_array()) return fault({}, "\"scenes\" must be a list of {\"name\", \"path\"}");
  std::set<std::string> paths;
  for (size_t i = 0; i < scenes->size(); ++i) {
    const content::Value& s = (*scenes)[i];
    const std::string where = "scenes[" + std::to_string(i) + "]";
    if (!s.is_object()) return fault(where, "expected {\"name\": ..., \"path\": ...}, got " + content::KindName(s));
    if (auto e = content::CheckKeys(s, {"name", "path"}, "a build scene")) return fault(where, *e);
    const content::Value* name = s.find("name");
    const content::Value* path = s.find("path");
    if (name == nullptr || !name->is_string() || name->string().empty()) {
      return fault(where, "\"name\" must be the scene's name");
    }
    if (path == nullptr || !path->is_string()) return fault(where, "\"path\" must be the scene file's content path");
    BuildScene scene;
    scene.name = std::string(name->string());
    if (auto e = content::NormalisePath(path->string(), scene.path)) return fault(where, *e);
    if (!content::EndsWith(scene.path, content::kSceneSuffix)) {
      return fault(where, "'" + scene.path + "' is not a scene file (.scene.json)");
    }
    // Compared after NormalisePath, so two spellings that normalise to the same path count as one
    // scene.
    if (!paths.insert(scene.path).second) return fault(where, "'" + scene.path + "' is listed twice");
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined is reported as not
    // found.
    if (!std::filesystem::is_regular_file(contentRoot / scene.path, ec)) {
      return fault(where, "scene file '" + scene.path + "' not found");
    }
    settings.scenes.push_back(std::move(scene));
  }
  if (const content::Value* layers = j.find("layers")) {
    if (!layers->is_array()) return fault({}, "\"layers\" must be a list of {\"layer\": 8, \"name\": \"...\"}");
    for (size_t i = 0; i < layers->size(); ++i) {
      const content::Value& l = (*layers)[i];
      const std::string where = "layers[" + std::to_string(i) + "]";
      if (!l.is_object()) return fault(where, "expected {\"layer\": 8, \"name\": \"...\"}, got " + content::KindName(l));
      if (auto e = content::CheckKeys(l, {"layer", "name"}, "a layer")) return fault(where, *e);
      const content::Value* layer = l.find("layer");
      const content::Value* name = l.find("name");
      if (layer == nullptr || !layer->is_number_integer()) return fault(where, "\"layer\" must be a number from 0 to 31");
      if (name == nullptr || !name->is_string() || name->string().empty()) {
        return fault(where, "\"name\" must be the layer's name");
      }
      const std::int64_t number = layer->integer();
      // Tested on the 64-bit number, before the narrowing to int: 4294967304 is 2^32 + 8 and could
      // otherwise pass as layer 8. Numbers too big for int64 read as its maximum and fail here as
      // well.
      if (number < 0 || number > 31) return fault(where, "layer " + std::to_string(number) + " is outside 0 to 31");
      settings.layers.push_back({static_cast<int>(number), std::string(name->string())});
    }
    // A trial run on a fresh table catches clashes with built-in names and between entries while
    // touching no live table. The message already carries its "layers[i]" prefix, so it is passed
    // on without `fault`.
    LayerTable check;
    if (Status named = ApplyLayerNames(settings, check); !named) return Result<BuildSettings>::From(named);
  }
  return settings;
}

// Entries are applied in order and the first fault stops the loop. Names set before it stay in
// `layers`, so after a failure the table may be partly changed.
Status ApplyLayerNames(const BuildSettings& settings, LayerTable& layers) {
  const LayerTable builtIn;
  for (size_t i = 0; i < settings.layers.size(); ++i) {
    const LayerName& l = settings.layers[i];
    const std::string where = "layers[" + std::to_string(i) + "]";
    if (l.layer < 0 || l.layer > 31) {
      return Status::Fail(where + ": layer " + std::to_string(l.layer) + " is outside 0 to 31");
    }
    // What counts as built in is read from an untouched table, not from `layers`, which may carry
    // names from an earlier call. Repeating a built-in layer with its own name is accepted.
    const std::string& fixed = builtIn.LayerToName(l.layer);
    if (!fixed.empty() && fixed != l.name) {
      return Status::Fail(where + ": layer " + std::to_string(l.layer) + " is built in ('" + fixed + "')");
    }
    if (!layers.SetName(l.layer, l.name)) {
      return Status::Fail(where + ": the name '" + l.name + "' is already layer " +
                          std::to_string(layers.NameToLayer(l.name)));
    }
  }
  return Status::Ok();
}

}  // namespace engine
