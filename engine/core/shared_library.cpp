/*
 * Loads a shared library with dlopen, resolving every symbol at load time and keeping them
 * private, and reports failures as a readable Result.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <string>

namespace engine {

Result<void*> OpenSharedLibrary(const char* file, std::string_view what) {
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    return Result<void*>::Fail(std::string(what) + " cannot be loaded (" + (why != nullptr ? why : file) + ")");
  }
  return handle;
}

}  // namespace engine
