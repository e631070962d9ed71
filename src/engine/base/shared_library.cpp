/*
 * Wraps dlopen and dlsym so that a failure of either becomes an exception that names the library.
 */
#include "engine/base/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

// RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
// instead of a later call. RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
void* OpenLibrary(const char* name, std::string_view neededFor) {
  // Never closed: another thread may be inside the library until the process ends.
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    throw std::runtime_error(fmt::format(
        "{} need {}, which cannot be loaded ({}); scripts/packages.txt lists what to install",
        neededFor, name, dlerror()));
  }
  return library;
}

void* FindFunction(void* library, std::string_view libraryName, const char* name) {
  void* function = dlsym(library, name);
  if (!function) {
    throw std::runtime_error(fmt::format(
        "{} has no {}: it is not the version the game was built with", libraryName, name));
  }
  return function;
}

}  // namespace engine
