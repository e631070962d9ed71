// What the game reads of its own pages, and how it sends a form's answers.
#include "title/open_test/web/local_web_page.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/base/files.h"

namespace {

using engine::ReadFile;
using engine::Resources;
using TAVRO::Modal::LocalWebPage;
using Kind = LocalWebPage::Kind;

// Besides the blocks it should give, the page holds things that must leave no trace: a script, a
// radio button without a name and a password field. The lang values test the matching: "en-GB"
// counts as "en", while "enx" merely starts with the same letters and does not.
constexpr std::string_view kForm = R"(<!DOCTYPE html>
<html><head><title lang="en">Survey</title><title lang="ja">アンケート</title>
<script>alert("never")</script></head>
<body>
  <h1>  Hello
     there </h1>
  <p lang="ja">日本語だけ</p>
  <p lang="en-GB">British <b>bold</b> text</p>
  <p lang="enx">not English</p>
  <form>
    <label><input type="radio" name="q1" value="a"/>First</label>
    <label><input type="radio" name="q1" value="b"/>Second</label>
    <label><input type="radio" name="q2" value="c"/>Other question</label>
    <input type="radio" value="nameless"/>
    <textarea name="note" placeholder="Say more"></textarea>
    <input type="text" name="nick"/>
    <input type="password" name="secret"/>
    <button type="submit" data-sent="Thanks">Send</button>
  </form>
</body></html>)";

TEST(LocalWebPageTest, ReadsTheBlocksOfTheReadersLanguageInOrder) {
  const auto page = LocalWebPage::Parse(kForm, "en");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title, "Survey");
  EXPECT_EQ(page->sentText, "Thanks");
  // The two q1 radios join into one Choices block, and the change of name to q2 starts another.
  // Line breaks and runs of spaces inside a text shrink to one space, so the heading reads "Hello
  // there". A field without a placeholder has an empty text.
  const std::vector<LocalWebPage::Block> expected = {
      {Kind::Heading, "Hello there", "", {}},
      {Kind::Paragraph, "British bold text", "", {}},
      {Kind::Choices, "", "q1", {{"a", "First"}, {"b", "Second"}}},
      {Kind::Choices, "", "q2", {{"c", "Other question"}}},
      {Kind::TextField, "Say more", "note", {}},
      {Kind::TextField, "", "nick", {}},
      {Kind::SendButton, "Send", "", {}},
  };
  EXPECT_EQ(page->blocks, expected);

  const auto japanese = LocalWebPage::Parse(kForm, "ja");
  ASSERT_TRUE(japanese);
  EXPECT_EQ(japanese->title, "アンケート");
  // Block 0 is the heading, which has no lang and so is kept for both languages; the Japanese
  // paragraph follows it.
  EXPECT_EQ(japanese->blocks.at(1).text, "日本語だけ");
}

TEST(LocalWebPageTest, RefusesWhatIsNoWellFormedPage) {
  // The fourth source is well formed and is refused for its root element alone; the last closes a
  // tag it did not open.
  for (const std::string_view source :
       {"", "plain text", "<html><p>open", "<page><p>not html</p></page>", "<html></body>"}) {
    EXPECT_FALSE(LocalWebPage::Parse(source, "en")) << source;
  }
}

TEST(LocalWebPageTest, AnswersAreFormEncodedSoThatTheyStayOneLogField) {
  // Worked through for the note: the tab becomes %09, a space +, & %26, = %3D, the newline %0A,
  // and the two kana their six UTF-8 bytes. The unanswered q2 keeps its name with nothing after
  // the equals sign.
  EXPECT_EQ(
      LocalWebPage::EncodeAnswers({{"q1", "a"}, {"note", "tab\there & a=b\nはい"}, {"q2", ""}}),
      "q1=a&note=tab%09here+%26+a%3Db%0A%E3%81%AF%E3%81%84&q2=");
}

TEST(LocalWebPageTest, TheGamesQuestionnaireAsksInEveryLanguage) {
  const auto file = Resources::FindFile("OpenTest/qn/index", ".html");
  ASSERT_TRUE(file);
  const std::string source = ReadFile(*file).value();
  for (const std::string_view language : {"en", "ja", "zh", "ko"}) {
    const auto page = LocalWebPage::Parse(source, language);
    ASSERT_TRUE(page) << language;
    EXPECT_FALSE(page->title.empty()) << language;
    EXPECT_FALSE(page->sentText.empty()) << language;
    // This has to stop the test on failure, as the lines below index into the blocks.
    ASSERT_EQ(page->blocks.size(), 8u) << language;
    EXPECT_EQ(page->blocks[2].name, "difficulty") << language;
    EXPECT_EQ(page->blocks[2].choices.size(), 3u) << language;
    EXPECT_EQ(page->blocks.back().kind, Kind::SendButton) << language;
  }
}

}  // namespace
