#pragma once
// The choices of the graphics and display settings, in the order the selector steps through them.
namespace NewUIManager::OptionsManager {

enum class ColorblindPreset { Normal = 0, Protanopia = 1, Deuteranopia = 2, Tritanopia = 3 };

enum class InterfaceScalePreset {
  Percent50 = 0,
  Percent60 = 1,
  Percent70 = 2,
  Percent80 = 3,
  Percent90 = 4,
  Percent100 = 5,
  Percent110 = 6
};

enum class RenderScalePreset {
  Percent20 = 0,
  Percent25 = 1,
  Percent30 = 2,
  Percent40 = 3,
  Percent50 = 4,
  Percent60 = 5,
  Percent70 = 6,
  Percent75 = 7,
  Percent80 = 8,
  Percent90 = 9,
  Percent100 = 10
};

enum class ShadowDistancePreset { Short = 0, Medium = 1, Far = 2, Ultra = 3 };

enum class ShadowQualityPreset { Disabled = 0, Low = 1, Medium = 2, High = 3, Ultra = 4 };

enum class VSyncOptionPreset { Off = 0, On = 1, Double = 2 };

enum class WindowMode { Windowed = 0, Fullscreen = 1 };

void RegisterGraphicsEnums();

}  // namespace NewUIManager::OptionsManager
