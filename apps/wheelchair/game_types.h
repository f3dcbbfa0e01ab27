#pragma once
// Registers every game type (components, data assets, records, enumerations) with the engine's
// type registry, so content can name them. Runs before any content is read.
namespace wheelchair {

void RegisterGameTypes();

}  // namespace wheelchair
