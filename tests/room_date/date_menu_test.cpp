// The room's fold-out date menu: shut at first, folding as a story's menu during an accident and
// the quicker way of a chat's otherwise, and shut again whenever the room changes what it shows.
#include "engine/anim/animation.h"
#include "engine/ui/widgets/toggle.h"
#include "room_date/room/ui_controller.h"
#include "tests/room_date/room_date_test.h"

namespace {

using TAVRO::RoomDate::RoomDateUIController;

class DateMenuTest : public RoomDateTest {
 protected:
  /// Aurend's room, during its accident's first line.
  void InTheAccident() {
    OpenMap();
    driver.WaitFor("Pin101");
    driver.Seconds(1);
    driver.Tap("Pin101");
    WaitForLine("Oh! How long have you been standing there?");
    const Ref<Transform> menu = GameObject::Find("AdvMenu")->transform();
    toggle = menu->Find("MenuToggle")->GetComponent<Toggle>();
    fold = menu->Find("MenuToggle/Fold")->GetComponent<Animation>();
    ui = GameObject::Find("RoomUI")->GetComponent<RoomDateUIController>();
  }
  /// The menu's button tapped: the fold plays `clip` at once.
  void ExpectTheTapPlays(const char* clip) {
    driver.Tap("AdvMenu/MenuToggle");
    EXPECT_TRUE(fold->IsPlaying(clip)) << clip;
  }
  static bool HeaderShown() {
    return GameObject::Find("RoomInterface")
        ->transform()
        ->Find("Header")
        ->gameObject()
        ->activeSelf();
  }

  Ref<Animation> fold;
  Ref<Toggle> toggle;
  Ref<RoomDateUIController> ui;
};

TEST_F(DateMenuTest, TheMenuFoldsWithTheClipsOfTheMomentAndShutsAsTheRoomChanges) {
  InTheAccident();
  EXPECT_FALSE(driver.IsVisible("LogButton")) << "the menu starts shut";
  ExpectTheTapPlays("Menu_ADV_In");
  driver.WaitFor("LogButton");
  driver.Seconds(0.5f);
  Shot("room_date_menu_accident");
  // The accident ends with the menu open: it folds as the header comes back, and the next tap
  // opens it again, the quicker way.
  driver.WaitUntil([] { return HeaderShown(); }, "the accident's end");
  EXPECT_TRUE(fold->IsPlaying("Menu_ADV_Out"));
  EXPECT_FALSE(toggle->isOn());
  driver.WaitUntil([&] { return !driver.IsVisible("LogButton"); }, "the menu to fold");
  ExpectTheTapPlays("Menu_ADV2_In");
  driver.WaitFor("LogButton");
  driver.Seconds(0.5f);
  Shot("room_date_menu_visit");
  ExpectTheTapPlays("Menu_ADV2_Out");
  driver.WaitUntil([&] { return !driver.IsVisible("LogButton"); }, "the menu to fold");
  // A visit begun again shuts an open menu.
  ExpectTheTapPlays("Menu_ADV2_In");
  ui->SetPeep();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(fold->IsPlaying("Menu_ADV2_Out"));
  // The zoomed view leaves the room alone, the menu's button with the rest.
  ui->SetZoom();
  EXPECT_FALSE(driver.IsVisible("AdvMenu/MenuToggle"));
}

}  // namespace
