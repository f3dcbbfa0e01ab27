/*
 * Keeps the registered screen manager as a plain component reference and casts it to
 * IScreenManager on each request, so a component that does not implement the interface reads back
 * as null.
 */
#include "core/manager/i_screen_manager.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"

namespace GameManager {

namespace {
engine::Ref<engine::Behaviour> g_registered;
const bool g_reset = engine::RegisterStaticReset([] { g_registered.Reset(); });
}  // namespace

IScreenManager* IScreenManager::RegisteredInstance() { return dynamic_cast<IScreenManager*>(g_registered.get()); }

engine::Behaviour* IScreenManager::RegisteredInstanceComponent() { return g_registered.get(); }

void IScreenManager::RegisterInstance(engine::Behaviour& screenManager) {
  (void)g_reset;
  g_registered = &screenManager;
}

}  // namespace GameManager
