/*
 * Loads SDL2 at run time and keeps its functions in one table of pointers. The first call to Open
 * or Sdl does the loading, and the outcome is kept for the process. Open reports a failure as a
 * Status, while Sdl treats it as fatal.
 */
#include "engine/sdl/sdl_library.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/fatal.h"
#include "engine/core/shared_library.h"

namespace engine::sdl {
namespace {

constexpr const char* kSoname = "libSDL2-2.0.so.0";

struct Opened {
  Library library;
  std::string error;  // empty once every function was found
};

Opened OpenOnce() {
  Opened out;
  const Result<void*> opened = OpenSharedLibrary(kSoname, "SDL2");
  if (!opened) {
    out.error = opened.message();
    return out;
  }
  void* handle = opened.value();
// The first function not found is the one named in the error; the lookups after it still run.
#define ENGINE_SDL_RESOLVE(name)                                                                \
  out.library.name = reinterpret_cast<decltype(&::SDL_##name)>(dlsym(handle, "SDL_" #name));    \
  if (out.library.name == nullptr && out.error.empty()) out.error = std::string(kSoname) + " lacks SDL_" #name;
  ENGINE_SDL_FUNCTIONS(ENGINE_SDL_RESOLVE)
#undef ENGINE_SDL_RESOLVE
  return out;
}

// OpenOnce runs a single time, so a failed load is not tried again.
const Opened& Loaded() {
  static const Opened opened = OpenOnce();
  return opened;
}

}  // namespace

Status Open() {
  const Opened& opened = Loaded();
  return opened.error.empty() ? Status::Ok() : Status::Fail(opened.error);
}

const Library& Sdl() {
  const Opened& opened = Loaded();
  if (!opened.error.empty()) FatalError("SDL is needed but " + opened.error);
  return opened.library;
}

}  // namespace engine::sdl
