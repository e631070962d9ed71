#include "ui_common/text/message_utility.h"

#include <gmock/gmock.h>

#include "data/save/save_data.h"
#include "engine/ui/text/text_locale.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Common::MessageUtility;
using TAVRO::Network::LanguageId;

class MessageUtilityTest : public EngineTest {
 protected:
  static constexpr Vec2 kFiveWide{50, 100};

  Ref<Text> Label() { return ShowXml(R"(<Text size="1 1" fontSize="10"/>)")->GetComponent<Text>(); }
  // Letters that make no phrases: the pages and ends below follow the line rules alone, as any
  // language but Japanese (whose lines end between phrases) lays them out.
  static void WithoutPhrases() { TextLocale::SetLanguage(TextLanguage::ChineseTraditional); }
  static void Speak(LanguageId id) { TAVRO::Data::SaveData::Instance().userData.SetLanguageId(id); }
};

TEST_F(MessageUtilityTest, PicksThePlayersLanguageOrEnglish) {
  const struct {
    LanguageId player;
    std::string text, expected;
  } cases[] = {
      {LanguageId::Japanese, "a@@b@en", "a@b"},
      {LanguageId::Japanese, "\\nja \\n@en", "ja"},
      {LanguageId::Japanese, " \\nja", "\\nja"},
      {LanguageId::Korean, "ja@en@zh@ko", "ko"},
      {LanguageId::Korean, "ja@en@zh@ ", "en"},
      {LanguageId::Korean, "ja", ""},
      {LanguageId::ChineseTraditional, "ja@en@<i>a</i>b<i>c</i>", "<i>a</i>\u00A0b<i>c</i>"},
      // Every white space of Unicode goes from both ends: em, thin and ideographic spaces too.
      {LanguageId::English, "ja@\u2003en\u2009\u3000", "en"},
      {LanguageId::Japanese, "\u202Fja\u205F\u2028@en", "ja"},
  };
  for (const auto& [player, text, expected] : cases) {
    Speak(player);
    EXPECT_EQ(MessageUtility::SplitByLanguage(text), expected) << text;
  }
  Speak(LanguageId::Korean);
  EXPECT_EQ(MessageUtility::ReplaceSpace("j a@e@z@가 나"), "j\u00A0a@e@z@가\u00A0나");
  EXPECT_EQ(MessageUtility::ReplaceSpace("漢 字@e n"), "漢 字@e n");
}

TEST_F(MessageUtilityTest, PagesKeepTheLineRulesAndReopenTags) {
  WithoutPhrases();
  const struct {
    std::string message;
    std::vector<std::string> pages;
  } cases[] = {
      {"", {""}},
      {"あ\nい\nう", {"あ\nい\n", "う\n"}},
      {"あいうえお。か", {"あいうえ\nお。か\n"}},
      {"あいうえお<b><i>（か</i></b>", {"あいうえお<b><i>\n（か</i></b>\n"}},
      {"あいうえお\n\u3000か", {"あいうえお\nか\n"}},
      // A line may not be broken before an ideographic space, so it never begins a wrapped one.
      {"あいうえお\u3000か", {"あいうえ\nお\u3000か\n"}},
      {"あいう1/1/1", {"あいう\n1/1/1\n"}},
      {"<b><size=10>あ\nい\nう</size></b>",
       {"<b><size=10>あ\nい\n</size></b>", "<b><size=10>う</size></b>\n"}},
      {"<shake>あ<img id=a>\nい\nう</shake>",
       {"<shake>あ<img id=a>\nい\n</shake>", "<shake>う</shake>\n"}},
      // These cannot keep their rule.
      {"000000000000", {"000000000\n000\n"}},
      {"！！！！！！！", {"！！！！！\n！！\n"}},
      {"</b>あ<size", {"</b>あ<size\n"}},
  };
  const Ref<Text> label = Label();
  for (const auto& [message, pages] : cases) {
    EXPECT_EQ(MessageUtility::GetNewPageMessage(message, label, kFiveWide, 2), pages) << message;
  }
  EXPECT_EQ(label->horizontalOverflow, HorizontalWrapMode::Overflow);
}

TEST_F(MessageUtilityTest, EllipsisShortensWithoutCuttingTagsOrCharactersAndCarriesTheCutStyle) {
  WithoutPhrases();
  const struct {
    std::string message, last, expected;
  } cases[] = {
      {"あ<img id=a><shake>い</shake>", "", "あ<img id=a><shake>い</shake>"},
      {"<shake>あい</shake><shake>う</shake>", "", "<shake>あい</shake><shake>う</shake>"},
      {"あいうえおか", "", "あいうえ..."},
      {"あいうえおか", "続", "あいう...続"},
      {"あ<color=red>いうえおか</color>", "", "あ<color=red>いうえ..."},
      {"<b>あいうえおか</b>", "", "<b>あいうえ..."},
      {"あいうえ𠮷か", "", "あいうえ..."},
      {"あい", "長すぎる続きです", "...長すぎる続きです"},
  };
  const Ref<Text> label = Label();
  for (const auto& [message, last, expected] : cases) {
    EXPECT_EQ(MessageUtility::GetEllipsis(message, label, kFiveWide, 1, false, last), expected);
  }
  // The cut starts where the first line that does not fit begins.
  EXPECT_EQ(MessageUtility::GetEllipsis("a bcdefghijklmnopq", label, kFiveWide, 1, false), "a ...");
  EXPECT_EQ(MessageUtility::GetEllipsis("あいうえお。かきくけこ", label, kFiveWide, 2, true),
            "あいうえ\nお。かき...");
  EXPECT_EQ(label->horizontalOverflow, HorizontalWrapMode::Wrap);
}

}  // namespace
