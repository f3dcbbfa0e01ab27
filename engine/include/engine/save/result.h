#pragma once
// The save package reports through the engine's one result type.
#include "engine/core/result.h"

namespace engine::save {
using engine::Result;
using engine::Status;
}  // namespace engine::save
