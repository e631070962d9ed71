#include "engine/text/collation.h"

#include <fmt/format.h>
#include <unicode/coll.h>

#include <memory>
#include <stdexcept>

#include "engine/base/global.h"

namespace engine {
namespace {

struct Collation {
  Collation() {
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(icu::Locale::getJapanese(), status));
    if (U_FAILURE(status)) {
      throw std::runtime_error(fmt::format("No collation data: {}", u_errorName(status)));
    }
  }

  std::unique_ptr<icu::Collator> collator;
};

}  // namespace

int CompareCulture(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  return Global<Collation>().collator->compareUTF8(a, b, status);
}

}  // namespace engine
