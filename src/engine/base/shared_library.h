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

/// `struct Functions`: a pointer to each function of a library that `LIST` names, under its
/// header's name (`LIST(X)` calls `X(name)` for each function), and `accessor`, which loads the
/// library and looks its functions up on its first call, from any thread. It throws, naming what
/// is missing, when the library cannot be loaded; a later call tries again. What it gives is kept
/// for the process's life rather than as a Global, which would be torn down at shut-down while
/// another thread may still call through it; it only points into a library that stays.
#define TAVRO_LIBRARY_FUNCTIONS(LIST, accessor) \
  struct Functions {                            \
    LIST(TAVRO_LIBRARY_POINTER)                 \
  };                                            \
  const Functions& accessor()
#define TAVRO_LIBRARY_POINTER(name) decltype(&::name) name = nullptr;

/// The `Functions` of `LIST`, looked up in the library `libraryName`, which OpenLibrary opens for
/// what `neededFor` names. A name is looked up as its header's macros spell it, as ICU's, which
/// carry their version, need.
#define TAVRO_LOAD_LIBRARY_FUNCTIONS(LIST, libraryName, neededFor)                 \
  ([] {                                                                            \
    const char* const tavroLibraryName = (libraryName);                            \
    void* const tavroLibrary = ::engine::OpenLibrary(tavroLibraryName, neededFor); \
    Functions tavroFunctions;                                                      \
    LIST(TAVRO_LIBRARY_FIND)                                                       \
    return tavroFunctions;                                                         \
  }())
// The name reaches TAVRO_LIBRARY_STRING already expanded.
#define TAVRO_LIBRARY_FIND(name)                                                     \
  ::engine::FindFunction(tavroLibrary, tavroLibraryName, TAVRO_LIBRARY_STRING(name), \
                         tavroFunctions.name);
#define TAVRO_LIBRARY_STRING(name) #name
