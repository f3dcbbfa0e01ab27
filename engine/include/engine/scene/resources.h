#pragma once
// Assets and templates by content path, through the current runtime's asset loader (the
// ContentLibrary): Resources::Load<PresetData>("presets/easy") gives the same object every time.
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_info.h"

namespace engine::Resources {

// Null (with the error logged) when there is no such file or it holds something else than T.
// T: a DataAsset type, GameObject (a template's root) or a component type (on a template's root).
template <class T>
T* Load(std::string_view path) {
  Runtime* runtime = Runtime::Current();
  AssetLoader* loader = runtime != nullptr ? runtime->assetLoader() : nullptr;
  if (loader == nullptr) {
    LogError(Format("Resources.Load('{0}'): no content is loaded", path));
    return nullptr;
  }
  const Result<Object*> found = loader->Load(path, RefTargetOf<T>());
  if (!found) {
    LogError(Format("Resources.Load('{0}'): {1}", path, found.message()));
    return nullptr;
  }
  return static_cast<T*>(found.value());
}

}  // namespace engine::Resources
