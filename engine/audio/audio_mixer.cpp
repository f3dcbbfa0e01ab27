/*
 * Turns authored lists of groups and exposed parameters into a tree of mixer groups, and combines
 * decibel volumes along that tree into a linear gain. Build makes the tree on first need and the
 * lookups call it, so even a lookup may log authoring errors. Authored volumes live in the groups,
 * while volumes set at run time live in the current Runtime's AudioService, one vector per mixer,
 * indexed by group index. A reference to a group is stored as its mixer plus the group's name.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_service.h"
#include "engine/audio/decibels.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine::audio {

void AudioMixerGroupSetup::Reflect(TypeBuilder<AudioMixerGroupSetup>& t) {
  t.Field("name", &AudioMixerGroupSetup::name);
  t.Field("parent", &AudioMixerGroupSetup::parent);
  t.Field("volume", &AudioMixerGroupSetup::volume);
}

void ExposedParameterSetup::Reflect(TypeBuilder<ExposedParameterSetup>& t) {
  t.Field("name", &ExposedParameterSetup::name);
  t.Field("group", &ExposedParameterSetup::group);
}

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, int index, AudioMixerGroup* parent,
                                 float authoredVolume)
    : mixer_(&mixer), index_(index), parent_(parent), authoredVolume_(authoredVolume) {
  set_name(std::move(name));
}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::Reflect(TypeBuilder<AudioMixer>& t) {
  t.Field("groups", &AudioMixer::groupSetups_);
  t.Field("exposedParameters", &AudioMixer::parameterSetups_);
}

void AudioMixer::Build() const {
  if (built_) return;
  // Set before any work, because FindGroup and FindParameter call Build again from below and would
  // otherwise recurse without end.
  built_ = true;
  auto* self = const_cast<AudioMixer*>(this);
  const std::string who = "AudioMixer '" + (assetPath().empty() ? name() : assetPath()) + "'";

  // Parents may be listed after their children, so place groups in passes until none moves.
  std::vector<bool> placed(groupSetups_.size(), false);
  std::vector<bool> refused(groupSetups_.size(), false);
  for (size_t i = 0; i < groupSetups_.size(); ++i) {
    const auto& s = groupSetups_[i];
    // Only earlier entries are compared, so the first use of a name stands and the later ones are
    // refused.
    for (size_t k = 0; k < i; ++k) {
      if (groupSetups_[k].name == s.name) {
        LogError(who + " groups[" + std::to_string(i) + "]: the name '" + s.name + "' is used twice", this);
        refused[i] = true;
        break;
      }
    }
    if (!refused[i] && (s.name.empty() || !std::isfinite(s.volume))) {
      LogError(who + " groups[" + std::to_string(i) + "]: " + (s.name.empty() ? "a group needs a name" : "volume is not a finite number"), this);
      refused[i] = true;
    }
  }
  // Each pass places the groups whose parent already exists, and a pass that places none ends the
  // loop. For C (parent B), B (parent A) and A (no parent), in that order, the first pass places
  // A, the second B, the third C, and the fourth ends it. Members of a cycle are never placed, so
  // they cannot keep the loop running.
  for (bool moved = true; moved;) {
    moved = false;
    for (size_t i = 0; i < groupSetups_.size(); ++i) {
      if (placed[i] || refused[i]) continue;
      const auto& s = groupSetups_[i];
      AudioMixerGroup* parent = nullptr;
      if (!s.parent.empty()) {
        parent = FindGroup(s.parent);
        if (parent == nullptr) continue;  // not placed yet, or never
      }
      // The index follows the order of placement, not the authored order. The service's volume
      // vectors are addressed by it, so groups may only be appended, never reordered or removed.
      ownedGroups_.push_back(std::make_unique<AudioMixerGroup>(*self, s.name, static_cast<int>(ownedGroups_.size()), parent, s.volume));
      groups_.push_back(ownedGroups_.back().get());
      placed[i] = true;
      moved = true;
    }
  }
  for (size_t i = 0; i < groupSetups_.size(); ++i) {
    if (placed[i] || refused[i]) continue;
    const auto& s = groupSetups_[i];
    const bool known = [&] {
      for (const auto& other : groupSetups_) {
        if (other.name == s.parent) return true;
      }
      return false;
    }();
    LogError(who + " groups[" + std::to_string(i) + "]: " +
                 (known ? "the parent chain of '" + s.name + "' is a cycle" : "unknown parent '" + s.parent + "'"),
             this);
  }
  // With no authored groups the mixer still gets one root group at 0 dB. A list whose entries were
  // all refused does not.
  if (groupSetups_.empty()) {
    ownedGroups_.push_back(std::make_unique<AudioMixerGroup>(*self, "Master", 0, nullptr, 0.0f));
    groups_.push_back(ownedGroups_.back().get());
  }
  for (size_t i = 0; i < parameterSetups_.size(); ++i) {
    const auto& p = parameterSetups_[i];
    AudioMixerGroup* group = FindGroup(p.group);
    // FindParameter sees just the parameters added so far, so the first of two equal names stands.
    // Two different names may expose the same group and then share its volume.
    if (p.name.empty() || group == nullptr || FindParameter(p.name) != nullptr) {
      LogError(who + " exposedParameters[" + std::to_string(i) + "]: " +
                   (p.name.empty() ? std::string("a parameter needs a name")
                                   : group == nullptr ? "unknown group '" + p.group + "'"
                                                      : "the name '" + p.name + "' is used twice"),
               this);
      continue;
    }
    parameters_.push_back({p.name, group});
  }
}

const std::vector<AudioMixerGroup*>& AudioMixer::groups() const {
  Build();
  return groups_;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
  Build();
  for (AudioMixerGroup* g : groups_) {
    if (g->name() == groupName) return g;
  }
  return nullptr;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view parameterName) const {
  Build();
  for (const Parameter& p : parameters_) {
    if (p.name == parameterName) return &p;
  }
  return nullptr;
}

std::vector<std::string> AudioMixer::exposedParameterNames() const {
  Build();
  std::vector<std::string> out;
  for (const Parameter& p : parameters_) out.push_back(p.name);
  return out;
}

AudioMixerGroup* AudioMixer::AddGroup(std::string groupName, std::string_view parent, float volumeDb) {
  // The authored tree must exist before the new entry joins groupSetups_, or a later Build would
  // place that entry a second time.
  Build();
  AudioMixerGroup* parentGroup = nullptr;
  // The parent has to exist already, so a new branch is added from its root down. A null result
  // means that nothing was changed.
  if (!parent.empty() && (parentGroup = FindGroup(parent)) == nullptr) return nullptr;
  if (groupName.empty() || !std::isfinite(volumeDb) || FindGroup(groupName) != nullptr) return nullptr;
  // Also recorded among the setups, which are what Reflect exposes, so the reflected lists match
  // the live groups.
  groupSetups_.push_back({groupName, std::string(parent), volumeDb});
  ownedGroups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(groupName), static_cast<int>(ownedGroups_.size()), parentGroup, volumeDb));
  groups_.push_back(ownedGroups_.back().get());
  return groups_.back();
}

bool AudioMixer::ExposeParameter(std::string parameterName, std::string_view group) {
  AudioMixerGroup* target = FindGroup(group);
  if (parameterName.empty() || target == nullptr || FindParameter(parameterName) != nullptr) return false;
  parameterSetups_.push_back({parameterName, std::string(group)});
  parameters_.push_back({std::move(parameterName), target});
  return true;
}

// Changes the run-time volume of the parameter's group and leaves the authored one alone. It needs
// a current Runtime, whose AudioService holds the values; without one, or with a value that is not
// finite, it returns false.
bool AudioMixer::SetFloat(std::string_view parameterName, float decibels) {
  const Parameter* p = FindParameter(parameterName);
  Runtime* runtime = Runtime::Current();
  if (p == nullptr || runtime == nullptr || !std::isfinite(decibels)) return false;
  runtime->Service<AudioService>().GroupVolumes(*this)[static_cast<size_t>(p->group->index())] = decibels;
  return true;
}

// Unlike SetFloat this works without a Runtime, as GroupVolume then gives the authored volume. An
// unknown name leaves decibels untouched.
bool AudioMixer::GetFloat(std::string_view parameterName, float& decibels) const {
  const Parameter* p = FindParameter(parameterName);
  if (p == nullptr) return false;
  decibels = GroupVolume(*p->group);
  return true;
}

// Writes the authored volume back into the group's slot. The slot itself stays, so the indexes of
// other groups do not move.
bool AudioMixer::ClearFloat(std::string_view parameterName) {
  const Parameter* p = FindParameter(parameterName);
  Runtime* runtime = Runtime::Current();
  if (p == nullptr || runtime == nullptr) return false;
  runtime->Service<AudioService>().GroupVolumes(*this)[static_cast<size_t>(p->group->index())] = p->group->authoredVolume();
  return true;
}

float AudioMixer::GroupVolume(const AudioMixerGroup& group) const {
  // The index of another mixer's group means nothing in this mixer's volume vector, so such a
  // group reads as 0 dB.
  if (&group.audioMixer() != this) return 0.0f;
  Runtime* runtime = Runtime::Current();
  if (runtime == nullptr) return group.authoredVolume();
  AudioService* service = runtime->FindService<AudioService>();
  if (service == nullptr) return group.authoredVolume();
  return service->GroupVolumes(*this)[static_cast<size_t>(group.index())];
}

// Multiplying gains from the group up to its root equals adding their decibels: a group at -6 dB
// under a parent at -6 dB comes to -12 dB, a gain of about 0.25.
float AudioMixer::GroupGain(const AudioMixerGroup& group) const {
  float gain = 1.0f;
  for (const AudioMixerGroup* g = &group; g != nullptr; g = g->parent()) gain *= DecibelsToGain(GroupVolume(*g));
  return gain;
}

}  // namespace engine::audio

namespace engine {

// Null clears the reference. Otherwise the mixer is resolved first and then searched for the
// group, which builds its tree if needed. v changes only on success, and errors found inside a
// member begin with that member's name.
Status FieldTraits<Ref<audio::AudioMixerGroup>>::Read(Ref<audio::AudioMixerGroup>& v, const Json& j, ReadContext& ctx) {
  if (j.is_null()) {
    v.Reset();
    return Status::Ok();
  }
  if (!j.is_object() || !j.contains("mixer") || !j.contains("group") || !j["group"].is_string()) {
    return Status::Fail("expected {\"mixer\": <mixer asset>, \"group\": \"<name>\"}, got " + detail::JsonKindName(j));
  }
  const RefTarget wanted{RefTarget::Kind::Asset, &TypeOf<audio::AudioMixer>()};
  Result<Object*> found = ctx.ResolveReference(j["mixer"], wanted);
  if (!found) return Status::Fail(".mixer: " + found.message());
  auto* mixer = dynamic_cast<audio::AudioMixer*>(found.value());
  if (mixer == nullptr) return Status::Fail(".mixer: expected an AudioMixer");
  const std::string groupName = j["group"].get<std::string>();
  audio::AudioMixerGroup* group = mixer->FindGroup(groupName);
  if (group == nullptr) return Status::Fail(".group: the mixer has no group '" + groupName + "'");
  v = Ref<audio::AudioMixerGroup>(group);
  return Status::Ok();
}

void FieldTraits<Ref<audio::AudioMixerGroup>>::Write(const Ref<audio::AudioMixerGroup>& v, const ReadContext* ctx,
                                                     Json& out) {
  const audio::AudioMixerGroup* group = v.get();
  if (group == nullptr) {
    out = nullptr;
    return;
  }
  Json mixer;
  // Without a context the mixer member stays null, and only the group's name is written.
  if (ctx != nullptr) ctx->WriteReference(&group->audioMixer(), mixer);
  out = Json{{"mixer", std::move(mixer)}, {"group", group->name()}};
}

}  // namespace engine
