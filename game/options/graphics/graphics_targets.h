#pragma once
// Where the graphics settings find what they drive: the post-processing volume of the persistent
// game manager, and the render pipeline's assets.
namespace engine {
class Volume;
class VolumeProfile;
class RenderPipelineAsset;
}  // namespace engine

namespace NewUIManager::OptionsManager {

// The post-processing volume the game manager references, or null (no manager, none set).
engine::Volume* GameManagerVolume();
// The profile of that volume, or null.
engine::VolumeProfile* ProfileOf(engine::Volume* volume);
// The asset the current quality level draws with (its own, else the default), or null.
engine::RenderPipelineAsset* CurrentPipelineAsset();

}  // namespace NewUIManager::OptionsManager
