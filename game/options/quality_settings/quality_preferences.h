#pragma once
// The start-up quality switches in the integer preferences store (the save package's), under
// their keys. A missing key reads as 0. Changes are written with Save, which keeps them in memory
// and logs an error when the write fails.
#include <cstdint>
#include <string_view>

namespace QualityPreferences {

inline constexpr const char* kFirstRun = "The First Run";
inline constexpr const char* kDisplayFps = "Display FPS";
inline constexpr const char* kBloomEffect = "Bloom Effect";
inline constexpr const char* kPostEffects = "Post Effects";
inline constexpr const char* kFogEffect = "Fog Effect";
inline constexpr const char* kDynamicResolution = "Dynamic Resolution";
inline constexpr const char* kVSync = "vSync";
inline constexpr const char* kHdr = "HDR";
inline constexpr const char* kQualityLevel = "Quality Level";
inline constexpr const char* kResolutionQuality = "Resolution Quality";
inline constexpr const char* kAntiAliasing = "Anti Aliasing";
inline constexpr const char* kOriginalX = "OriginalX";
inline constexpr const char* kOriginalY = "OriginalY";

std::int32_t GetInt(std::string_view key);
void SetInt(std::string_view key, std::int32_t value);
void Save();

}  // namespace QualityPreferences
