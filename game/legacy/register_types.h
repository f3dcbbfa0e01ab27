#pragma once
// Registers the legacy flow's authored types and enumerations with the engine (content names them).
namespace OldGameManager {
void RegisterTypes();
}
