#pragma once
// The rig of one runtime: the enabled virtual cameras in the order they were enabled, and the
// drivers that move cameras in the camera-rig phase of every frame.
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace engine {

class CameraRigDriver;
class VirtualCamera;

class CameraRigService final : public RuntimeService {
 public:
  explicit CameraRigService(Runtime& runtime);
  ~CameraRigService() override;
  CameraRigService(const CameraRigService&) = delete;
  CameraRigService& operator=(const CameraRigService&) = delete;

  static CameraRigService& Current();

  // Returns the camera's activation serial.
  std::uint64_t Enable(VirtualCamera& camera);
  void Disable(VirtualCamera& camera);
  void Enable(CameraRigDriver& driver);
  void Disable(CameraRigDriver& driver);

  // The enabled camera with the highest priority, the most recently enabled on a tie; null
  // when none is enabled.
  VirtualCamera* LiveCamera() const;
  // Whether any driver follows `camera` now.
  bool IsLive(const VirtualCamera& camera) const;

  // Something draws this runtime's pictures (Camera::WantDrawnShots): from then on every
  // placement works out the drawn shot too. One way only: a shot left out for a while would
  // damp from a stale point.
  void WantDrawnShots() { drawnShotsWanted_ = true; }
  bool drawnShotsWanted() const { return drawnShotsWanted_; }

 private:
  void UpdateDrivers();

  Runtime& runtime_;
  int callback_ = 0;
  std::uint64_t nextSerial_ = 1;
  bool drawnShotsWanted_ = false;
  std::vector<Ref<VirtualCamera>> cameras_;
  std::vector<Ref<CameraRigDriver>> drivers_;
  std::vector<Ref<CameraRigDriver>> updating_;  // UpdateDrivers' snapshot
};

}  // namespace engine
