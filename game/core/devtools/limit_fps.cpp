/*
 * Start and Update both lead to SetLimit, so a targetFPS changed while running takes effect at the
 * next Update.
 */
#include "core/devtools/limit_fps.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

void LimitFPS::Start() {
  lastLimit = targetFPS;
  SetLimit();
}

void LimitFPS::Update() { SetLimit(); }

void LimitFPS::SetLimit() {
  // Read before the new limit is set, so the log shows what was in force: 120 here, then 60 below,
  // after another component asked for 120.
  engine::Log(engine::Format("<color=orange>Current Limit = {0} FPS</color>", engine::Application::targetFrameRate()));
  engine::Application::SetTargetFrameRate(targetFPS);
  lastLimit = targetFPS;
  engine::Log(engine::Format("<color=green>New Limit = {0} FPS</color>", targetFPS));
}

void LimitFPS::Reflect(engine::TypeBuilder<LimitFPS>& t) {
  t.Base<engine::Behaviour>();
  t.Field("targetFPS", &LimitFPS::targetFPS);
  t.Field("lastLimit", &LimitFPS::lastLimit);
  t.Operation("SetLimit", &LimitFPS::SetLimit);
}
