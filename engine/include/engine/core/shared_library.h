#pragma once
// A shared library opened while the program runs, for code only some runs need (a window, fonts,
// devices): a run that never asks for it never pays for loading it.
#include <string_view>

#include "engine/core/result.h"

namespace engine {

// Opens `file` (a library's soname, found the system's way, or a path) with every symbol bound
// now. The handle stays open for the process: such libraries keep threads, callbacks and statics
// of their own. A failure says "<what> cannot be loaded (<the loader's reason>)".
Result<void*> OpenSharedLibrary(const char* file, std::string_view what);

}  // namespace engine
