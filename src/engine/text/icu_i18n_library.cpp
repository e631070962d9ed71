#include "engine/text/icu_i18n_library.h"

#include <unicode/uvernum.h>

#include "engine/base/shared_library.h"

namespace engine::icu_i18n {
namespace {

/// The version the program was compiled against, whose functions' names it expects.
constexpr const char* kLibraryName = "libicui18n.so." U_ICU_VERSION_SHORT;

// The name reaches this already expanded, with its version's suffix.
#define TAVRO_ICU_I18N_STRING(name) #name

Functions Load() {
  void* library = OpenLibrary(kLibraryName, "sorting and matching text");
  Functions functions;
#define TAVRO_ICU_I18N_FIND(name) \
  FindFunction(library, kLibraryName, TAVRO_ICU_I18N_STRING(name), functions.name);
  TAVRO_ICU_I18N_FUNCTIONS(TAVRO_ICU_I18N_FIND)
#undef TAVRO_ICU_I18N_FIND
  return functions;
}

}  // namespace

// Kept for the process's life rather than as a Global: it only points into a library that stays,
// and a worker thread may match text while the globals are torn down.
const Functions& I18n() {
  static const Functions functions = Load();
  return functions;
}

}  // namespace engine::icu_i18n
