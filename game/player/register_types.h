#pragma once
// Registers every component, record and data asset of the wheelchair player, the member names
// of its enumerations, and the engine's and the game's types it authors (physics, render, camera,
// animation, audio), so the player template and the presets load from content. Safe to call more
// than once.
namespace WheelchairPlayer {

void RegisterTypes();

}  // namespace WheelchairPlayer
