/*
 * Fetches the RenderSettings service of the runtime and turns fog and ambient modes into text.
 */
#include "engine/render/render_settings.h"

#include "engine/core/enum_names.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return Runtime::Get().Service<RenderSettings>(); }

std::string FogModeName(FogMode mode) {
  switch (mode) {
    case FogMode::Linear: return "Linear";
    case FogMode::Exponential: return "Exponential";
    case FogMode::ExponentialSquared: return "ExponentialSquared";
  }
  // Reached by values that no case names, such as one cast from an integer: 7 becomes "7".
  return std::to_string(static_cast<int>(mode));
}

std::string AmbientModeName(AmbientMode mode) {
  switch (mode) {
    case AmbientMode::Skybox: return "Skybox";
    case AmbientMode::Trilight: return "Trilight";
    case AmbientMode::Flat: return "Flat";
    case AmbientMode::Custom: return "Custom";
  }
  return std::to_string(static_cast<int>(mode));
}

}  // namespace engine
