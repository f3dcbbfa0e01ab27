#pragma once
// A row of kinematic movers: every active rigid body on the object and its children makes the
// same back-and-forth trip, each starting `startElementInterval` seconds after the one before
// (startMovement), one after another (EndMovement), or each setting off when the one before has
// finished its outward leg (middleMovement).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/tween/ease.h"
#include "levelobjects/movers/get_axis_direction.h"
#include "levelobjects/movers/mover_legs.h"

namespace engine {
class Rigidbody;
}

struct RbToMoveSetup {
  engine::Ref<engine::Rigidbody> rb;
  bool setStartInterval = false;  // kept for the authoring data; nothing reads it

  static void Reflect(engine::TypeBuilder<RbToMoveSetup>& t);
};

class RbTavroMoveSequence : public engine::Behaviour {
 public:
  enum class TriggerMoveType { startMovement = 0, middleMovement = 1, EndMovement = 2 };

  GetAxisDirection direction = GetAxisDirection::Xpositive;
  bool localDirection = false;  // the axis turned by the inverse of the object's rotation
  bool bothDirections = false;
  bool invertStartPos = false;
  bool invertStartOrder = false;
  engine::Ease anim = engine::Ease::InOutSine;
  float moveDistance = 0.0f;  // metres
  float time = 0.0f;          // seconds per leg
  TriggerMoveType triggerNextMove = TriggerMoveType::startMovement;
  float movementInterval = 0.0f;       // seconds of wait at both ends of each trip
  float startSequenceInterval = 0.0f;  // seconds before anything starts
  float startElementInterval = 0.0f;   // seconds between element starts (startMovement)
  std::vector<RbToMoveSetup> rbList;   // rebuilt when the component is created
  float newDelay = 0.0f;               // the start delay of the next element, seconds

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<RbTavroMoveSequence>& t);

 private:
  engine::Routine StartSequence();
  engine::Routine StartElement(engine::Ref<engine::Rigidbody> body, LevelObjects::MoverLegs legs, float delay);
};
