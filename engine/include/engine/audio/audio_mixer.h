#pragma once
// The audio mixer: a tree of output groups, each with a volume in decibels, and exposed
// parameters that set a group's volume by name (SetFloat("MusicVolume", -6)). The mixer asset
// is authored in content:
//   "groups":            [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": 0}]
//   "exposedParameters": [{"name": "MusicVolume", "group": "Music"}]
// A group's gain is 10^(dB/20) times its parent's. The live values belong to the runtime (the
// AudioService), so a new runtime starts from the authored volumes.
//
// A source names its group in content by the mixer asset and the group's name:
//   "outputAudioMixerGroup": {"mixer": {"path": "audio/GameMixer.asset.json"}, "group": "Music"}
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/type_info.h"

namespace engine::audio {

class AudioMixer;

// One authored group: its name, its parent's name (empty for a top group) and its volume in dB.
struct AudioMixerGroupSetup {
  std::string name;
  std::string parent;
  float volume = 0.0f;
  static void Reflect(TypeBuilder<AudioMixerGroupSetup>& t);
};

// One authored exposed parameter: its name and the group whose volume it sets.
struct ExposedParameterSetup {
  std::string name;
  std::string group;
  static void Reflect(TypeBuilder<ExposedParameterSetup>& t);
};

class AudioMixerGroup final : public Object {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name, int index, AudioMixerGroup* parent, float authoredVolume);

  AudioMixer& audioMixer() const { return *mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  int index() const { return index_; }
  float authoredVolume() const { return authoredVolume_; }  // dB

 private:
  AudioMixer* mixer_;
  int index_;
  AudioMixerGroup* parent_;
  float authoredVolume_;
};

class AudioMixer final : public DataAsset {
 public:
  AudioMixer();
  ~AudioMixer() override;

  // Groups in authored order. The authored lists are checked on first use: a group with an
  // unknown parent, a parent cycle, a repeated name, or a parameter naming an unknown group is
  // reported once (naming the mixer and the entry) and left out. A mixer without groups gets
  // a single "Master".
  const std::vector<AudioMixerGroup*>& groups() const;
  AudioMixerGroup* FindGroup(std::string_view name) const;
  std::vector<std::string> exposedParameterNames() const;

  // Code-side authoring (tests, tools). Returns the group, or null when the name is taken or
  // the parent is unknown.
  AudioMixerGroup* AddGroup(std::string name, std::string_view parent = {}, float volumeDb = 0.0f);
  bool ExposeParameter(std::string name, std::string_view group);

  // Exposed parameters in decibels, on the current runtime. False for an unknown name, and
  // SetFloat refuses a value that is not a finite number.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;
  // Back to the authored volume.
  bool ClearFloat(std::string_view name);

  // A group's volume now (dB) and its linear gain through its parents, on the current runtime.
  float GroupVolume(const AudioMixerGroup& group) const;
  float GroupGain(const AudioMixerGroup& group) const;

  static void Reflect(TypeBuilder<AudioMixer>& t);

 private:
  struct Parameter {
    std::string name;
    AudioMixerGroup* group;
  };
  void Build() const;
  const Parameter* FindParameter(std::string_view name) const;

  std::vector<AudioMixerGroupSetup> groupSetups_;
  std::vector<ExposedParameterSetup> parameterSetups_;
  mutable bool built_ = false;
  mutable std::vector<std::unique_ptr<AudioMixerGroup>> ownedGroups_;
  mutable std::vector<AudioMixerGroup*> groups_;
  mutable std::vector<Parameter> parameters_;
};

}  // namespace engine::audio

namespace engine {

// A source's output group, authored as {"mixer": <mixer asset reference>, "group": "<name>"}.
template <>
struct FieldTraits<Ref<audio::AudioMixerGroup>> {
  static constexpr bool kHasRefs = true;
  static std::string Name() { return "Ref<AudioMixerGroup>"; }
  static Status Read(Ref<audio::AudioMixerGroup>& v, const Json& j, ReadContext& ctx);
  static void Write(const Ref<audio::AudioMixerGroup>& v, const ReadContext* ctx, Json& out);
  static void Copy(Ref<audio::AudioMixerGroup>& dst, const Ref<audio::AudioMixerGroup>& src) { dst = src; }
  static void VisitRefs(Ref<audio::AudioMixerGroup>& v, const RefVisitor& visit) { visit(v); }
};

}  // namespace engine
