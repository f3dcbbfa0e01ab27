/*
 * Owns the input devices, queues writes to their slots and applies them in Update. Writes enter by
 * control path through Press, Release and SetValue, or from a device through QueueSlot, and wait
 * in queue_ under a device id. Update takes them in order, and ApplySlot stores a changed value
 * and evaluates the actions that depend on it. Listeners may add or remove devices and assets in
 * the middle of this, so loops run over copies and devices are looked up again by id. Assets are
 * resolved again when a device comes or goes.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::input {

// Both results are views into path, so its text must outlive them. Neither part may be empty:
// "<>/a" and "<K>/" fail.
bool SplitControlPath(std::string_view path, std::string_view& kindName, std::string_view& controlPath) {
  if (path.size() < 4 || path.front() != '<') return false;
  const auto close = path.find('>');
  // The size test must come before path[close + 1], which would lie past the end when '>' is the
  // last character.
  if (close == std::string_view::npos || close < 2 || close + 2 > path.size() || path[close + 1] != '/') return false;
  kindName = path.substr(1, close - 1);
  controlPath = path.substr(close + 2);
  return !controlPath.empty();
}

InputSystem::InputSystem() = default;

InputSystem::~InputSystem() {
  // Assets kept elsewhere (the game's shared action set) outlive the system: they go quiet.
  const auto assets = assets_;
  // The loop runs over a copy, so a change to assets_ during Attach cannot invalidate it.
  for (const auto& asset : assets) asset->Attach(nullptr);
  assets_.clear();
  onDeviceChange.Clear();
}

InputDevice& InputSystem::AddDevice(DeviceKind kind, std::string name) {
  if (name.empty()) name = DeviceKindName(kind);
  // Ids only count up and are not reused, so a write queued for a removed device cannot reach a
  // later one.
  devices_.push_back(std::make_unique<InputDevice>(*this, kind, std::move(name), nextDeviceId_++));
  InputDevice& device = *devices_.back();
  deviceViews_.push_back(&device);
  // Resolving comes before the event, so listeners find the assets already resolved against the
  // new device.
  ResolveAssets();
  onDeviceChange.Invoke(device, InputDeviceChange::Added);
  return device;
}

void InputSystem::RemoveDevice(InputDevice& device) {
  // Only the address is compared, so a device that is not in the list is ignored without being
  // read.
  if (std::find(deviceViews_.begin(), deviceViews_.end(), &device) == deviceViews_.end()) return;
  // Listeners run while the device is still listed and readable.
  onDeviceChange.Invoke(device, InputDeviceChange::Removed);
  // A listener may have removed it already.
  const auto it = std::find_if(devices_.begin(), devices_.end(), [&](const auto& d) { return d.get() == &device; });
  if (it == devices_.end()) return;
  // Keeps the device alive until the function returns, past the clean-up and the resolving of
  // assets.
  const std::unique_ptr<InputDevice> owned = std::move(*it);
  // ApplySlot compares this count to notice a removal made by a listener it has run.
  ++removals_;
  devices_.erase(it);
  std::erase(deviceViews_, owned.get());
  const int id = owned->deviceId();
  std::erase_if(queue_, [&](const QueuedWrite& w) { return w.deviceId == id; });
  std::erase_if(accumulated_, [&](const auto& a) { return a.first == id; });
  ResolveAssets();
}

void InputSystem::AddVirtualDevices() {
  for (DeviceKind kind : {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Gamepad, DeviceKind::Touchscreen}) {
    if (FirstOf(kind) != nullptr) continue;  // a real device of the kind takes the virtual writes
    AddDevice(kind, std::string("Virtual") + DeviceKindName(kind));
  }
}

std::vector<InputDevice*> InputSystem::DevicesOf(DeviceKind kind) const {
  std::vector<InputDevice*> out;
  for (InputDevice* d : deviceViews_) {
    if (d->kind() == kind) out.push_back(d);
  }
  return out;
}

// The device added first wins, and it is also the one that writes by path reach.
InputDevice* InputSystem::FirstOf(DeviceKind kind) const {
  for (InputDevice* d : deviceViews_) {
    if (d->kind() == kind) return d;
  }
  return nullptr;
}

InputDevice* InputSystem::FindDevice(int deviceId) const {
  for (InputDevice* d : deviceViews_) {
    if (d->deviceId() == deviceId) return d;
  }
  return nullptr;
}

Result<std::shared_ptr<InputActionAsset>> InputSystem::LoadAsset(std::string_view json, std::string_view sourceName) {
  Result<std::shared_ptr<InputActionAsset>> asset = InputActionAsset::FromJson(json, sourceName);
  if (asset) AddAsset(asset.value());
  return asset;
}

void InputSystem::AddAsset(const std::shared_ptr<InputActionAsset>& asset) {
  if (!asset || std::find(assets_.begin(), assets_.end(), asset) != assets_.end()) return;
  // An asset is attached to one system at a time, so it leaves the former one before it joins this
  // one.
  if (asset->system() != nullptr && asset->system() != this) asset->system()->RemoveAsset(*asset);
  assets_.push_back(asset);
  asset->Attach(this);
}

void InputSystem::RemoveAsset(InputActionAsset& asset) {
  const auto it = std::find_if(assets_.begin(), assets_.end(), [&](const auto& a) { return a.get() == &asset; });
  if (it == assets_.end()) return;
  const std::shared_ptr<InputActionAsset> keep = *it;  // alive until detached
  assets_.erase(it);
  keep->Attach(nullptr);
}

void InputSystem::ResolveAssets() {
  // The copy keeps the loop valid and the assets alive if assets_ changes while one resolves.
  const auto assets = assets_;
  for (const auto& asset : assets) asset->Resolve();
}

void InputSystem::QueueSlot(InputDevice& device, int slot, float value) {
  queue_.push_back(QueuedWrite{device.deviceId(), slot, value});
  // The pending slot holds the last value queued, which a half axis needs on release. Accumulating
  // slots are left out, as their writes add up within a frame.
  if (!device.layout().SlotAccumulates(slot)) device.SetPendingSlot(slot, value);
}

void InputSystem::Update() {
  ++updateCount_;
  // Must come before the writes are applied, or WasPressedThisFrame would compare the new state
  // with itself.
  for (InputDevice* device : deviceViews_) device->KeepPreviousSample();
  // Writes queued from inside a listener below belong to the next frame. The two queues trade
  // places, so neither gives its storage up.
  std::vector<QueuedWrite>& writes = applying_;
  writes.clear();
  writes.swap(queue_);
  accumulated_.clear();
  for (const QueuedWrite& w : writes) {
    // A listener run for an earlier write may have removed the device, so the id is looked up for
    // each write.
    InputDevice* device = FindDevice(w.deviceId);
    if (device == nullptr) continue;
    float value = w.value;
    // The first write of a frame replaces the old amount and later ones add to it: with 9 left
    // from the last frame, writes of 2 and 3 give 2 and then 5.
    if (device->layout().SlotAccumulates(w.slot)) {
      const std::pair<int, int> key{w.deviceId, w.slot};
      if (std::find(accumulated_.begin(), accumulated_.end(), key) != accumulated_.end()) {
        value += device->ReadSlot(w.slot);
      } else {
        accumulated_.push_back(key);
      }
    }
    ApplySlot(*device, w.slot, value);
  }
  // Per-frame amounts that got nothing this frame fall back to zero.
  std::vector<int>& ids = deviceIds_;
  ids.clear();
  // Ids are collected first because the zero writes below run listeners, which may change
  // deviceViews_.
  for (const InputDevice* device : deviceViews_) ids.push_back(device->deviceId());
  for (int id : ids) {
    InputDevice* device = FindDevice(id);
    if (device == nullptr) continue;
    // Not written since every amount was 0: they still are.
    if (device->accumulatingZeroAt_ == device->stateWrites()) continue;
    const std::vector<int>& slots = device->layout().accumulatingSlots();
    for (const int slot : slots) {
      if (device->ReadSlot(slot) == 0.0f) continue;
      const std::pair<int, int> key{device->deviceId(), slot};
      // A slot listed in accumulated_ was written this frame and keeps its amount until the next
      // Update.
      if (std::find(accumulated_.begin(), accumulated_.end(), key) == accumulated_.end()) ApplySlot(*device, slot, 0.0f);
      if (FindDevice(id) == nullptr) break;
    }
    // The pointer may be stale after the break above, so it is fetched again before use.
    device = FindDevice(id);
    if (device != nullptr &&
        std::all_of(slots.begin(), slots.end(), [device](int slot) { return device->ReadSlot(slot) == 0.0f; })) {
      device->accumulatingZeroAt_ = device->stateWrites();
    }
  }
}

void InputSystem::ApplySlot(InputDevice& device, int slot, float value) {
  // An unchanged value evaluates no action, so repeated writes of a held key have no effect.
  if (device.ReadSlot(slot) == value) return;
  device.SetSlot(slot, value);
  // The id is saved now because the device cannot be read once a listener has removed it.
  const int id = device.deviceId();
  const std::uint64_t removals = removals_;
  // Over the assets there now, kept alive while their listeners run.
  std::vector<std::shared_ptr<InputActionAsset>>& assets = applyingAssets_;
  assets.assign(assets_.begin(), assets_.end());
  // Called at both exits, so that the scratch list does not keep removed assets alive until the
  // next change.
  const auto release = [&assets] { assets.clear(); };
  for (const auto& asset : assets) {
    for (InputActionMap* map : asset->actionMaps()) {
      if (!map->enabled()) continue;
      for (InputAction* action : map->actions()) {
        // A listener may have removed the device; stop feeding it.
        if (removals_ != removals && FindDevice(id) == nullptr) {
          release();
          return;
        }
        // The map is tested again because the listener of an earlier action may have disabled it.
        if (map->enabled() && action->DependsOn(&device, slot)) action->Evaluate(&device, slot);
      }
    }
  }
  release();
}

// Tries a small ring of recently resolved paths before parsing in full. An entry keeps the device
// kind and not a pointer, so it stays valid as devices come and go; the control index holds
// because the layout depends on the kind alone.
bool InputSystem::ResolvePath(std::string_view path, InputDevice*& device, int& control) {
  for (const KnownPath& known : knownPaths_) {
    if (known.size == 0 || std::string_view(known.text.data(), known.size) != path) continue;
    device = FirstOf(known.kind);
    if (device == nullptr) break;  // the full path below reports it
    control = known.control;
    return true;
  }
  std::string_view kindName;
  std::string_view controlPath;
  if (!SplitControlPath(path, kindName, controlPath)) {
    ReportError("Input: \"" + std::string(path) + "\" is not a control path like \"<Keyboard>/w\"");
    return false;
  }
  const auto kind = DeviceKindFromName(kindName);
  if (!kind) {
    ReportError("Input: unknown device kind in \"" + std::string(path) + "\"");
    return false;
  }
  device = FirstOf(*kind);
  if (device == nullptr) {
    ReportError("Input: no " + std::string(DeviceKindName(*kind)) + " is connected for \"" + std::string(path) + "\"");
    return false;
  }
  control = device->layout().FindControl(controlPath);
  if (control < 0) {
    ReportError("Input: \"" + std::string(path) + "\" names no control of " + DeviceKindName(*kind));
    return false;
  }
  KnownPath& known = knownPaths_[nextKnownPath_];
  // Paths too long for an entry are parsed anew on each call. Others overwrite the oldest entry,
  // wrapping round at the end of the ring.
  if (path.size() <= known.text.size()) {
    std::copy(path.begin(), path.end(), known.text.begin());
    known.size = path.size();
    known.kind = *kind;
    known.control = control;
    nextKnownPath_ = (nextKnownPath_ + 1) % knownPaths_.size();
  }
  return true;
}

bool InputSystem::Press(std::string_view path) { return SetValue(path, 1.0f); }
bool InputSystem::Release(std::string_view path) { return SetValue(path, 0.0f); }

// True means the value was accepted; reads show it after the next Update.
bool InputSystem::SetValue(std::string_view path, float value) {
  InputDevice* device = nullptr;
  int control = -1;
  if (!ResolvePath(path, device, control)) return false;
  if (!device->QueueValue(control, value)) {
    ReportError("Input: \"" + std::string(path) + "\" takes a two-axis value");
    return false;
  }
  return true;
}

bool InputSystem::SetValue(std::string_view path, Vector2 value) {
  InputDevice* device = nullptr;
  int control = -1;
  if (!ResolvePath(path, device, control)) return false;
  if (!device->QueueValue(control, value)) {
    ReportError("Input: \"" + std::string(path) + "\" takes one value, not two");
    return false;
  }
  return true;
}

void InputSystem::ReportError(std::string_view text) const {
  if (errorHandler_) {
    errorHandler_(text);
    return;
  }
  LogError(text);
}

}  // namespace engine::input
