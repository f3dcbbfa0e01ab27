#include "engine/core/enum_names.h"
#include "engine/core/objects.h"
#include "engine/render/render.h"

namespace engine {

void RegisterRenderTypes() {
  RegisterEnum<FogMode>("FogMode", {{"Linear", FogMode::Linear},
                                    {"Exponential", FogMode::Exponential},
                                    {"ExponentialSquared", FogMode::ExponentialSquared}});
  RegisterEnum<AmbientMode>("AmbientMode", {{"Skybox", AmbientMode::Skybox},
                                            {"Trilight", AmbientMode::Trilight},
                                            {"Flat", AmbientMode::Flat},
                                            {"Custom", AmbientMode::Custom}});
  RegisterEnum<LightType>("LightType", {{"Spot", LightType::Spot},
                                        {"Directional", LightType::Directional},
                                        {"Point", LightType::Point},
                                        {"Area", LightType::Area}});
  RegisterEnum<LightShadows>("LightShadows",
                             {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
  RegisterEnum<ReflectionProbeRefreshMode>("ReflectionProbeRefreshMode",
                                           {{"OnAwake", ReflectionProbeRefreshMode::OnAwake},
                                            {"EveryFrame", ReflectionProbeRefreshMode::EveryFrame},
                                            {"ViaScripting", ReflectionProbeRefreshMode::ViaScripting}});
  RegisterTypes<MaterialColorProperty, Material, Light, Renderer, MeshRenderer, SkinnedMeshRenderer, ReflectionProbe,
                ParticleSystem, BlobShadow>();
}

}  // namespace engine
