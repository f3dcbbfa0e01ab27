#pragma once
// Registers the advertising manager's authored types (and the engine's ads module) with the type
// registry, so content can name them.
namespace AdsManager {
void RegisterTypes();
}
