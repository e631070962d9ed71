#include "engine/text/icu_i18n_library.h"

#include <unicode/uvernum.h>

namespace engine::icu_i18n {
namespace {

/// The version the program was compiled against, whose functions' names it expects.
constexpr const char* kLibraryName = "libicui18n.so." U_ICU_VERSION_SHORT;

}  // namespace

const Functions& I18n() {
  static const Functions functions = TAVRO_LOAD_LIBRARY_FUNCTIONS(
      TAVRO_ICU_I18N_FUNCTIONS, kLibraryName, "sorting and matching text");
  return functions;
}

}  // namespace engine::icu_i18n
