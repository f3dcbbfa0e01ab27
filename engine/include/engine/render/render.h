#pragma once
// The render-settings module in one include, and its type registration.
#include "engine/render/blob_shadow.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_processing.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace engine {

// Registers the module's components, assets and enumerations so content can author them.
// Safe to call more than once.
void RegisterRenderTypes();

}  // namespace engine
