#pragma once
// A runtime with the four virtual devices and the source tree's content folder.
#include <string>

#include "engine/input/input_service.h"
#include "input/InputContent.h"
#include "input/InputGetKeys.h"
#include "runtime_fixture.h"

class InputGameTest : public testing_support::RuntimeTest {
 protected:
  InputGameTest() {
    InputContent::SetContentFolder(WHEELCHAIR_SOURCE_CONTENT_DIR);
    input().AddVirtualDevices();
  }
  engine::input::InputSystem& input() { return engine::input::InputOf(runtime()); }
  EntradasGlobais& Set() {
    if (!InputGetKeys::Maps) InputGetKeys::CreateOrReEnable();
    return *InputGetKeys::Maps;
  }
  engine::input::InputAction& A(const std::string& fullName) { return *Set().asset->RequireAction(fullName).value(); }
  // Names of the enabled maps, in asset order.
  std::string EnabledMaps() {
    std::string out;
    for (engine::input::InputActionMap* map : Set().asset->actionMaps()) {
      if (map->enabled()) out += (out.empty() ? "" : " ") + map->name();
    }
    return out;
  }
};
