/*
 * Keeps the enabled virtual cameras and rig drivers, picks the live camera and updates the drivers
 * in the CameraRig phase of each frame. Drivers ask LiveCamera which shot to follow, so the choice
 * is made afresh on each call and needs no notice when a priority changes.
 */
#include "camera_rig_service.h"

#include <algorithm>

#include "engine/camera/camera_rig_driver.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"

namespace engine {

CameraRigService::CameraRigService(Runtime& runtime) : runtime_(runtime) {
  callback_ = runtime_.AddPhaseCallback(FramePhase::CameraRig, [this] { UpdateDrivers(); });
}

// The callback captures this, so it must not outlive the service.
CameraRigService::~CameraRigService() { runtime_.RemovePhaseCallback(callback_); }

CameraRigService& CameraRigService::Current() { return Runtime::Get().Service<CameraRigService>(); }

std::uint64_t CameraRigService::Enable(VirtualCamera& camera) {
  // Removes an earlier entry, so enabling twice leaves one entry with a new, higher serial.
  Disable(camera);
  cameras_.emplace_back(&camera);
  return nextSerial_++;
}

void CameraRigService::Disable(VirtualCamera& camera) {
  // Entries whose object is gone are swept out as well.
  std::erase_if(cameras_, [&camera](const Ref<VirtualCamera>& c) { return c.get() == &camera || c.get() == nullptr; });
}

void CameraRigService::Enable(CameraRigDriver& driver) {
  Disable(driver);
  drivers_.emplace_back(&driver);
}

void CameraRigService::Disable(CameraRigDriver& driver) {
  std::erase_if(drivers_, [&driver](const Ref<CameraRigDriver>& d) { return d.get() == &driver || d.get() == nullptr; });
}

VirtualCamera* CameraRigService::LiveCamera() const {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : cameras_) {
    VirtualCamera* c = ref.get();
    if (c == nullptr) continue;
    if (best == nullptr || c->priority > best->priority ||
        (c->priority == best->priority && c->activationSerial() > best->activationSerial())) {
      best = c;
    }
  }
  return best;
}

bool CameraRigService::IsLive(const VirtualCamera& camera) const {
  return std::any_of(drivers_.begin(), drivers_.end(),
                     [&camera](const Ref<CameraRigDriver>& d) { return d.get() != nullptr && d->IsLive(camera); });
}

void CameraRigService::UpdateDrivers() {
  // Snapshot: a driver's update may enable or disable cameras and drivers. Kept between frames
  // so a frame allocates nothing.
  std::vector<Ref<CameraRigDriver>>& drivers = updating_;
  drivers.assign(drivers_.begin(), drivers_.end());
  for (const Ref<CameraRigDriver>& ref : drivers) {
    CameraRigDriver* driver = ref.get();
    // Checked at each driver's turn, so one disabled by an earlier driver is skipped; one enabled
    // meanwhile waits for the next pass.
    if (driver == nullptr || !driver->isActiveAndEnabled() || driver->updateMethod != RigUpdateMethod::LateUpdate) {
      continue;
    }
    driver->UpdateRig(Time::deltaTime());
  }
  // Drops the references but keeps the capacity.
  drivers.clear();
}

}  // namespace engine
