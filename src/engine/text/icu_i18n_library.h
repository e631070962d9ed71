// ICU's collation, date formats and regular expressions, loaded when text is first sorted, matched
// or a date written in a locale's form. The title does none of these, and the library, linked with
// the program, kept a megabyte resident from the start.
#pragma once

#include <unicode/ucol.h>
#include <unicode/udat.h>
#include <unicode/uregex.h>

#include "engine/base/shared_library.h"

namespace engine::icu_i18n {

/// Each function that the engine calls. ICU's headers give each name its version's suffix, as
/// the library's own functions have.
#define TAVRO_ICU_I18N_FUNCTIONS(X) \
  X(ucol_close)                     \
  X(ucol_open)                      \
  X(ucol_strcollUTF8)               \
  X(udat_close)                     \
  X(udat_format)                    \
  X(udat_open)                      \
  X(uregex_clone)                   \
  X(uregex_close)                   \
  X(uregex_end)                     \
  X(uregex_findNext)                \
  X(uregex_groupCount)              \
  X(uregex_groupNumberFromName)     \
  X(uregex_open)                    \
  X(uregex_setUText)                \
  X(uregex_start)

TAVRO_LIBRARY_FUNCTIONS(TAVRO_ICU_I18N_FUNCTIONS, I18n);

}  // namespace engine::icu_i18n
