// The check that the shaped screen tests run on every text: a Japanese label's word broken across
// lines where it could have stood whole is a fault; wrapping between words, or prose, is not.
#include "tests/support/text_fit.h"

#include <gmock/gmock.h>

#include "engine/ui/text/text_locale.h"
#include "tests/support/engine_test.h"

namespace {

using TextFitTest = EngineTest;

TEST_F(TextFitTest, ALabelsJapaneseWordBrokenWhereItCouldStandWholeIsFlagged) {
  // The letters are a square em wide: 32 units each. Chinese lines may end between any two
  // letters, so that the layout cuts words for the check to find (Japanese lines end between
  // phrases).
  TextLocale::SetLanguage(TextLanguage::ChineseTraditional);
  struct Case {
    const char* text;
    int width;
    const char* split;  // empty when the text reads well
  };
  for (const Case c : {
           // The old chapter button: "チャプター選 / 択".
           Case{"チャプター選択", 200, "選択"},
           Case{"チャプター選択", 165, ""},
           // A word wider than the box has to break.
           Case{"チャプター", 100, ""},
           // A heading's lines end between its words.
           Case{"このステージを<color=#C92A62>クリア</color>しよう", 230, ""},
           Case{"このステージを<color=#C92A62>クリア</color>しよう", 290, "クリア"},
           // Prose is set solid: its lines may end inside a word.
           Case{"このステージをクリアしよう。", 290, ""},
           Case{"Chapter\n選択", 600, ""},
       }) {
    const Ref<Text> text = ShowXml(fmt::format(R"(<Text size="{} 400" fontSize="32"/>)", c.width))
                               ->GetComponent<Text>();
    text->text = c.text;
    const std::optional<std::string> split = CjkWordSplit(*text);
    EXPECT_EQ(split.value_or(""), c.split) << c.text << " in " << c.width;
    EXPECT_EQ(TextOutOfItsBox(*text).has_value(), *c.split != 0) << c.text << " in " << c.width;
  }
}

}  // namespace
