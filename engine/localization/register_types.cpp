/*
 * Registers the locale, table and settings types of localization with the engine in one call.
 */
#include "engine/localization/register_types.h"

#include "engine/core/objects.h"
#include "engine/localization/locale.h"
#include "engine/localization/tables.h"

namespace engine::localization {

void RegisterTypes() { engine::RegisterTypes<Locale, StringTable, AssetTable, LocalizationSettings>(); }

}  // namespace engine::localization
