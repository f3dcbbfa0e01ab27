#pragma once
// Assets and templates by content path, through the current runtime's asset loader (the
// ContentLibrary): Resources::Load<PresetData>("presets/easy") gives the same object every time.
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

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
  std::string error;
  Object* found = loader->Load(path, FieldTraits<Ref<T>>::Target(), error);
  if (found == nullptr) {
    LogError(Format("Resources.Load('{0}'): {1}", path, error));
    return nullptr;
  }
  return static_cast<T*>(found);
}

}  // namespace engine::Resources
