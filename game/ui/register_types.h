#pragma once
// Registers the UI's authored types and enumerations with the engine (content names them).
namespace NewUIManager {
void RegisterTypes();
}
