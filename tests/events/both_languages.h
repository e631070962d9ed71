// Screens looked at in both languages at every window shape: the English game at the shapes that
// the shared list shows only in Japanese, and a look that also finds English left in a Japanese
// screen, a phrase of two or more Latin words such as a name or a note that the sample or the
// server sent in one language only. Single words, units and marks ("pt", "BOX 1", "Lv. 12", a
// player's name) are taken for what they are.
#pragma once

#include <gmock/gmock.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/ui/graphics/raycast.h"
#include "engine/ui/text/text.h"
#include "tests/support/shape_look.h"

/// English at 4:3 and 21:9, beside `kScreenShapes`.
inline const ScreenShape kEnglishAtTheOtherShapes[] = {
    {TAVRO::Network::LanguageId::English, 1440, 1080},
    {TAVRO::Network::LanguageId::English, 2520, 1080},
};

/// The texts on show that hold a phrase of Latin words.
inline std::vector<std::string> LatinPhrasesShown() {
  constexpr float kFaintest = 0.01f;
  static const std::regex kPhrase("[A-Za-z']{2,}( [A-Za-z']{2,})+");
  std::vector<std::string> phrases;
  for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
    const Ref<engine::Text> text = seen.graphic.As<engine::Text>();
    if (!text || !text->icon.empty() || seen.alpha <= kFaintest) continue;
    const std::string words = text->PlainText();
    if (std::regex_search(words, kPhrase))
      phrases.push_back(text->gameObject()->name + ": " + words);
  }
  return phrases;
}

/// `ShapedTest` whose look also requires a Japanese screen to read in Japanese.
template <class Fixture>
class ReadInJapaneseTest : public ShapedTest<Fixture> {
 protected:
  using ShapedTest<Fixture>::ShapedTest;

  void Look(const std::string& what, float settle = 0) {
    ShapedTest<Fixture>::Look(what, settle);
    if (this->GetParam().language == TAVRO::Network::LanguageId::Japanese)
      EXPECT_THAT(LatinPhrasesShown(), testing::IsEmpty()) << what << " left in English";
  }
};
