/*
 * Merges the global volumes of the running world into one PostProcessState, and binds the fields
 * of the parameter, effect and volume types to names. GatherPostProcessState starts from the
 * state's defaults, goes through the usable volumes by ascending priority and lets each blend its
 * overridden parameters over what the ones before left, so the highest priority has the last word.
 * Nothing is kept between calls.
 */
#include "engine/render/post_processing.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

void FloatParameter::Reflect(TypeBuilder<FloatParameter>& t) {
  t.Field("value", &FloatParameter::value);
  t.Field("overrideState", &FloatParameter::overrideState);
}

void ColorParameter::Reflect(TypeBuilder<ColorParameter>& t) {
  t.Field("value", &ColorParameter::value);
  t.Field("overrideState", &ColorParameter::overrideState);
}

void Bloom::Reflect(TypeBuilder<Bloom>& t) {
  t.Field("present", &Bloom::present);
  t.Field("active", &Bloom::active);
  t.Field("intensity", &Bloom::intensity);
  t.Field("threshold", &Bloom::threshold);
  t.Field("scatter", &Bloom::scatter);
  t.Field("tint", &Bloom::tint);
}

void ColorAdjustments::Reflect(TypeBuilder<ColorAdjustments>& t) {
  t.Field("present", &ColorAdjustments::present);
  t.Field("active", &ColorAdjustments::active);
  t.Field("postExposure", &ColorAdjustments::postExposure);
  t.Field("contrast", &ColorAdjustments::contrast);
  t.Field("colorFilter", &ColorAdjustments::colorFilter);
  t.Field("hueShift", &ColorAdjustments::hueShift);
  t.Field("saturation", &ColorAdjustments::saturation);
}

void ChannelMixer::Reflect(TypeBuilder<ChannelMixer>& t) {
  t.Field("present", &ChannelMixer::present);
  t.Field("active", &ChannelMixer::active);
  t.Field("redOutRedIn", &ChannelMixer::redOutRedIn);
  t.Field("redOutGreenIn", &ChannelMixer::redOutGreenIn);
  t.Field("redOutBlueIn", &ChannelMixer::redOutBlueIn);
  t.Field("greenOutRedIn", &ChannelMixer::greenOutRedIn);
  t.Field("greenOutGreenIn", &ChannelMixer::greenOutGreenIn);
  t.Field("greenOutBlueIn", &ChannelMixer::greenOutBlueIn);
  t.Field("blueOutRedIn", &ChannelMixer::blueOutRedIn);
  t.Field("blueOutGreenIn", &ChannelMixer::blueOutGreenIn);
  t.Field("blueOutBlueIn", &ChannelMixer::blueOutBlueIn);
}

void VolumeProfile::Reflect(TypeBuilder<VolumeProfile>& t) {
  t.Field("bloom", &VolumeProfile::bloom);
  t.Field("colorAdjustments", &VolumeProfile::colorAdjustments);
  t.Field("channelMixer", &VolumeProfile::channelMixer);
}

void Volume::Reflect(TypeBuilder<Volume>& t) {
  t.Base<Behaviour>();
  t.Field("isGlobal", &Volume::isGlobal);
  t.Field("weight", &Volume::weight);
  t.Field("priority", &Volume::priority);
  t.Field("sharedProfile", &Volume::sharedProfile);
}

namespace {
// Linear and not clamped: from 1 to 3 at w 0.25 gives 1.5. The caller keeps w within 0 to 1, so
// results stay between the two ends.
float Blend(float from, float to, float w) { return from + (to - from) * w; }
Color Blend(Color from, Color to, float w) {
  return {Blend(from.r, to.r, w), Blend(from.g, to.g, w), Blend(from.b, to.b, w), Blend(from.a, to.a, w)};
}
// Parameters whose override is off leave what the volumes before set alone.
void BlendParam(float& into, const FloatParameter& p, float w) {
  if (p.overrideState) into = Blend(into, p.value, w);
}
void BlendParam(Color& into, const ColorParameter& p, float w) {
  if (p.overrideState) into = Blend(into, p.value, w);
}
}  // namespace

PostProcessState GatherPostProcessState() {
  PostProcessState s;
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) return s;
  std::vector<Volume*> volumes = runtime->world().FindObjectsOfType<Volume>();
  // Volumes without a profile have to go here, because the loop below dereferences profile()
  // unchecked.
  std::erase_if(volumes, [](Volume* v) { return !v->isActiveAndEnabled() || !v->isGlobal || v->profile() == nullptr; });
  // Stable, so volumes of equal priority keep the order they were found in and the later one
  // blends on top.
  std::stable_sort(volumes.begin(), volumes.end(), [](Volume* a, Volume* b) { return a->priority < b->priority; });
  for (Volume* v : volumes) {
    const float w = std::clamp(v->weight, 0.0f, 1.0f);
    // Skipped before any effect flag is raised: a volume without weight would otherwise still
    // switch its effects on.
    if (w <= 0.0f) continue;
    VolumeProfile& p = *v->profile();
    if (const Bloom* b = p.TryGet<Bloom>(); b != nullptr && b->active) {
      // The flag is not weighted: even at w 0.1 the effect is on, and only its parameters are
      // blended.
      s.bloom = true;
      BlendParam(s.bloomIntensity, b->intensity, w);
      BlendParam(s.bloomThreshold, b->threshold, w);
      BlendParam(s.bloomScatter, b->scatter, w);
      BlendParam(s.bloomTint, b->tint, w);
    }
    if (const ColorAdjustments* c = p.TryGet<ColorAdjustments>(); c != nullptr && c->active) {
      s.colorAdjustments = true;
      BlendParam(s.postExposure, c->postExposure, w);
      BlendParam(s.contrast, c->contrast, w);
      BlendParam(s.colorFilter, c->colorFilter, w);
      BlendParam(s.hueShift, c->hueShift, w);
      BlendParam(s.saturation, c->saturation, w);
    }
    if (const ChannelMixer* m = p.TryGet<ChannelMixer>(); m != nullptr && m->active) {
      s.channelMixer = true;
      // Rows are output channels and columns input channels, the same layout as s.mixer.
      const FloatParameter* rows[3][3] = {{&m->redOutRedIn, &m->redOutGreenIn, &m->redOutBlueIn},
                                          {&m->greenOutRedIn, &m->greenOutGreenIn, &m->greenOutBlueIn},
                                          {&m->blueOutRedIn, &m->blueOutGreenIn, &m->blueOutBlueIn}};
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
          // The parameters are percentages while the state holds factors, so each entry is scaled
          // up for the blend and down again. A factor of 1 blended with 50 at w 0.5 goes 100, 75,
          // and is stored as 0.75.
          float percent = s.mixer[r][c] * 100.0f;
          BlendParam(percent, *rows[r][c], w);
          s.mixer[r][c] = percent / 100.0f;
        }
      }
    }
  }
  // Decided after all volumes have blended, since a later one can still bring the intensity to
  // zero or lift it above.
  s.bloom = s.bloom && s.bloomIntensity > 0.0f;
  return s;
}

}  // namespace engine
