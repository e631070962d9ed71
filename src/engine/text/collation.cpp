/*
 * Compares UTF-8 texts with a Japanese ICU collator that a Global shares between calls and closes
 * when it goes.
 */
#include "engine/text/collation.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/global.h"
#include "engine/text/icu_i18n_library.h"

namespace engine {
namespace {

struct Collation {
  Collation() {
    UErrorCode status = U_ZERO_ERROR;
    collator = icu_i18n::I18n().ucol_open("ja", &status);
    // ICU's warnings, such as falling back to another locale's data, are not failures and pass
    // here.
    if (U_FAILURE(status)) {
      throw std::runtime_error(fmt::format("No collation data: {}", u_errorName(status)));
    }
  }
  ~Collation() { icu_i18n::I18n().ucol_close(collator); }
  Collation(const Collation&) = delete;
  Collation& operator=(const Collation&) = delete;

  UCollator* collator = nullptr;
};

}  // namespace

int CompareCulture(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  // The lengths are passed along, so neither text needs a terminating zero.
  return icu_i18n::I18n().ucol_strcollUTF8(Global<Collation>().collator, a.data(), ssize(a),
                                           b.data(), ssize(b), &status);
}

}  // namespace engine
