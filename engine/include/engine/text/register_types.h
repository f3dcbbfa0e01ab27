#pragma once
// Registers the text module's authored types (fonts, text styles, alignment) with the registry.
namespace engine::text {
void RegisterTypes();
}
