#pragma once
// The save package both stores work on. The app installs the runtime's package at start-up
// (with the data folder), tests install one on a temporary folder. Without one the stores log
// an error and answer their defaults; they never pick a folder of their own.
namespace engine::save {
class SavePackage;
}

namespace GameManager::SaveManager {

void UseSavePackage(engine::save::SavePackage* package);
engine::save::SavePackage* CurrentSavePackage();

}  // namespace GameManager::SaveManager
