/*
 * Checks which font family a reader's language gives, first through FontChanger::FaceFor alone and
 * then on the story screen. In the cases Serif becomes Sans for English and Korean but stays for
 * Japanese, while Sans and Icons stay as they are. The language has to be set before Play, since
 * the screen is examined as soon as the story is up.
 */
#include "scenario/stage/font_changer.h"

#include "data/save/save_data.h"
#include "scenario/stage/title_view.h"
#include "tests/scenario/story_test.h"

namespace {

using TAVRO::Adv::FontChanger;
using TAVRO::Network::LanguageId;

TEST(FontChangerTest, EachLanguageReadsTheFaceOfItsKind) {
  struct Case {
    LanguageId language;
    FontFamily kind;
    FontFamily face;
  };
  for (const auto& [language, kind, face] : {
           Case{LanguageId::Japanese, FontFamily::Serif, FontFamily::Serif},
           Case{LanguageId::Japanese, FontFamily::Sans, FontFamily::Sans},
           Case{LanguageId::English, FontFamily::Serif, FontFamily::Sans},
           Case{LanguageId::Korean, FontFamily::Serif, FontFamily::Sans},
           Case{LanguageId::ChineseTraditional, FontFamily::Sans, FontFamily::Sans},
           Case{LanguageId::English, FontFamily::Icons, FontFamily::Icons},
       }) {
    EXPECT_EQ(FontChanger::FaceFor(language, kind), face) << EnumName(language);
  }
}

// A player who reads English gets plain spacing in the window; the logo and the chapter caption
// keep their display face.
TEST_F(StoryTest, TheStoryScreenSetsItsTypeForAReaderOfEnglish) {
  // No language is set here: the test relies on the fixture starting in English.
  const auto setting = Play("main_01_01");
  EXPECT_FLOAT_EQ(Box()->MessageLabel()->lineSpacing, 1);
  EXPECT_EQ(Box()->MessageLabel()->font, FontFamily::Sans);
  const auto caption = setting->titleView->GetComponentInChildren<Text>(true);
  EXPECT_EQ(caption->font, FontFamily::Serif);
  const auto texts = Menu()->GetComponentsInChildren<Text>(true);
  // The name alone could fit other texts, so the parent's name is compared too; this needs every
  // text in the menu to have a parent.
  const auto logo = std::ranges::find_if(texts, [](const Ref<Text>& text) {
    return text->transform()->parent()->gameObject()->name == "Logo" &&
           text->gameObject()->name == "Name";
  });
  // Stops the test here if there is no logo, as the end iterator must not be dereferenced below.
  ASSERT_NE(logo, texts.end());
  EXPECT_EQ((*logo)->font, FontFamily::Serif);
}

// A reader of Japanese sees the screen as it is designed.
TEST_F(StoryTest, TheStoryScreenKeepsItsTypeForAReaderOfJapanese) {
  TAVRO::Data::SaveData::Instance().userData.SetLanguageId(LanguageId::Japanese);
  Play("main_01_02");
  EXPECT_FLOAT_EQ(Box()->MessageLabel()->lineSpacing, 1.1f);
  ReadUntil("ようこそ");
  Shot("story_in_japanese");
}

}  // namespace
