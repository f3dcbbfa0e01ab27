#pragma once
// Registers every authored type of the game's audio (and of the engine's audio module) with the
// type registry, so content can name them.
namespace GlobalAudio {
void RegisterTypes();
}
