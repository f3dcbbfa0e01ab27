#include "runner/autopilot_path.h"

#include "engine/core/objects.h"

namespace wheelchair {

void RegisterAutopilotTypes() { engine::RegisterTypes<AutopilotWaypoint, AutopilotPath>(); }

}  // namespace wheelchair
