/*
 * Registers the render module's enums and types from a single function. Enums go in as pairs of a
 * name and its value; types are passed as template arguments in three groups, for scene components
 * and materials, pipeline and quality settings, and post-processing.
 */
#include "engine/core/enum_names.h"
#include "engine/core/objects.h"
#include "engine/render/render.h"

namespace engine {

void RegisterRenderTypes() {
  // FogModeName in render_settings.cpp spells these names a second time, so a mode added or
  // renamed here needs the same change there; a mode its switch lacks comes out as a number.
  RegisterEnum<FogMode>("FogMode", {{"Linear", FogMode::Linear},
                                    {"Exponential", FogMode::Exponential},
                                    {"ExponentialSquared", FogMode::ExponentialSquared}});
  // AmbientModeName repeats these names in the same way and has to be kept in step.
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
  // ReflectionProbe tests for the first two modes only; ViaScripting matches neither, which is
  // what keeps such a probe free of automatic refreshes.
  RegisterEnum<ReflectionProbeRefreshMode>("ReflectionProbeRefreshMode",
                                           {{"OnAwake", ReflectionProbeRefreshMode::OnAwake},
                                            {"EveryFrame", ReflectionProbeRefreshMode::EveryFrame},
                                            {"ViaScripting", ReflectionProbeRefreshMode::ViaScripting}});
  RegisterEnum<PrimitiveType>("PrimitiveType", {{"Cube", PrimitiveType::Cube},
                                                {"Sphere", PrimitiveType::Sphere},
                                                {"Capsule", PrimitiveType::Capsule},
                                                {"Cylinder", PrimitiveType::Cylinder},
                                                {"Plane", PrimitiveType::Plane},
                                                {"Quad", PrimitiveType::Quad}});
  RegisterEnum<RendererFeatureKind>("RendererFeatureKind",
                                    {{"ScreenSpaceAmbientOcclusion", RendererFeatureKind::ScreenSpaceAmbientOcclusion}});
  RegisterTypes<MaterialColorProperty, Material, Light, Renderer, MeshRenderer, SkinnedMeshRenderer, ReflectionProbe,
                ParticleSystem, BlobShadow, MeshFilter>();
  RegisterTypes<RendererFeature, RendererData, RenderPipelineAsset, QualityLevel, QualityLevels>();
  // Listed from the parts to the whole: parameters, the effects made of them, the profile holding
  // the effects, then the volume.
  RegisterTypes<FloatParameter, ColorParameter, Bloom, ColorAdjustments, ChannelMixer, VolumeProfile, Volume>();
}

}  // namespace engine
