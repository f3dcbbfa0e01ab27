/*
 * Turns the authored axis directions into unit vectors and publishes their names for content. The
 * switch and the name table are separate lists, so a direction added to the enum needs an entry in
 * both.
 */
#include "levelobjects/movers/get_axis_direction.h"

#include "engine/core/enum_names.h"

engine::Vector3 AxisVector(GetAxisDirection direction) {
  switch (direction) {
    case GetAxisDirection::Xpositive: return {1.0f, 0.0f, 0.0f};
    case GetAxisDirection::Xnegative: return {-1.0f, 0.0f, 0.0f};
    case GetAxisDirection::Ypositive: return {0.0f, 1.0f, 0.0f};
    case GetAxisDirection::Ynegative: return {0.0f, -1.0f, 0.0f};
    case GetAxisDirection::Zpositive: return {0.0f, 0.0f, 1.0f};
    case GetAxisDirection::Znegative: return {0.0f, 0.0f, -1.0f};
  }
  // Reached only by a value outside the enum, such as a 6 cast to it. Multiplied by a distance it
  // gives no offset, so a mover's planned end points all fall on the body's own position.
  return engine::Vector3::zero();
}

void RegisterAxisDirectionEnum() {
  engine::RegisterEnum<GetAxisDirection>("GetAxisDirection", {{"Xpositive", GetAxisDirection::Xpositive},
                                                              {"Xnegative", GetAxisDirection::Xnegative},
                                                              {"Ypositive", GetAxisDirection::Ypositive},
                                                              {"Ynegative", GetAxisDirection::Ynegative},
                                                              {"Zpositive", GetAxisDirection::Zpositive},
                                                              {"Znegative", GetAxisDirection::Znegative}});
}
