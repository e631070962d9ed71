/*
 * Drives a focused input field with typed text, keys, compositions and taps, and checks what it
 * keeps, shows and reports. Each test begins with Focus, which taps the field so that it takes the
 * typing, and ended gathers the texts that onEndEdit sends.
 */
#include "engine/ui/text/input_field.h"

#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/support/engine_test.h"

namespace {

class InputFieldTest : public EngineTest {
 protected:
  Ref<InputField> Focus() {
    const auto field = Show<InputField>("Widgets/InputField");
    field->onEndEdit.AddListener({kNoOwner, [this](const auto& text) { ended.push_back(text); }});
    driver.Tap(field->name());
    return field;
  }

  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, EditsWithKeysAndTheClipboard) {
  const auto field = Focus();
  driver.Type("a𠮷c");
  driver.PressKey(Key::Left);
  // Extends the selection over 𠮷, which is two UTF-16 units but one step for the caret; Cut then
  // takes it whole.
  driver.PressKey(Key::Left, true);
  driver.PressKey(Key::Cut);
  driver.PressKey(Key::Home);
  driver.PressKey(Key::Paste);
  EXPECT_EQ(field->text(), "𠮷ac");
  driver.PressKey(Key::Backspace);
  driver.PressKey(Key::Return);
  // Return has ended the edit. The caret stood before the a, so a field still taking keys would
  // lose it here.
  driver.PressKey(Key::Delete);
  EXPECT_EQ(field->text(), "ac");
  EXPECT_THAT(ended, testing::ElementsAre("ac"));
}

TEST_F(InputFieldTest, LimitAndFiltersNeverLeaveHalfACharacter) {
  const auto field = Focus();
  field->characterLimit = 3;
  // The line break is dropped, and 𠮷 needs two units where the limit of 3 leaves one, so it is
  // left out whole.
  driver.Type("a\nb𠮷");
  EXPECT_EQ(field->text(), "ab");

  field->characterLimit = 0;
  field->SetText("A\u200Db\u202Ec\u2066d\uFEFFe\u00ADf\u007F");
  EXPECT_EQ(field->text(), "Abcdef") << "nothing that draws nothing or turns the text";

  field->characterLimit = 3;
  field->contentType = InputField::ContentType::Alphanumeric;
  field->SetText("x-あ1yz");
  EXPECT_EQ(field->text(), "x1y");

  field->onValidateInput = [](const std::string&, int, char16_t unit) -> char16_t {
    return unit >= 0xD800 && unit <= 0xDFFF ? 0 : unit;
  };
  // The validator sees one unit at a time and refuses both halves of the emoji. It decides in
  // place of contentType, or Alphanumeric would have refused あ.
  field->SetText("😀あ");
  EXPECT_EQ(field->text(), "あ");
}

TEST_F(InputFieldTest, CompositionIsShownButNotTakenAndEscapeRestores) {
  const auto field = Focus();
  driver.Type("<b>");
  InputFeed::Compose("にほ");
  driver.Frames();
  EXPECT_EQ(field->textComponent->PlainText(), "<b>にほ");
  EXPECT_EQ(field->text(), "<b>");
  EXPECT_FALSE(field->placeholder->enabled());

  InputFeed::Compose("");
  // Gives up the edit and restores the text from before the focus, here an empty one.
  driver.Back();
  EXPECT_THAT(ended, testing::ElementsAre(""));
  EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(InputFieldTest, PasswordIsNeitherShownNorCopied) {
  const auto field = Focus();
  field->contentType = InputField::ContentType::Password;
  driver.Type("abc");
  driver.PressKey(Key::SelectAll);
  driver.PressKey(Key::Copy);
  EXPECT_EQ(field->textComponent->text, "•••");
  EXPECT_EQ(Application::clipboard(), "");
}

TEST_F(InputFieldTest, LongTextScrollsToTheCaretUntilATapElsewhere) {
  const auto field = Focus();
  const auto labelLeft = [&] { return ScreenRect(*field->textComponent->transform()).x; };
  const float atRest = labelLeft();
  driver.Type(std::string(60, 'W'));
  EXPECT_LT(labelLeft(), atRest - 500);
  driver.TapAt({5, 5});
  EXPECT_NEAR(labelLeft(), atRest, 0.01f);
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(InputFieldTest, MultiLineTakesReturnAndMovesBetweenLines) {
  const auto field = Focus();
  field->multiLine = true;
  driver.Type("あいう");
  driver.PressKey(Key::Return);
  driver.Type("え");
  // The caret is after え, one letter into its line, so Up puts it after あ.
  driver.PressKey(Key::Up);
  driver.Type("!");
  EXPECT_EQ(field->text(), "あ!いう\nえ");
}

}  // namespace
