#pragma once
// The player camera's two views.
enum class ECameraMode { ThirdPerson = 0, FirstPerson = 1 };

// Registers the member names ("ThirdPerson", "FirstPerson") for content and saves.
void RegisterCameraModeEnum();
