/*
 * Picks a locale from the environment and writes a date and time through ICU, with a medium date
 * and a short time. The clock reading is taken as universal time and formatted as such, so 09:30
 * stays 09:30 whatever its kind.
 */
#include "engine/text/date_format.h"

#include <fmt/format.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/text/icu_i18n_library.h"

namespace engine {
namespace {

/// The reading is formatted as universal time, so that no time zone moves it.
constexpr char16_t kNoZone[] = u"UTC";
constexpr std::string_view kPortableLocale = "en_US_POSIX";
constexpr double kMillisecondsPerSecond = 1000;

struct FormatCloser {
  void operator()(UDateFormat* format) const { icu_i18n::I18n().udat_close(format); }
};

}  // namespace

std::string DeviceTimeLocale() {
  // In the order of precedence that POSIX gives them; an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view full(value);
    // "de_DE.UTF-8" becomes "de_DE"; a name with neither mark is kept whole.
    const std::string_view locale = full.substr(0, full.find_first_of(".@"));
    // Ends the search, so LC_ALL=C gives the portable locale even when LANG names another.
    if (locale == "C" || locale == "POSIX") break;
    return std::string(locale);
  }
  return std::string(kPortableLocale);
}

std::string FormatGeneralDateTime(const DateTime& time, std::string_view locale) {
  const icu_i18n::Functions& icu = icu_i18n::I18n();
  UErrorCode status = U_ZERO_ERROR;
  // ICU wants a terminating zero, which a string_view does not promise.
  const std::string localeId(locale);
  const std::unique_ptr<UDateFormat, FormatCloser> format(
      icu.udat_open(UDAT_MEDIUM, UDAT_SHORT, localeId.c_str(), kNoZone, -1, nullptr, 0, &status));
  if (U_FAILURE(status)) {
    throw std::runtime_error(fmt::format("No date format for {}: {}", locale, u_errorName(status)));
  }
  const UDate instant =
      static_cast<double>(DateTime::FromTicks(time.Ticks(), DateTimeKind::Utc).ToUnixSeconds()) *
      kMillisecondsPerSecond;
  // A text longer than 64 units makes ICU report an overflow, which throws below.
  std::u16string text(64, u'\0');
  const int32_t length =
      icu.udat_format(format.get(), instant, text.data(), ssize(text), nullptr, &status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(fmt::format("A date could not be written: {}", u_errorName(status)));
  }
  std::string utf8;
  icu::UnicodeString(text.data(), length).toUTF8String(utf8);
  return utf8;
}

}  // namespace engine
