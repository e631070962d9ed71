// Shared libraries that the program loads when a feature first needs them. Linked with the program,
// a library and what it pulls in are loaded and relocated before main and kept resident, whether
// the session uses them or not.
#pragma once

#include <string_view>

namespace engine {

/// Opens the shared library of this name for the rest of the process, or throws saying that what
/// `neededFor` names needs it, why it cannot be loaded and where the list of what to install is.
void* OpenLibrary(const char* name, std::string_view neededFor);

/// The address of the function `name` in `library`, the one opened as `libraryName`. Throws when
/// it has none, which means that it is not the version the game was built with.
void* FindFunction(void* library, std::string_view libraryName, const char* name);

/// Points `function` at the function `name` of `library`, as FindFunction does.
template <class Function>
void FindFunction(void* library, std::string_view libraryName, const char* name,
                  Function& function) {
  function = reinterpret_cast<Function>(FindFunction(library, libraryName, name));
}

}  // namespace engine
