#pragma once

#include <gmock/gmock.h>

#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/raycast.h"
#include "engine/ui/text/text.h"
#include "tests/support/cjk_text.h"
#include "tests/support/screen_shape.h"
#include "tests/support/text_fit.h"

/// English at 4:3 and 21:9, beside `kScreenShapes`, for screens whose English lines run long too.
inline const ScreenShape kEnglishAtTheOtherShapes[] = {
    {TAVRO::Network::LanguageId::English, 1440, 1080},
    {TAVRO::Network::LanguageId::English, 2520, 1080},
};

/// Words a screen shows in a language of their own on purpose, such as each language's own name in
/// the language dialog or a font's name in the credits: let off the checks of the other language.
using OwnLanguageTexts = std::span<const std::string_view>;

/// The language dialog's choices, each language named in its own letters.
inline constexpr std::string_view kLanguagesOwnNames[] = {"日本語", "English", "繁體中文",
                                                          "한국어"};

/// `shown` without the words that speak their own language.
inline std::string WithoutOwnLanguageTexts(std::string shown, OwnLanguageTexts own) {
  for (const std::string_view text : own) {
    for (auto at = shown.find(text); at != std::string::npos; at = shown.find(text, at))
      shown.erase(at, text.size());
  }
  return shown;
}

/// The texts on show that hold a phrase of two or more Latin words, each told with its object's
/// name: English left on a screen in another language, such as a name or a note that the sample or
/// the server sent in one language only. Single words, units and marks ("pt", "BOX 1", "Lv. 12",
/// "PERFECT", a player's one-word name) are taken for what they are, and so is the copyright line,
/// which reads the same in every language.
inline std::vector<std::string> LatinPhrasesShown(OwnLanguageTexts own = {}) {
  constexpr float kFaintest = 0.01f;
  constexpr std::string_view kCopyright = "©";
  static const std::regex kPhrase("[A-Za-z']{2,}( [A-Za-z']{2,})+");
  std::vector<std::string> phrases;
  for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
    const Ref<engine::Text> text = seen.graphic.As<engine::Text>();
    if (!text || !text->icon.empty() || seen.alpha <= kFaintest || text->color.a <= kFaintest)
      continue;
    const std::string words = text->PlainText();
    if (words.starts_with(kCopyright)) continue;
    if (std::regex_search(WithoutOwnLanguageTexts(words, own), kPhrase))
      phrases.push_back(text->gameObject()->name + ": " + words);
  }
  return phrases;
}

/// What a reader of the shape's language would find in another, each as a test failure named after
/// `what`: among `shown` (the driver's dump of the screen), any Chinese, Japanese or Korean in
/// English, or any English phrase in the other three, save the `own` texts.
inline void ExpectTheScreenSpeaksItsLanguage(const ScreenShape& shape, const std::string& what,
                                             const std::string& shown, OwnLanguageTexts own = {}) {
  if (shape.language == TAVRO::Network::LanguageId::English)
    EXPECT_FALSE(HasCjkText(WithoutOwnLanguageTexts(shown, own)))
        << what << " in English shows Japanese:\n"
        << shown;
  else
    EXPECT_THAT(LatinPhrasesShown(own), testing::IsEmpty()) << what << " left in English";
}

/// The counts on show of four or more digits written without a thousands separator after a "×",
/// as "×2000" for "×2,000", each told with its object's name: the game writes its counts grouped.
inline std::vector<std::string> UngroupedCountsShown() {
  constexpr float kFaintest = 0.01f;
  static const std::regex kUngrouped("×\\s*\\d{4,}");
  std::vector<std::string> counts;
  for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
    const Ref<engine::Text> text = seen.graphic.As<engine::Text>();
    if (!text || seen.alpha <= kFaintest || text->color.a <= kFaintest) continue;
    const std::string words = text->PlainText();
    if (std::regex_search(words, kUngrouped))
      counts.push_back(text->gameObject()->name + ": " + words);
  }
  return counts;
}

/// What a player at `shape` would find wrong with the screen now: a text that runs out of its box,
/// a count left ungrouped, or a text in another language, as above.
inline void ExpectTheScreenReadsWell(const ScreenShape& shape, const std::string& what,
                                     const std::string& shown, OwnLanguageTexts own = {}) {
  EXPECT_THAT(TextsOutOfTheirBoxes(), testing::IsEmpty()) << what << " at " << shape.Name();
  EXPECT_THAT(UngroupedCountsShown(), testing::IsEmpty()) << what << " at " << shape.Name();
  ExpectTheScreenSpeaksItsLanguage(shape, what, shown, own);
}

/// A feature's fixture run at each shape: the save speaks the shape's language before the fixture
/// logs in, so that the server answers in it too, and the window has the shape's size.
template <class Fixture>
class ShapedTest : public Fixture, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  /// The pictures are called `shots`_what_shape.
  explicit ShapedTest(std::string shots) : shots_(std::move(shots)) {}

  void SetUp() override {
    GetParam().Apply();
    Fixture::SetUp();
  }
  void TearDown() override {
    ScreenShape::Reset();
    Fixture::TearDown();
  }

  /// Takes the picture, `settle` seconds on, then checks what it shows.
  void Look(const std::string& what, float settle = 0, OwnLanguageTexts own = {}) {
    if (settle > 0) this->driver.Seconds(settle);
    this->Shot(shots_ + "_" + what + "_" + GetParam().Name());
    ExpectTheScreenReadsWell(GetParam(), what, this->driver.Dump(), own);
  }

 private:
  std::string shots_;
};
