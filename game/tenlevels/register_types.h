#pragma once
// Registers every component, record and data asset of the ten-levels mode, and its
// enumerations' member names, so content can author them. Safe to call more than once.
namespace GameManager::TenLevelsManager {

void RegisterTypes();

}  // namespace GameManager::TenLevelsManager
