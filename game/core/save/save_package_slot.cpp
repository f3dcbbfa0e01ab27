/*
 * Holds the one package pointer that the save stores work through; replacing or resetting it never
 * deletes the package it pointed to.
 */
#include "core/save/save_package_slot.h"

#include "engine/core/static_reset.h"

namespace GameManager::SaveManager {

namespace {
engine::save::SavePackage* g_package = nullptr;
const bool g_reset = engine::RegisterStaticReset([] { g_package = nullptr; });
}  // namespace

void UseSavePackage(engine::save::SavePackage* package) {
  (void)g_reset;
  g_package = package;
}

engine::save::SavePackage* CurrentSavePackage() { return g_package; }

}  // namespace GameManager::SaveManager
