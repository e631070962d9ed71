#include <gmock/gmock.h>

#include "data/teams/team_data_manager.h"
#include "debug/rhythm_debug_menu_ui.h"
#include "engine/base/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets/dropdown.h"
#include "rhythm_game/rhythm_game_option.h"
#include "tests/rhythm_game/rhythm_game_test.h"

#if TAVRO_DEVELOPER_SCENES

namespace {

using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::RhythmGameOption;
using ::testing::HasSubstr;

class DebugPanelTest : public RhythmGameTest {
 protected:
  Ref<DebugMenuUI> OpenPanel() {
    DebugMenuUI::RequestDebugStart();
    Scenes::Load("SceneRhythmGame");
    driver.WaitUntil(
        [] {
          const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
          return scene && scene->GetComponent<Main>()->DebugMenu();
        },
        "the debug panel");
    return Game()->DebugMenu();
  }
};

TEST_F(DebugPanelTest, ANewDeviceOpensOnTheDefaultsAndStartPlaysTheChosenTeam) {
  const Ref<DebugMenuUI> panel = OpenPanel();
  EXPECT_EQ(Game()->currentState(), Main::State::DebugMenu);
  driver.Frames(2);
  Shot("rhythm_debug_panel");
  const std::string shown = driver.Dump();
  for (const char* value :
       {"ノーツの移動速度(秒):1.25", "背景の黒フィルター濃度:0", "プレイヤーの最大体力:50",
        "ジャンプの空中待機時間:0.3", "急襲ノーツの速度の倍率:2", "フィーバーゲージの最大値:200",
        "ボスノーツの連打失敗後の移動速度(秒):0.3", "ノーツ判定タイミングの表示：無効",
        "無敵モード:無効"})
    EXPECT_THAT(shown, HasSubstr(value));
  // Characters are named by the master data, by id.
  EXPECT_EQ(panel->CharacterSelectOptionValues()[0].first, "ch001:Aurend");
  EXPECT_EQ(panel->CharacterSelectOptionValues()[2].first, "ch003:Delmire");
  EXPECT_EQ(panel->GetSelectCharacter(1), 1);
  EXPECT_EQ(panel->GetSelectCharacter(3), 3);
  EXPECT_EQ(panel->GetSelectCharacter(0), 0);
  EXPECT_EQ(panel->GetSelectCharacter(4), 0);

  driver.Tap("Start");
  driver.WaitUntil([] { return Game()->currentState() == Main::State::GameMain; }, "the play");
  const auto& launch = RhythmGameOption::option();
  EXPECT_FALSE(launch.isCallEndBattleApi);
  EXPECT_EQ(launch.team->hp, 50);
  ASSERT_EQ(launch.team->chara_id_list.size(), 3);
  EXPECT_EQ(launch.team->memory_id_list[2]->id, 103);
  EXPECT_EQ(TAVRO::Data::TeamDataManager::battle().useTeamNo, 1);
  EXPECT_EQ(Game()->PlayerCharacters().size(), 4u) << "the three chosen runners and the vehicle";
  EXPECT_EQ(Game()->Skills().size(), 6u) << "three character and three memory card skills";
  EXPECT_EQ(Game()->InitPlayerHP(), 50);
  EXPECT_EQ(Preferences::GetInt(DebugMenuUI::SavedOptionPlayerHpKey), 50) << "kept for next time";
}

TEST_F(DebugPanelTest, KeptValuesComeBackClampedAndTheLifeAndStageReachThePlay) {
  Preferences::SetFloat(DebugMenuUI::SavedOptionNotesSpeedKey, 5);
  Preferences::SetInt(DebugMenuUI::SavedOptionPlayerHpKey, 80);
  Preferences::SetInt(DebugMenuUI::SavedOptionSelectStageKey, 1);
  OpenPanel();
  EXPECT_THAT(driver.Dump(), HasSubstr("ノーツの移動速度(秒):3"));
  driver.Tap("Start");
  driver.WaitUntil([] { return Game()->currentState() == Main::State::GameMain; }, "the play");
  EXPECT_EQ(Game()->InitPlayerHP(), 80);
  EXPECT_EQ(RhythmGameOption::option().stageType, 1);
  EXPECT_EQ(RhythmGameOption::option().attributes[1], 1) << "pride twice past the first stage";
}

TEST_F(DebugPanelTest, TheSameCharacterTwiceBlocksTheStart) {
  const Ref<DebugMenuUI> panel = OpenPanel();
  GameObject::Find("CharacterCenter")->GetComponentInChildren<Dropdown>()->SetValue(0);
  EXPECT_TRUE(driver.IsVisible("Duplicate"));
  EXPECT_FALSE(driver.IsTappable("Start"));
  GameObject::Find("CharacterCenter")->GetComponentInChildren<Dropdown>()->SetValue(4);
  EXPECT_FALSE(driver.IsVisible("Duplicate"));
  EXPECT_EQ(panel->GetSelectCharacter(2), 5);
}

}  // namespace

#endif  // TAVRO_DEVELOPER_SCENES
