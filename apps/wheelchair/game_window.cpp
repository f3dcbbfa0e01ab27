/*
 * Loads the window module from the program's own folder, looks up its entry function and calls it
 * to open a window. The load runs on the first request, and its outcome, entry or error text, is
 * kept for the rest of the process, so a failed load is not tried again. Every failure reaches the
 * caller as the message of a Result.
 */
#include "game_window.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/core/shared_library.h"

namespace wheelchair {

namespace {

struct LoadedModule {
  OpenWindowFunction open = nullptr;
  std::string error;  // empty once the entry was found
};

LoadedModule LoadModule() {
  LoadedModule out;
  std::error_code ec;
  // The link names the running program itself, so the module is found whatever the working
  // directory is.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    out.error = "the program's own folder cannot be found (" + ec.message() + ")";
    return out;
  }
  const std::filesystem::path file = program.parent_path() / kWindowModuleFile;
  const engine::Result<void*> opened = engine::OpenSharedLibrary(file.c_str(), "the window module '" + file.string() + "'");
  if (!opened) {
    out.error = opened.message();
    return out;
  }
  // The handle is not closed: `open` points into the module's code, which must stay mapped.
  void* handle = opened.value();
  out.open = reinterpret_cast<OpenWindowFunction>(dlsym(handle, kWindowModuleEntry));
  if (out.open == nullptr) out.error = "the window module '" + file.string() + "' lacks " + kWindowModuleEntry;
  return out;
}

}  // namespace

WindowPlan WindowPlanFrom(const Arguments& args) {
  WindowPlan plan;
  plan.width = args.windowWidth;
  plan.height = args.windowHeight;
  plan.fullscreen = args.fullscreen;
  plan.screenshotFile = args.screenshotFile;
  plan.screenshotAt = args.screenshotAt;
  plan.exitAfterScreenshot = args.exitAfterScreenshot;
  plan.fixedFrameTime = args.fixedFrameTime;
  plan.frameSeconds = args.frameSeconds;
  return plan;
}

engine::Result<std::unique_ptr<GameWindow>> OpenGameWindow(GameSession& session, const WindowPlan& plan) {
  using R = engine::Result<std::unique_ptr<GameWindow>>;
  static const LoadedModule module = LoadModule();
  if (module.open == nullptr) return R::Fail(module.error);
  std::string error;
  // The module hands over a raw pointer; the unique_ptr owns it from here, and null means `error`
  // tells why.
  std::unique_ptr<GameWindow> window(module.open(session, plan, error));
  if (!window) return R::Fail(error);
  return R(std::move(window));
}

}  // namespace wheelchair
