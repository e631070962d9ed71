/*
 * Checks the text engine from line breaking and font sizing to the mesh, the glyph images and the
 * keys that labels are translated by, with culture comparison and regular expressions beside them.
 * Layout tests call LayOutText directly with settings and compare where lines start, while mesh
 * tests build a label from XML and read its vertices. The language in the settings matters to the
 * results, because Japanese lines end between phrases and those of other languages do not.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/collation.h"
#include "engine/text/font.h"
#include "engine/text/regex.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_locale.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using TextTest = EngineTest;

// Returns the index at which each line starts, in UTF-16 units of the source with its tags
// counted. At size 10 a full-width letter is 10 wide, so a width of 50 holds five.
std::vector<int> LineStarts(std::u16string_view text, float width,
                            TextLanguage language = TextLanguage::Japanese) {
  std::vector<int> starts;
  const TextSettings settings{
      .style = {.language = language}, .boxSize = {width, 0}, .fontSize = 10};
  for (const TextLine& line : LayOutText(text, settings).lines) {
    starts.push_back(line.start);
  }
  return starts;
}

Mesh MeshOf(const Ref<Text>& text, float pixelsPerUnit = 1) {
  Mesh mesh;
  text->FillMesh(mesh, {text->transform()->rect(), pixelsPerUnit});
  return mesh;
}

TEST_F(TextTest, BreaksLinesByTheCustomsOfEachScript) {
  // With size=20, three letters of 10 and one of 20 fill the 50, so the next line starts at 3 + 9
  // + 1 = 13, the tag being nine units long. A full stop may not begin a line nor an opening
  // bracket end one, so each moves the break to 4. A final line feed opens an empty last line.
  const struct {
    std::u16string text;
    std::vector<int> starts;
  } cases[] = {
      {u"", {0}},
      {u"あいうえおかき", {0, 5}},
      {u"あいうえお。か", {0, 4}},
      {u"あいうえ「お」", {0, 4}},
      {u"あいうえお<b>かき</b>", {0, 8}},
      {u"あ\n\nい\n", {0, 2, 3, 5}},
      {u"あいう<size=20>えお</size>", {0, 13}},
      {u"good night all", {0, 5}},
      {u"an hour\u00A0ago", {0, 3}},
      {u"오늘은 날씨가", {0, 4}},
      {u"0000000000000", {0, 9}},
  };
  // Letters that make no phrases: these are the rules of the scripts alone, with no Japanese
  // phrase to keep whole.
  for (const auto& [text, starts] : cases) {
    EXPECT_EQ(LineStarts(text, 50, TextLanguage::ChineseTraditional), starts) << ToUtf8(text);
  }
  // This letter is a surrogate pair, so the second line starts at 2. A box narrower than one
  // letter still takes a letter on each line.
  EXPECT_THAT(LineStarts(u"𠮷𠮷", 1), ElementsAre(0, 2));
}

TEST_F(TextTest, JapaneseLinesEndBetweenPhrases) {
  using enum TextLanguage;
  // A width of 65 has room for six letters, so a break earlier than 6 shows that a phrase was kept
  // whole: the first case of that width breaks at 2 and leaves a second line of exactly six.
  const struct {
    std::u16string text;
    TextLanguage language;
    float width;
    std::vector<int> starts;
  } cases[] = {
      // Not "さあ、始め / るぞ。".
      {u"さあ、始めるぞ。", Japanese, 50, {0, 3}},
      {u"ワルツを踊って、", Japanese, 40, {0, 4}},
      // A verb joined from two keeps whole: not "前に磨き / 上げる。", nor "書き / 込んだ".
      {u"前に磨き上げる。", Japanese, 65, {0, 2}},
      {u"日記に書き込んだ", Japanese, 65, {0, 3}},
      // Nor an honorific from its word: not "いつでもご / 依頼".
      {u"いつでもご依頼を", Japanese, 65, {0, 4}},
      // A phrase wider than the box still wraps between its letters.
      {u"ステップを", Japanese, 30, {0, 3}},
      // The other languages break between any two letters, as their readers expect.
      {u"さあ、始めるぞ。", English, 50, {0, 5}},
      {u"輕觸開始遊戲", ChineseTraditional, 50, {0, 5}},
  };
  for (const auto& [text, language, width, starts] : cases) {
    EXPECT_EQ(LineStarts(text, width, language), starts) << ToUtf8(text);
  }
  // Wrapping inside a phrase wider than its box is no word cut in two.
  EXPECT_FALSE(LayOutText(u"ステップを", {.boxSize = {30, 0}, .fontSize = 10}).splitsWord);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  TextSettings settings{.boxSize = {100, 25}, .bestFit = true, .minFontSize = 8, .maxFontSize = 40};
  // Five letters at size 20 are exactly 100 wide. At 21 they would need 105 and wrap to a second
  // line, which a height of 25 cannot hold.
  EXPECT_EQ(LayOutText(u"あいうえお", settings).fontSize, 20);
  // Even at size 8 a line holds only 12 letters, so 500 need 42 lines. Nothing fits, and the
  // smallest size is used all the same.
  EXPECT_EQ(LayOutText(std::u16string(500, u'あ'), settings).fontSize, 8);
  settings.boxSize.y = 500;
  EXPECT_EQ(LayOutText(u"Wonderful", settings).lines.size(), 1u) << "a word is not split";
}

TEST_F(TextTest, MeshHasSixVerticesForEachDrawnCharacter) {
  const auto text = ShowXml(R"(<Text size="400 50"/>)")->GetComponent<Text>();
  text->text = "fi <b>b</b>\u2001<color=#ff000080>c</color>\nd";
  text->color.a = 0.5f;
  const Mesh mesh = MeshOf(text);
  ASSERT_EQ(mesh.vertices.size(), 6u * 6);
  // The letter c is the fifth character drawn, so its vertices start at 4 * 6. Its tag's alpha of
  // 80 hex, about 0.5, is multiplied by the label's 0.5 to give 0.25.
  EXPECT_EQ(mesh.vertices[4 * 6].color.g, 0);
  EXPECT_NEAR(mesh.vertices[4 * 6].color.a, 0.25f, 0.01f);

  // Truncate drops the second line whole, which takes away the six vertices of d.
  text->verticalOverflow = VerticalWrapMode::Truncate;
  EXPECT_EQ(MeshOf(text).vertices.size(), 5u * 6);
}

TEST_F(TextTest, GlyphsAreStretchedWhileScalingAndMadeAnewAtRest) {
  const auto text = ShowXml(R"(<Text size="400 50" text="A"/>)")->GetComponent<Text>();
  const Vec2 first = MeshOf(text).vertices[0].uv;
  // The scale differs on each frame, so the glyph made first is reused and its uv stays put. Only
  // a frame that repeats the last scale, 1.3 below, gets a new glyph.
  for (const float scale : {1.1f, 1.2f, 1.3f}) {
    driver.Frames();
    EXPECT_EQ(MeshOf(text, scale).vertices[0].uv, first);
  }
  driver.Frames();
  EXPECT_NE(MeshOf(text, 1.3f).vertices[0].uv, first);
}

TEST_F(TextTest, KeyFollowsTheTableUntilCodeSetsTheText) {
  const auto useTable = [this](std::string table) {
    // The table name is captured by value because the resolver is still called after this lambda's
    // argument is gone.
    TextLocale::SetResolver({kNoOwner, [table](const std::string& key) { return table + key; }});
    driver.Frames();
  };
  useTable("en:");
  const auto original = ShowXml(R"(<Text size="400 50" key="OK"/>)");
  const auto text = original->GetComponent<Text>();
  // Copied before code sets the original's text, so the copy goes on following its key when the
  // table changes.
  const auto copy = Instantiate(original)->GetComponent<Text>();
  EXPECT_EQ(text->text, "en:OK");

  text->text = "mine";
  useTable("ja:");
  EXPECT_EQ(text->text, "mine");
  EXPECT_EQ(copy->text, "ja:OK");

  // Setting a key ties the label to the table again, and the new text can be read without waiting
  // for a frame.
  text->key = "BACK";
  EXPECT_EQ(text->PlainText(), "ja:BACK");
}

TEST_F(TextTest, UnknownIconIsReported) {
  for (const char* name : {"settings", "arrow_back", "3d_rotation"}) EXPECT_TRUE(IsKnownIcon(name));
  EXPECT_FALSE(IsKnownIcon("settingz"));
  ShowXml(R"(<Text size="48 48" icon="no_such_icon"/>)");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no_such_icon")));
}

TEST_F(TextTest, ComparesLikeADictionary) {
  // Byte order would give the opposite answer in both cases: capital B comes before small a, and
  // katakana comes after hiragana.
  EXPECT_LT(CompareCulture("apple", "Banana"), 0);
  EXPECT_LT(CompareCulture("アイ", "かさ"), 0);
  EXPECT_EQ(CompareCulture("", ""), 0);
}

TEST(RegexTest, FindsNamedGroupsAndReplaces) {
  // The lookbehind demands あ before the digits without making it part of the match, so the leading
  // 1 is passed over and Replace leaves あ in place. The named group also counts as number 1, which
  // makes the optional x number 2, empty when it took no part.
  const Regex pattern(R"((?<=あ)(?<item_id>\d+)(x)?)");
  const auto match = pattern.Match("1あ23");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->Group("item_id"), "23");
  EXPECT_EQ(match->Group(2), "");
  // The replacement is inserted letter for letter: $1 does not stand for a group.
  EXPECT_EQ(pattern.Replace("あ1いあ2x.", "$1"), "あ$1いあ$1.");
  EXPECT_FALSE(pattern.IsMatch(""));
  EXPECT_THROW(Regex("(open"), std::invalid_argument);
}

TEST_F(TextTest, WhetherATextFitsOnOneLineIsToldWithTheLabelsOwnSettings) {
  const auto label = ShowXml(R"(<Text size="420 100" fontSize="30"/>)")->GetComponent<Text>();
  // Reads the label's settings anew on each call, so the later changes of size and overflow take
  // effect here.
  const auto lines = [&](std::string_view text) {
    return LayOutText(ToUtf16(text), label->GetSettings(label->transform()->rect().size())).lines;
  };
  EXPECT_EQ(lines("Mika：Lovely view").size(), 1u);
  EXPECT_EQ(lines("Mika：Lovely view, I could watch it all day long").size(), 2u);
  const auto broken = lines("Mika：\r\nLovely view");
  ASSERT_EQ(broken.size(), 2u) << "a carriage return before a line feed makes no line";
  EXPECT_EQ(broken[0].width, lines("Mika：")[0].width) << "and takes no room";
  label->fontSize = 60;
  EXPECT_EQ(lines("Mika：Lovely view").size(), 2u) << "at its own size";
  label->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(lines("Mika：Lovely view, I could watch it all day long").size(), 1u);
}

}  // namespace
