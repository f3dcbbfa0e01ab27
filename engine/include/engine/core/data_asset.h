#pragma once
// A data asset: authored values in a content file, loaded once and shared by identity.
#include <string>

#include "engine/core/object.h"

namespace engine {

class DataAsset : public Object {
 public:
  // The content path it was loaded from ("presets/easy.json"); empty for assets made in code.
  const std::string& assetPath() const { return assetPath_; }
  void SetAssetPathInternal(std::string path) { assetPath_ = std::move(path); }

 private:
  std::string assetPath_;
};

}  // namespace engine
