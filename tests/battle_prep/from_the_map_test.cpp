// The preparation dialog as the quest map opens it, with the map's header around it.
#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "tests/quest/quest_test.h"

namespace {

using TAVRO::SceneQuest::UI::BattlePrepareModalSetting;
using PrepareDialog = TAVRO::SceneQuest::UI::BattlePrepareModalUI;

constexpr int kWonBattle = 1104;

class PrepareFromTheMapTest : public QuestMapTest {};

TEST_F(PrepareFromTheMapTest, TheMapsHeaderGetsItsBackToTheAppButtonAgainWhenTheDialogCloses) {
  OpenMap();
  TapPanel(kWonBattle);
  driver.WaitUntil(
      [] {
        const auto dialog = BattlePrepareModalSetting::Dialog();
        return dialog && !dialog->IsPlayingAnimation();
      },
      "the preparation");
  driver.Seconds(0.5f);
  driver.Tap("Page1/Next");
  driver.Seconds(0.5f);
  // The dialog covers the header; its back button turns to the dialog's page 1 meanwhile.
  EXPECT_FALSE(driver.IsVisible("QuestHeader/BackApp"));
  driver.Back();
  driver.WaitUntil(
      [] {
        return BattlePrepareModalSetting::Dialog()->CurrentState() == PrepareDialog::State::Page1;
      },
      "page 1");
  driver.Seconds(0.5f);
  driver.Back();
  driver.WaitUntil([] { return !BattlePrepareModalSetting::IsExistBattlePrepareModal(); },
                   "the dialog to close");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("QuestHeader/BackApp"));
}

}  // namespace
