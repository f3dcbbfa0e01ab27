#pragma once
// The level objects' types, registered for content.
namespace LevelObjects {

// Safe to call more than once.
void RegisterTypes();

}  // namespace LevelObjects
