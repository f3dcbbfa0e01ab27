#pragma once
// Registers the UI module's authored types (canvases, widgets, layouts, sprites) and enumerations.
// Registers the text module's types too, which labels use.
namespace engine::ui {
void RegisterTypes();
}
