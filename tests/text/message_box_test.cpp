/*
 * Drives a message box through typing, tapping and auto play, after first checking the two string
 * functions that decide which part of a tagged message is visible. Box() prepares a box with its
 * pages, the test starts DrawMessageProc as a coroutine, and the driver then moves time and taps
 * while the box's flags and label are read. Pages, flags and events stay on the box between runs,
 * so a test that reuses one resets its pages first.
 */
#include <gmock/gmock.h>

#include "engine/ui/text/text_locale.h"
#include "tests/support/engine_test.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "touch/message_box/typed_message.h"

namespace {

using TAVRO::Adv::FrameType;
using TAVRO::SceneTouch::UI::CalcMessageLength;
using TAVRO::SceneTouch::UI::CreateDrawMessage;
using TAVRO::SceneTouch::UI::TouchMessageBoxUI;

class MessageBoxTest : public EngineTest {
 protected:
  // Initialize runs before the pages are handed over. An empty list is accepted too, for a test
  // that adds its pages later with DrawMessage.
  Ref<TouchMessageBoxUI> Box(const std::vector<std::string>& messages) {
    const auto box = Show<TouchMessageBoxUI>("MessageBox/MessageBox");
    box->Initialize();
    box->IsPlayTapSound = false;
    box->DrawMessages(messages);
    return box;
  }

  void TapScreen() { driver.TapAt({900, 600}); }
  // Looks the mark up afresh on each call, so it can also serve as the condition of a WaitUntil.
  static bool EndMarkShown() { return static_cast<bool>(GameObject::Find("EndMark")); }
};

TEST(TypedMessageTest, HidesTheRestAndClosesOpenTags) {
  // The number is the index of the last visible character, not a count: 2 shows a, b and c. The
  // rest stays in the string in a fully transparent colour.
  EXPECT_EQ(CreateDrawMessage("ab<color=red>cd</color>ef", 2),
            "ab<color=red>c</color><color=#00000000>def</color>");
  // Only the i tag is closed before the hidden part, since the message itself never closes its b
  // tag.
  EXPECT_EQ(CreateDrawMessage("<b><i>あ<img id=x>い</i>", 0),
            "<b><i>あ</i><color=#00000000><img id=x>い</color>");
  EXPECT_EQ(CreateDrawMessage("1<2", 3), "1<2");
  // A character outside the basic plane is one character, typed in one step.
  EXPECT_EQ(CreateDrawMessage("a\U0001F31Fb", 2), "a\U0001F31Fb");
  EXPECT_EQ(CalcMessageLength("a\U0001F31F<b>b</b>"), 3);
  // The closing that ends an open tag is not left behind in the hidden rest.
  EXPECT_EQ(CreateDrawMessage("<img=a>x</img>y", 0), "<img=a>x</img><color=#00000000>y</color>");
}

TEST_F(MessageBoxTest, TapCompletesThePageAndTheNextTapTurnsIt) {
  const auto box = Box({"<b>One</b>\\nline", "Two"});
  // A speed of 0 is raised to 1 once the box runs. At one character a second, the five and a half
  // seconds here are too short for the seven letters of the first page, so it is the tap that
  // completes it.
  box->charsPerSecond = 0;
  Start(box->DrawMessageProc(false, {}, true, false));
  driver.Seconds(0.5f);
  EXPECT_TRUE(box->IsMessaging);
  EXPECT_EQ(box->charsPerSecond, 1);

  TapScreen();
  driver.Seconds(5);
  EXPECT_EQ(box->messageLabel->text, "<b>One</b>\nline");
  EXPECT_TRUE(EndMarkShown());

  TapScreen();
  driver.WaitUntil([&] { return !box->IsPlayMessage; });
  EXPECT_EQ(box->messageLabel->text, "Two");
  EXPECT_FALSE(EndMarkShown());
}

TEST_F(MessageBoxTest, AutoPlayRunsTheBeginEventForEachPageAndCanBeHeld) {
  const auto box = Box({"1\\n2\\n3\\n4", "5"});
  std::string log;
  // Each event adds its mark to one log, so the string shows both how often and in what order they
  // ran.
  const auto note = [&](char mark) { return Action<>(kNoOwner, [&log, mark] { log += mark; }); };
  box->EnterProc = note('<');
  box->ExitProc = note('>');
  box->IsAutoNextMessage = true;
  Start(box->DrawMessageProc(true, {note('a')}, true, true));
  // While held, neither auto play nor a tap reaches the second page: its begin event would add
  // another a.
  box->IsStopDrawMessageCoroutine = true;
  driver.Seconds(5);
  TapScreen();
  EXPECT_EQ(log, "<a");

  box->IsStopDrawMessageCoroutine = false;
  driver.WaitUntil([&] { return !box->IsPlayMessage; });
  EXPECT_EQ(log, "<aa>");
  EXPECT_TRUE(EndMarkShown());

  // With no pages left, a run calls ExitProc but not EnterProc, so only one more > is added.
  box->ResetDrawMessages();
  Run(box->DrawMessageProc(true, {}, true, true));
  EXPECT_EQ(log, "<aa>>");
}

TEST_F(MessageBoxTest, FullPagesFitTheBoxInEveryLanguage) {
  const struct {
    TextLanguage language;
    FrameType frame;
    std::string name, sentence;
  } cases[] = {
      {TextLanguage::Japanese, FrameType::Normal, "灯里",
       "今夜は<color=#F0628F>星</color>がきれいだね<img id=star>「少しだけ、歩こうか」"},
      {TextLanguage::English, FrameType::Psychological, "The night librarian",
       "The stars are <i>lovely</i> tonight<img id=heart> Shall we <b>walk</b> a little? "},
      {TextLanguage::ChineseTraditional, FrameType::Shout, "燈里",
       "今晚的星星<shake>真漂亮</shake>！要不要一起散散步？<img id=sparkle>"},
      {TextLanguage::Korean, FrameType::StageDirection, "",
       "오늘 밤은 별이 정말 아름답네요. 조금 걸을까요? "},
  };
  const auto box = Box({});
  box->IsAutoNextMessage = true;
  for (const auto& [language, frame, name, sentence] : cases) {
    TextLocale::SetLanguage(language);
    box->ResetDrawMessages();
    box->DrawName(name);
    box->SetFrameType(frame, TouchMessageBoxUI::SpriteKind::Center);
    box->DrawMessage(fmt::format("{0}{0}{0}{0}{0}{0}{0}{0}", sentence));
    Run(box->FadeInMessageBox());
    const Coroutine typing = Start(box->DrawMessageProc(true, {}, true, true));
    driver.WaitUntil(EndMarkShown);
    Shot("message_box_" + EnumName(frame));
    const Vec2 size = box->messageLabel->layout().size;
    EXPECT_LE(size.x, box->MessageLabelSize.x) << sentence;
    EXPECT_LE(size.y, box->MessageLabelSize.y) << sentence;
    // The same box serves the next case, so this coroutine must end before the pages are replaced
    // under it.
    typing.Stop();
  }
}

}  // namespace
