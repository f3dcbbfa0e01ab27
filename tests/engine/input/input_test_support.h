/*
 * Builds action-asset JSON by joining strings from the inside out: the action and binding helpers
 * each write one object, Join sets commas between them, and Map and Asset wrap the result. Nothing
 * is escaped, so a quote or backslash in an argument changes the JSON itself. InputFixture loads
 * such text into a system that already has its virtual devices, and gathers the errors it reports.
 */
#pragma once
// A small asset and a system with one device of each kind, for the input tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input_system.h"

namespace input_test {

// A compact way to write assets: one action line per action, bindings as JSON objects.
inline std::string Action(const std::string& name, const std::string& type, const std::string& expected = "",
                          const std::string& processors = "", bool initialStateCheck = false) {
  return R"({"name":")" + name + R"(","type":")" + type + R"(","id":"","expectedControlType":")" + expected +
         R"(","processors":")" + processors + R"(","interactions":"","initialStateCheck":)" +
         (initialStateCheck ? "true" : "false") + "}";
}
inline std::string Single(const std::string& action, const std::string& path, const std::string& groups = "") {
  return R"({"name":"","path":")" + path + R"(","action":")" + action + R"(","groups":")" + groups +
         R"(","isComposite":false,"isPartOfComposite":false})";
}
// For a composite the path holds its kind, such as "2DVector" or "2DVector(mode=7)", not a
// control.
inline std::string Composite(const std::string& action, const std::string& name, const std::string& path) {
  return R"({"name":")" + name + R"(","path":")" + path + R"(","action":")" + action +
         R"(","isComposite":true,"isPartOfComposite":false})";
}
inline std::string Part(const std::string& action, const std::string& name, const std::string& path) {
  return R"({"name":")" + name + R"(","path":")" + path + R"(","action":")" + action +
         R"(","isComposite":false,"isPartOfComposite":true})";
}
inline std::string Join(std::initializer_list<std::string> items) {
  std::string out;
  // The comma depends on the text so far: "a" and "b" give "a,b". An empty first item adds no
  // comma, but an empty later one leaves a trailing comma, which is not valid JSON.
  for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}
inline std::string Map(const std::string& name, const std::string& actions, const std::string& bindings) {
  return R"({"name":")" + name + R"(","id":"","actions":[)" + actions + R"(],"bindings":[)" + bindings + "]}";
}
inline std::string Asset(std::initializer_list<std::string> maps) {
  return R"({"name":"Test","version":1,"maps":[)" + Join(maps) + R"(],"controlSchemes":[]})";
}

// A system with the four virtual devices and a collector for its error reports.
class InputFixture : public ::testing::Test {
 protected:
  InputFixture() {
    // Set before the devices are added, so errors from that step are collected too. Each text is
    // copied into a string, since a view does not keep its characters alive.
    input.set_errorHandler([this](std::string_view text) { errors.emplace_back(text); });
    input.AddVirtualDevices();
  }
  std::shared_ptr<engine::input::InputActionAsset> Load(const std::string& json) {
    auto asset = input.LoadAsset(json, "test.inputactions.json").value();
    asset->Enable();
    return asset;
  }

  engine::input::InputSystem input;
  std::vector<std::string> errors;
};

}  // namespace input_test
