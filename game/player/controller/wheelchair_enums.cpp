/*
 * Ties each driving-mode enumerator to the text name that content uses for it.
 */
#include "player/controller/wheelchair_enums.h"

#include "engine/core/enum_names.h"

// An enumerator added to the header needs a pair here too, or it has no registered name. The value
// comes from the enumerator, not from its place in the list: FrontAndRear is 0 because the header
// says so.
void RegisterWheelchairEnums() {
  engine::RegisterEnum<AccelerationMode>("AccelerationMode", {{"allWheels", AccelerationMode::allWheels},
                                                              {"frontWheels", AccelerationMode::frontWheels},
                                                              {"backWheels", AccelerationMode::backWheels}});
  engine::RegisterEnum<BrakeType>("BrakeType", {{"FrontAndRear", BrakeType::FrontAndRear},
                                                {"FrontOnly", BrakeType::FrontOnly},
                                                {"RearOnly", BrakeType::RearOnly}});
  engine::RegisterEnum<SkidMoveMode>("SkidMoveMode", {{"AddForce", SkidMoveMode::AddForce},
                                                      {"MovePosition", SkidMoveMode::MovePosition},
                                                      {"Velocity", SkidMoveMode::Velocity}});
  engine::RegisterEnum<ESteerType>("ESteerType", {{"Old", ESteerType::Old}, {"New", ESteerType::New}});
}
