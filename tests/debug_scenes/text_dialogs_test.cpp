// The text dialogs' scene: every variant in turn, each closed by one of its buttons or the back
// key, the timed one by itself, and the last one left open.
#include <gmock/gmock.h>

#include "debug/scenes/test_modal_common.h"
#include "tests/debug_scenes/developer_scenes_test.h"
#include "ui_common/modal/modal_common.h"

namespace {

using TAVRO::Modal::ModalCommon;

class TextDialogsTest : public DeveloperScenesTest {
 protected:
  Ref<ModalCommon> Shown() { return Find<Test_ModalCommon>("Test_ModalCommon")->Shown(); }
  void WaitForNext(const Ref<ModalCommon>& before) {
    driver.WaitUntil([&] { return Shown() && Shown() != before && !Shown()->isPlayAnim(); },
                     "the next dialog");
  }
};

TEST_F(TextDialogsTest, EveryVariantShowsInTurnAndTheTimedOneClosesItself) {
  Open("Test_ModalCommon", "Test_ModalCommon/Exit");
  const struct {
    const char* text;
    bool twoButtons;
    bool byBackKey;
  } dialogs[] = {{"1ボタン", false, false},
                 {"2ボタン", true, true},
                 {"タイトルあり1ボタン", false, false},
                 {"タイトルあり2ボタン", true, false},
                 {"タイトルあり画像2ボタン", true, true}};
  Ref<ModalCommon> before;
  for (const auto& [text, twoButtons, byBackKey] : dialogs) {
    SCOPED_TRACE(text);
    WaitForNext(before);
    before = Shown();
    EXPECT_TRUE(driver.IsVisible(ByText(text)));
    EXPECT_EQ(driver.IsVisible(ByText("いいえ")), twoButtons);
    if (byBackKey) {
      driver.Back();
    } else {
      driver.Tap(ByText(twoButtons ? "いいえ" : "おｋ"));
    }
  }
  Shot("debug_text_dialogs_picture");

  // Its button alone leaves it; a second later it goes by itself.
  WaitForNext(before);
  const Ref<ModalCommon> timed = Shown();
  driver.Tap(ByText("おｋ"));
  driver.Seconds(0.3f);
  EXPECT_TRUE(timed) << "the button does not close it";
  driver.WaitUntil([&] { return !timed; }, "the timed close");
  before = timed;

  for (const char* text :
       {"タイトルあり1ボタン", "タイトルあり2ボタン", "タイトルあり画像2ボタン"}) {
    SCOPED_TRACE(text);
    WaitForNext(before);
    before = Shown();
    EXPECT_TRUE(driver.IsVisible(ByText("Lタイトル")));
    driver.Tap(ByText("おｋ"));
  }
  WaitForNext(before);
  EXPECT_TRUE(driver.IsVisible(ByText("おわり")));
  EXPECT_FALSE(driver.IsVisible(ByText("おｋ")));
  driver.Seconds(2);
  EXPECT_TRUE(Shown()) << "the last dialog stays";
  Shot("debug_text_dialogs_last");
}

}  // namespace
