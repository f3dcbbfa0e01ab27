#pragma once
// Shared by the audio tests: a source on a new object, and a context that resolves one mixer.
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core.h"

namespace audio_test {

inline engine::audio::AudioSource& NewSource(const std::string& name = "Source") {
  auto& source = engine::CreateGameObject(name).AddComponent<engine::audio::AudioSource>();
  return source;
}

// Resolves the asset path "mixer" to one mixer, as the content loader would.
class OneMixerContext final : public engine::ReadContext {
 public:
  explicit OneMixerContext(engine::audio::AudioMixer& mixer) : mixer_(mixer) {}
  std::optional<std::string> ResolveReference(const engine::Json& value, const engine::RefTarget&,
                                              engine::Object*& out) override {
    if (value == "mixer") {
      out = &mixer_;
      return std::nullopt;
    }
    return "no asset '" + value.dump() + "'";
  }
  engine::Json WriteReference(const engine::Object* object) const override {
    return object == &mixer_ ? engine::Json("mixer") : engine::Json(nullptr);
  }

 private:
  engine::audio::AudioMixer& mixer_;
};

// Reads authored fields into an object the way the content loader does.
template <class T>
std::optional<std::string> ReadAuthored(T& object, const engine::Json& json, engine::ReadContext& ctx) {
  return engine::detail::ReadFields(engine::TypeOf<T>(), static_cast<engine::Object*>(&object), json, ctx);
}

}  // namespace audio_test
