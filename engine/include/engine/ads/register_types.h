#pragma once
// Registers the ads module's authored types (the house ads' settings) with the type registry.
namespace engine::ads {
void RegisterTypes();
}
