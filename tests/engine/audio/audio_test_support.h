#pragma once
// Shared by the audio tests: a source on a new object, and a context that resolves one mixer.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "result_assertions.h"

namespace audio_test {

inline engine::audio::AudioSource& NewSource(const std::string& name = "Source") {
  auto& source = engine::CreateGameObject(name).AddComponent<engine::audio::AudioSource>();
  return source;
}

// Resolves the asset path "mixer" to one mixer, as the content loader would.
class OneMixerContext final : public engine::ReadContext {
 public:
  explicit OneMixerContext(engine::audio::AudioMixer& mixer) : mixer_(mixer) {}
  engine::Result<engine::Object*> ResolveReference(const engine::Json& value, const engine::RefTarget&) override {
    if (value == "mixer") return static_cast<engine::Object*>(&mixer_);
    return engine::Result<engine::Object*>::Fail("no asset '" + value.dump() + "'");
  }
  void WriteReference(const engine::Object* object, engine::Json& out) const override {
    out = object == &mixer_ ? engine::Json("mixer") : engine::Json(nullptr);
  }

 private:
  engine::audio::AudioMixer& mixer_;
};

// Reads authored fields into an object the way the content loader does.
template <class T>
engine::Status ReadAuthored(T& object, const engine::Json& json, engine::ReadContext& ctx) {
  return engine::detail::ReadFields(engine::TypeOf<T>(), static_cast<engine::Object*>(&object), json, ctx);
}

}  // namespace audio_test
