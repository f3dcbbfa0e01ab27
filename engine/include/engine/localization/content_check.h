#pragma once
// The content check's localization step: run in the check's runtime before any file is read
// (engine::CheckContent's preparation), it loads the localization tables and turns on reference
// checks, so every localized string or asset a scene, template or asset names must have an entry
// in every offered locale. Settings that cannot be read are reported when the check reaches their
// file; settings that read but do not hold together are reported here.
#include <optional>

#include "engine/core/runtime.h"
#include "engine/scene/content_error.h"

namespace engine::localization {

std::optional<ContentError> PrepareContentCheck(Runtime& runtime);

}  // namespace engine::localization
