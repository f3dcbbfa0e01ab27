/*
 * Registers the autopilot's gate, waypoint and path types, and gives the waypoint and the path the
 * names content uses for their fields; AutopilotGate has its own Reflect, declared in its header.
 */
#include "runner/autopilot_path.h"

#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "runner/autopilot_gate.h"

namespace wheelchair {

void RegisterAutopilotTypes() { engine::RegisterTypes<AutopilotGate, AutopilotWaypoint, AutopilotPath>(); }

void AutopilotWaypoint::Reflect(engine::TypeBuilder<AutopilotWaypoint>& t) {
  t.Field("position", &AutopilotWaypoint::position);
  t.Field("speed", &AutopilotWaypoint::speed);
  t.Field("jump", &AutopilotWaypoint::jump);
  t.Field("gate", &AutopilotWaypoint::gate);
}

void AutopilotPath::Reflect(engine::TypeBuilder<AutopilotPath>& t) {
  t.Field("waypoints", &AutopilotPath::waypoints);
}

}  // namespace wheelchair
