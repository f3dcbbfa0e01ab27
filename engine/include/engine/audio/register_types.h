#pragma once
// Registers the audio module's authored types (clips, mixers, sources) with the type registry.
namespace engine::audio {
void RegisterTypes();
}
