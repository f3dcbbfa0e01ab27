#pragma once
// The wheels' friction by ground surface. Every frame a ray from this component straight down
// finds the ground's tag; the friction of the first setup with that tag (else the default) is
// chosen, steep ground swaps in the high-slope friction, and the choice is written to the four
// wheels only when it differs from the last one written. Ground tagged "SpeedLimited" can cap
// the chair's speed, and ground whose setup asks for it makes the chair skid sideways along
// the camera (in the physics step).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "player/friction/wc_fricction_setup.h"
#include "player/presets/wheel_chair_data_preset.h"
#include "player/presets/wheel_friction_data.h"

class BasePlayerRef;
class BaseWheelchairController;

class BaseWcFrictionData : public engine::Behaviour {
 public:
  engine::Ref<WheelFrictionData> defaultFriction;
  engine::Ref<WheelFrictionData> currentFrictionData;
  float slope = 45.0f;  // degrees; above it the high-slope friction may take over
  engine::Ref<WheelFrictionData> hightSlopesFricction;
  bool drawGizmos = false;
  float detectGroundDistance = 1.0f;  // metres
  std::string getCurrentGroundTag;
  bool limitSpeed = false;
  float maxSpeedLimit = 0.0f;  // m/s
  WcFricctionSetup noFricction;
  WcFricctionSetup lowFricction;
  WcFricctionSetup hightFricction;
  std::vector<WcFricctionSetup> frictionDatas;
  engine::Ref<BasePlayerRef> player;
  engine::Ref<WheelFrictionData> lastAppliedData;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  virtual std::string GetGroundTag();
  virtual WheelFrictionData* GetDataWithTag(const std::string& tag) const;
  virtual const WcFricctionSetup* GetWcFricctionSetup(const WheelFrictionData* data) const;

  // Takes over the preset's friction assets and slope, refills the setups with its data and
  // sets the wheels' suspension springs (rear and front).
  void ApplyPreset(const WheelChairDataPreset* preset);

  static void Reflect(engine::TypeBuilder<BaseWcFrictionData>& t);

 private:
  // The controller while the player still has one; reports its loss once.
  BaseWheelchairController* LiveController();

  bool hasParts_ = false;
  bool lostReported_ = false;
};

// The shipped player's friction component.
class WcFricctionDataTenLevels : public BaseWcFrictionData {
 public:
  static void Reflect(engine::TypeBuilder<WcFricctionDataTenLevels>& t);
};

// The generic friction component.
class DefaultWcFrictionData : public BaseWcFrictionData {
 public:
  static void Reflect(engine::TypeBuilder<DefaultWcFrictionData>& t);
};
