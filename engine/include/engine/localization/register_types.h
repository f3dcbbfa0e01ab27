#pragma once
// Registers the localization module's authored types (locales, tables, settings).
namespace engine::localization {
void RegisterTypes();
}
