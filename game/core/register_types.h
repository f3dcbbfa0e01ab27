#pragma once
namespace GameManager {

// Registers every component and record type of the game core, and its enumerations, with the
// engine's registry, so content can author them.
void RegisterTypes();

}  // namespace GameManager
