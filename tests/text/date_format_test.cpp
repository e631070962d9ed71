/*
 * Checks how a date and time is written for a locale, and how the device's locale is read from the
 * environment.
 */
#include "engine/text/date_format.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::DateTime;

// Each locale writes the same reading in its own order, separators and clock.
TEST(DateFormatTest, AReadingIsWrittenInEachLocalesGeneralForm) {
  const DateTime afternoon(2027, 1, 2, 15, 6, 7, engine::DateTimeKind::Local);
  // The space before PM in en_US is U+202F, a narrow no-break one; an ordinary space would not
  // match.
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP", "2027/01/02 15:06:07"},
      {"en_US", "1/2/27, 3:06:07\u202fPM"},
      {"en_GB", "02/01/2027, 15:06:07"},
      {"de_DE", "02.01.27, 15:06:07"},
  };
  for (const auto& [locale, written] : cases) {
    EXPECT_EQ(engine::FormatGeneralDateTime(afternoon, locale), written) << locale;
  }
  EXPECT_EQ(engine::FormatGeneralDateTime(DateTime(2027, 1, 2, 15, 6, 7), "ja_JP"),
            "2027/01/02 15:06:07")
      << "an unmarked reading is written as it is";
}

TEST(DateFormatTest, TheDevicesLocaleIsItsTimeSettingWithoutTheEncoding) {
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
  for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(name);
    // Copied, as a later setenv may overwrite what getenv points to; an empty optional marks a
    // variable that was not set.
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  const auto locale = [](const char* all, const char* time, const char* lang) {
    for (const auto& [name, value] :
         {std::pair{"LC_ALL", all}, std::pair{"LC_TIME", time}, std::pair{"LANG", lang}}) {
      if (value) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    }
    return engine::DeviceTimeLocale();
  };
  EXPECT_EQ(locale(nullptr, nullptr, "ja_JP.UTF-8"), "ja_JP");
  // LC_TIME wins over LANG, and LC_ALL over both; what follows the dot is dropped, a modifier such
  // as @euro with it.
  EXPECT_EQ(locale(nullptr, "de_DE.UTF-8@euro", "ja_JP.UTF-8"), "de_DE");
  EXPECT_EQ(locale("en_GB.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"), "en_GB");
  EXPECT_EQ(locale(nullptr, nullptr, "C"), "en_US_POSIX");
  EXPECT_EQ(locale("C.UTF-8", nullptr, "ja_JP.UTF-8"), "en_US_POSIX");
  EXPECT_EQ(locale(nullptr, nullptr, nullptr), "en_US_POSIX");
  // The last call of locale left all three unset, so only those that had a value need putting
  // back.
  for (const auto& [name, value] : saved) {
    if (value) setenv(name, value->c_str(), 1);
  }
}

}  // namespace
