/*
 * Tests the common dialogs opened through ModalManager: how they are answered, how they close, and
 * what they leave on the back key's stack. Most tests open a dialog with counting actions, give it
 * frames to slide in, answer it by a tap or the back key, and wait until its Ref turns empty.
 * Closing plays an out clip, so a dialog outlives its answer for a while, and several checks are
 * made in that gap. The list of dialogs and the back stack are static, so what is left there
 * matters to the next dialog.
 */
#include <gmock/gmock.h>

#include "core/input/back_button_manager.h"
#include "engine/render/texture.h"
#include "engine/ui/text/text_locale.h"
#include "tests/support/engine_test.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::BackButtonManager;
using TAVRO::Modal::ModalCommon;
using TAVRO::Modal::ModalManager;
using TAVRO::Modal::Size;

class ModalTest : public EngineTest {
 protected:
  ModalTest() { Stage(); }

  // The action refers to the counter and does not copy it, so the counter must live as long as the
  // dialog may still call it.
  Action<> Count(int& counter) {
    return {kNoOwner, [&counter] { ++counter; }};
  }
  // The back key stands for the negative button unless the caller asks for the positive one.
  Ref<ModalCommon> AskTwice(bool isBackButtonPositive = false) {
    return ModalManager::Open2Button(Size::M, "Title", "Sentence", "No", Count(negative), "Yes",
                                     Count(positive), true, true, nullptr, isBackButtonPositive);
  }
  static bool IsShown() { return ModalManager::IsOpen<ModalCommon>(); }

  int negative = 0;
  int positive = 0;
};

TEST_F(ModalTest, APressRunsItsActionOnceAndTheDialogClosesItself) {
  const Ref<ModalCommon> dialog = AskTwice();
  driver.Frames(30);
  driver.Tap("Positive");
  EXPECT_EQ(positive, 1);
  // The out clip is playing: the back key may not run a second action.
  ASSERT_TRUE(dialog);
  driver.Back();
  // A Ref to a destroyed object tests false, so this waits until the dialog itself is gone and not
  // merely answered.
  driver.WaitUntil([&] { return !dialog; }, "the dialog to close");
  EXPECT_EQ(positive + negative, 1);
  EXPECT_FALSE(IsShown());
  // One entry remains in the list after the dialog has closed; RemoveAllModalObjects is what
  // empties it.
  EXPECT_EQ(ModalManager::ObjectList().size(), 1u);
  EXPECT_TRUE(BackButtonManager::backActions().empty());
}

TEST_F(ModalTest, TheBackKeyRunsTheButtonItIsBoundTo) {
  const struct {
    bool isBackButtonPositive;
    bool withPicture;
    int negative, positive;
  } cases[] = {{false, false, 1, 0}, {true, false, 0, 1}, {true, true, 1, 0}};
  const Ref<Texture> picture = New<Texture>(Bitmap(8, 8));
  for (const auto& [isBackButtonPositive, withPicture, expectedNegative, expectedPositive] :
       cases) {
    negative = positive = 0;
    const auto dialog = ModalManager::Open2Button(
        Size::L, "", "Sentence", "No", Count(negative), "Yes", Count(positive), true, true,
        withPicture ? picture : nullptr, isBackButtonPositive);
    driver.Frames(30);
    driver.Back();
    driver.WaitUntil([&] { return !dialog; });
    EXPECT_EQ(negative, expectedNegative) << isBackButtonPositive << withPicture;
    EXPECT_EQ(positive, expectedPositive) << isBackButtonPositive << withPicture;
  }
}

TEST_F(ModalTest, ADialogWithoutButtonsEndsOnlyByFinish) {
  const Ref<ModalCommon> dialog = ModalManager::OpenNoButtonM("", "Please wait");
  // An empty title leaves no Title object to be found, instead of an empty line.
  EXPECT_FALSE(GameObject::Find("Title"));
  driver.Frames(30);
  driver.Back();
  // Two seconds give a close plenty of time to finish, so a dialog still alive means that the back
  // key did nothing.
  driver.Seconds(2);
  ASSERT_TRUE(dialog);
  int finished = 0;
  // Run comes back once the out clip has ended and the dialog is destroyed, so the checks below
  // need no wait.
  Run(dialog->Finish(Count(finished)));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(dialog);
}

TEST_F(ModalTest, AnUntitledDialogGivesTheTitleBandToItsSentence) {
  // Gives the upper edge of the sentence's box, found by its words. Both dialogs are open together
  // with the same sentence, so each search keeps to the children of one dialog.
  const auto sentenceTop = [](const Ref<ModalCommon>& dialog) {
    for (const Ref<Text>& text : dialog->GetComponentsInChildren<Text>()) {
      if (text->text == "Is this right?") return text->transform()->offsetMax().y;
    }
    ADD_FAILURE() << "no sentence";
    return 0.0f;
  };
  const Ref<ModalCommon> titled =
      ModalManager::Open1Button(Size::S, "Confirm", "Is this right?", "OK", nullptr);
  const Ref<ModalCommon> untitled =
      ModalManager::Open1Button(Size::S, "", "Is this right?", "OK", nullptr);
  driver.Frames(30);
  Shot("modal_S_untitled");
  EXPECT_GT(sentenceTop(untitled), sentenceTop(titled)) << "no empty band is left above it";
  untitled->SetTitle("Confirm");
  // Exact equality is meant: a title set later must lead to the same layout as one given at the
  // start.
  EXPECT_EQ(sentenceTop(untitled), sentenceTop(titled)) << "a title given later pushes it back";
}

TEST_F(ModalTest, ACallerThatClearsAutoFinishClosesTheDialogItself) {
  const Ref<ModalCommon> dialog =
      ModalManager::Open1ButtonM("Title", "Sentence", "OK", Count(positive));
  // The flag is cleared while the dialog is open, before the tap. The button's action still runs,
  // but the dialog then stays until the caller finishes it.
  dialog->IsAutoFinish = false;
  driver.Frames(30);
  driver.Tap("Positive");
  driver.Seconds(2);
  EXPECT_EQ(positive, 1);
  ASSERT_TRUE(dialog);
  Run(dialog->Finish());
  EXPECT_FALSE(dialog);
}

TEST_F(ModalTest, ADialogTheCallerClosesTakesNoAnswerAndClosesOnce) {
  const Ref<ModalCommon> dialog = AskTwice();
  driver.Frames(30);
  int finished = 0;
  // Started and not run to its end, so the test goes on while the out clip plays and the back key
  // lands in the middle of the closing.
  Start(dialog->Finish(Count(finished)));
  driver.Frames(2);
  ASSERT_TRUE(dialog) << "the out clip is playing";
  driver.Back();
  driver.WaitUntil([&] { return !dialog; }, "the dialog to close");
  // The caller's own close counts as no answer: neither button's action runs, but the one given to
  // Finish does, once.
  EXPECT_EQ(positive + negative, 0);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(BackButtonManager::backActions().empty());
}

TEST_F(ModalTest, ADialogSuspendedAndResumedStillClosesByTheBackKey) {
  const Ref<ModalCommon> dialog = AskTwice();
  driver.Frames(2);
  const Action<> other(kNoOwner, [] {});
  // Lies above the dialog's action on the stack. A dialog that is turned off takes its action away
  // only from the top, so this one shields it.
  BackButtonManager::SetBackAction(other);
  for (const Ref<GameObject>& entry : ModalManager::ObjectList()) entry->SetActive(false);
  // Another action was on top, so the dialog's own stayed on the stack.
  EXPECT_EQ(BackButtonManager::backActions().size(), 2u);
  BackButtonManager::DelBackAction(other);
  // With the other action gone, the dialog's own is last; taking it off by hand leaves the stack
  // empty.
  BackButtonManager::DelBackAction(BackButtonManager::backActions().back());
  // Turning the dialog on again must put its action back, or the back key below would find nothing
  // to run and the wait would not end.
  for (const Ref<GameObject>& entry : ModalManager::ObjectList()) entry->SetActive(true);
  driver.Frames(2);
  driver.Back();
  driver.WaitUntil([&] { return !dialog; });
  EXPECT_EQ(negative, 1);
}

TEST_F(ModalTest, RemoveAllThrowsAwayLiveDialogsAndEmptiesTheList) {
  // Also has to work with no dialog open.
  ModalManager::RemoveAllModalObjects();
  EXPECT_TRUE(ModalManager::ObjectList().empty());
  // One dialog is closed in the usual way and one is left open, so the list is emptied both of
  // what a finished dialog leaves and of a live one.
  const Ref<ModalCommon> closed = ModalManager::Open1ButtonM("", "a", "OK", nullptr);
  driver.Frames(30);
  driver.Tap(ByText("OK"));
  driver.WaitUntil([&] { return !closed; });
  const Ref<ModalCommon> open = AskTwice();
  EXPECT_TRUE(IsShown());
  ModalManager::RemoveAllModalObjects();
  driver.Frames(1);
  EXPECT_FALSE(open);
  EXPECT_TRUE(ModalManager::ObjectList().empty());
  EXPECT_TRUE(BackButtonManager::backActions().empty());
  // Throwing a dialog away is no answer, so neither action may run.
  EXPECT_EQ(negative + positive, 0);
}

TEST_F(ModalTest, TextsFitEverySizeInEveryLanguage) {
  const struct {
    TextLanguage language;
    std::string title, sentence, no, yes;
  } cases[] = {
      {TextLanguage::English, "Connection error",
       "The server could not be reached.\nPlease check your connection and try again.", "Cancel",
       "Retry"},
      {TextLanguage::Japanese, "通信エラー",
       "サーバーに接続できませんでした。\n通信環境をご確認のうえ、もう一度お試しください。",
       "キャンセル", "リトライ"},
      {TextLanguage::ChineseTraditional, "連線錯誤", "無法連上伺服器。\n請確認網路連線後再試一次。",
       "取消", "重試"},
      {TextLanguage::Korean, "통신 오류",
       "서버에 연결할 수 없습니다.\n통신 환경을 확인한 후 다시 시도해 주세요.", "취소", "재시도"},
  };
  const Ref<Texture> picture = New<Texture>(Bitmap(64, 48));
  for (const auto& [language, title, sentence, no, yes] : cases) {
    // Set before the dialog is made, so its texts are laid out for this language from the start.
    TextLocale::SetLanguage(language);
    for (const Size size : {Size::S, Size::M, Size::L}) {
      const Ref<ModalCommon> dialog =
          ModalManager::Open2Button(size, title, sentence, no, nullptr, yes, nullptr, true, true,
                                    size == Size::L ? picture : nullptr);
      driver.Frames(30);
      Shot(fmt::format("modal_{}_{}", EnumName(size), static_cast<int>(language)));
      for (const Ref<Text>& text : dialog->GetComponentsInChildren<Text>()) {
        const Vec2 box = text->transform()->rect().size();
        // One unit of slack allows for rounding in the measured size; more than that means the
        // text is wider or taller than its box.
        EXPECT_LE(text->layout().size.x, box.x + 1) << text->text;
        EXPECT_LE(text->layout().size.y, box.y + 1) << text->text;
      }
      // Each dialog is cleared away before the next opens, so a picture shows one dialog and the
      // dialogs do not pile up.
      ModalManager::RemoveAllModalObjects();
      driver.Frames(1);
    }
  }
}

// Every way of answering takes the dialog's back action away before the caller's action runs. The
// caller here closes the screen beneath, which takes its own back action off the top only, as a
// screen that is turned off does.
TEST_F(ModalTest, EveryWayOfAnsweringLeavesTheBackStackAsItWas) {
  enum class Close { Positive, Negative, Background, BackKey };
  const struct {
    bool twoButtons;
    // Negative is tried only with two buttons, since a one-button dialog has none.
    Close close;
  } cases[] = {{false, Close::Positive}, {false, Close::Background}, {false, Close::BackKey},
               {true, Close::Positive},  {true, Close::Negative},    {true, Close::Background},
               {true, Close::BackKey}};
  const Action<> home(kNoOwner, [] {});
  const Action<> screen(kNoOwner, [] {});
  // Works only while the screen's action is on top. If the dialog's action still lay above it when
  // this ran, the screen's would stay and the stack would not come down to home alone.
  const Action<> closeScreen(kNoOwner, [&screen] { BackButtonManager::DelBackAction(screen); });
  for (const auto& [twoButtons, close] : cases) {
    // The pass before leaves home on the stack, so each case starts from an empty one and builds
    // home, then screen.
    BackButtonManager::AllDeleteBackAction();
    BackButtonManager::SetBackAction(home);
    BackButtonManager::SetBackAction(screen);
    const Ref<ModalCommon> dialog =
        twoButtons
            ? ModalManager::Open2ButtonM("Title", "Sentence", "No", closeScreen, "Yes", closeScreen)
            : ModalManager::Open1ButtonM("Title", "Sentence", "OK", closeScreen);
    // A tap beside the dialog has its own listener, set apart from the buttons' actions; with it,
    // the background answers by the same action as they do.
    dialog->SetBgButtonListener(closeScreen);
    driver.Frames(30);
    switch (close) {
      case Close::Positive:
        driver.Tap("Positive");
        break;
      case Close::Negative:
        driver.Tap("Negative");
        break;
      case Close::Background:
        // A point close to the screen's corner, outside the dialog's panel, so the tap falls on
        // the background.
        driver.TapAt(Vec2(8, 8));
        break;
      case Close::BackKey:
        driver.Back();
        break;
    }
    const auto trace = ::testing::Message() << twoButtons << " " << static_cast<int>(close);
    // Already while the dialog slides away, the back key is the screen's beneath.
    EXPECT_THAT(BackButtonManager::backActions(), ::testing::ElementsAre(home)) << trace;
    driver.WaitUntil([&] { return !dialog; }, "the dialog to close");
    // Checked again after the dialog is destroyed, since its going must not take off home, which
    // now lies on top.
    EXPECT_THAT(BackButtonManager::backActions(), ::testing::ElementsAre(home)) << trace;
  }
}

}  // namespace
