/*
 * Drives the developers' panel that sets up a rhythm game play, and follows its values into the
 * play and back. The panel takes its values from Preferences when it is set up. Start saves them,
 * fills RhythmGameOption and begins the play, which the tests await as the GameMain state. Values
 * meant to be found on the panel must therefore be stored before it opens. The tests exist only in
 * builds with the developer scenes.
 */
#include <gmock/gmock.h>

#include "core/fade/fade_manager.h"
#include "data/teams/team_data_manager.h"
#include "debug/boot/debug_boot_scene.h"
#include "debug/rhythm_debug_menu_ui.h"
#include "engine/base/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/slider.h"
#include "rhythm_game/rhythm_game_option.h"
#include "tests/rhythm_game/rhythm_game_test.h"

#if TAVRO_DEVELOPER_SCENES

namespace {

using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::RhythmGameOption;
using ::testing::HasSubstr;

// The slider sits on the "Bar" child of the option's object. The panel must be open, as nothing
// here checks for a missing object.
Ref<Slider> SliderOf(std::string_view option) {
  return GameObject::Find(option)->transform()->Find("Bar")->GetComponent<Slider>();
}

class DebugPanelTest : public RhythmGameTest {
 protected:
  /// As the developers reach it: their start scene's rhythm button.
  Ref<DebugMenuUI> TapIntoPanel() {
    Scenes::Load(DebugBootScene::kSceneName, LoadSceneMode::Single);
    driver.WaitFor("DebugBoot/RhythmGame");
    driver.Seconds(0.6f);
    driver.Tap("DebugBoot/RhythmGame");
    return WaitForPanel();
  }
  Ref<DebugMenuUI> OpenPanel() {
    // The request has to be made before the scene loads, because the same scene without it goes
    // straight to a play.
    DebugMenuUI::RequestDebugStart();
    Scenes::Load("SceneRhythmGame");
    return WaitForPanel();
  }
  Ref<DebugMenuUI> WaitForPanel() {
    driver.WaitUntil(
        [] {
          const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
          // The panel appears some time after the scene's object, so both are waited for.
          return scene && scene->GetComponent<Main>()->DebugMenu();
        },
        "the debug panel");
    return Game()->DebugMenu();
  }
};

TEST_F(DebugPanelTest, ANewDeviceOpensOnTheDefaultsAndStartPlaysTheChosenChartAndTeam) {
  const Ref<DebugMenuUI> panel = TapIntoPanel();
  EXPECT_EQ(Game()->currentState(), Main::State::DebugMenu);
  driver.Frames(2);
  Shot("rhythm_debug_panel");
  const std::string shown = driver.Dump();
  for (const char* value :
       {"ノーツの移動速度(秒):1.25", "背景の黒フィルター濃度:0", "プレイヤーの最大体力:50",
        "ジャンプの空中待機時間:0.3", "急襲ノーツの速度の倍率:2", "フィーバーゲージの最大値:200",
        "ボスノーツの連打失敗後の移動速度(秒):0.3", "ノーツ判定タイミングの表示：無効",
        "無敵モード:無効", "リズムゲーム：デバッグ開始", "文字の縁取り", "戻る", "開始"})
    EXPECT_THAT(shown, HasSubstr(value));
  // Each id is labelled with the name of the game's character of that id.
  EXPECT_EQ(panel->CharacterSelectOptionValues()[0].first, "ch001:Aurend");
  // The list counts from 0 and the character ids from 1, so index 2 holds character 3.
  EXPECT_EQ(panel->CharacterSelectOptionValues()[2].first, "ch003:Delmire");
  EXPECT_EQ(panel->GetSelectCharacter(1), 1);
  EXPECT_EQ(panel->GetSelectCharacter(3), 3);
  // Places run from 1 to 3. Those on either side give 0, which stands for no character.
  EXPECT_EQ(panel->GetSelectCharacter(0), 0);
  EXPECT_EQ(panel->GetSelectCharacter(4), 0);

  driver.Tap("MusicScore");
  driver.Tap(ByText("1-3 20220518_HARD中ボス"));
  driver.Tap("Start");
  driver.WaitUntil([] { return Game()->currentState() == Main::State::GameMain; }, "the play");
  ASSERT_TRUE(Game()->LoadedMusicScore());
  EXPECT_EQ(Game()->LoadedMusicScore()->name, "20220518_HARD中ボス");
  // What is kept is the position in the list, counted from 0: the chart labelled 1-3 is number 2.
  EXPECT_EQ(Preferences::GetInt(DebugMenuUI::SavedOptionMusicScoreKey), 2);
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
  // A speed above the slider's range is brought down to its top, so the stored 5 shows as 3. The
  // values are stored before the panel opens because it reads them then.
  Preferences::SetFloat(DebugMenuUI::SavedOptionNotesSpeedKey, 5);
  Preferences::SetInt(DebugMenuUI::SavedOptionPlayerHpKey, 80);
  Preferences::SetInt(DebugMenuUI::SavedOptionSelectStageKey, 1);
  Preferences::SetInt(DebugMenuUI::SavedOptionTapWindowKey, 7);
  OpenPanel();
  EXPECT_THAT(driver.Dump(), HasSubstr("ノーツの移動速度(秒):3"));
  driver.Tap("Start");
  // The stored 7 is replaced by 1, the last option, once Start saves the panel. The default of -1
  // would show if the key were missing.
  EXPECT_EQ(Preferences::GetInt(DebugMenuUI::SavedOptionTapWindowKey, -1), 1)
      << "an index past the options is kept as the last one";
  driver.WaitUntil([] { return Game()->currentState() == Main::State::GameMain; }, "the play");
  EXPECT_EQ(Game()->InitPlayerHP(), 80);
  EXPECT_EQ(RhythmGameOption::option().stageType, 1);
  EXPECT_EQ(RhythmGameOption::option().attributes[1], 1) << "pride twice past the first stage";
  EXPECT_EQ(RhythmGameOption::option().tapSettingForOpenTest, 0)
      << "the tap layout is the practice menu's alone";
}

TEST_F(DebugPanelTest, ValuesSetOnThePanelAreThereAfterTheGameIsStartedAgain) {
  OpenPanel();
  driver.Tap("MusicScore");
  driver.Tap(ByText("1-3 20220518_HARD中ボス"));
  SliderOf("NotesSpeed")->SetValue(2.5f);
  SliderOf("PlayerHp")->SetValue(70);
  driver.Tap("Start");
  driver.WaitUntil([] { return Game()->currentState() == Main::State::GameMain; }, "the play");

  // Drops what is held in memory, so the values found below can only come from what was stored.
  Relaunch();
  StartGame();
  OpenPanel();
  const std::string shown = driver.Dump();
  EXPECT_THAT(shown, HasSubstr("ノーツの移動速度(秒):2.5"));
  EXPECT_THAT(shown, HasSubstr("プレイヤーの最大体力:70"));
  driver.Tap("Start");
  driver.WaitUntil([] { return Game()->currentState() == Main::State::GameMain; }, "the play");
  ASSERT_TRUE(Game()->LoadedMusicScore());
  EXPECT_EQ(Game()->LoadedMusicScore()->name, "20220518_HARD中ボス");
  EXPECT_EQ(Game()->InitPlayerHP(), 70);
}

TEST_F(DebugPanelTest, ThePlayShowsItsClocksMenuWhichTheButtonOpensAndCloses) {
  OpenPanel();
  driver.Tap("Start");
  driver.WaitUntil([] { return Game()->currentState() == Main::State::GameMain; }, "the play");
  driver.WaitFor(ByText("デバッグメニュー表示"));
  // The button's text names what the next tap will do: it offers to show the menu while it is
  // hidden, and to hide it while it is open. Waiting for the text to change thus also waits for
  // the tap to take effect.
  EXPECT_FALSE(driver.IsVisible("InGameDebugMenu/Menu"));
  driver.Tap("InGameDebugMenu/MenuButton");
  driver.WaitFor(ByText("デバッグメニュー非表示"));
  driver.Frames(2);
  Shot("rhythm_clocks_menu");
  EXPECT_THAT(driver.Dump(), HasSubstr("マネージャ側の経過時間:"));
  EXPECT_THAT(driver.Dump(), HasSubstr("デバッグメニューの背景表示"));
  driver.Tap("InGameDebugMenu/MenuButton");
  driver.WaitFor(ByText("デバッグメニュー表示"));
  EXPECT_FALSE(driver.IsVisible("InGameDebugMenu/Menu"));
}

TEST_F(DebugPanelTest, TheSameCharacterTwiceBlocksTheStartAndReturnGoesBack) {
  const Ref<DebugMenuUI> panel = OpenPanel();
  driver.Tap("CharacterCenter");
  // Item 0 is character 1, who already has the first place, so the centre now repeats it. Item 4,
  // chosen later, is character 5, whom no other place has.
  driver.Tap("List/Item0");
  EXPECT_TRUE(driver.IsVisible("Duplicate"));
  EXPECT_FALSE(driver.IsTappable("Start"));
  driver.Tap("CharacterCenter");
  driver.Tap("List/Item4");
  EXPECT_FALSE(driver.IsVisible("Duplicate"));
  EXPECT_EQ(panel->GetSelectCharacter(2), 5);
  driver.Tap("Return");
  driver.Frames(2);
  EXPECT_TRUE(FadeManager::IsExec() && FadeManager::IsFadeOut()) << "the panel fades out first";
  // The start scene must not be there yet: it is loaded only after the fade has begun.
  EXPECT_FALSE(Scenes::Find(DebugBootScene::kSceneName));
  driver.WaitFor("DebugBoot/RhythmGame");
}

TEST_F(DebugPanelTest, SettingUpAgainFreesABlockedStartAndTellsTheCallerEveryValue) {
  const Ref<DebugMenuUI> panel = OpenPanel();
  driver.Tap("CharacterCenter");
  driver.Tap("List/Item0");
  ASSERT_FALSE(driver.IsTappable("Start"));
  // A kept value at the foot of its range is reported too, though the slider starts there.
  Preferences::SetFloat(DebugMenuUI::SavedOptionNotesSpeedKey, 0.8f);
  std::vector<float> speeds;
  // Only the speed has a listener here. The other arguments are empty apart from the one chart
  // name.
  panel->Initialize({}, {kNoOwner, [&speeds](float speed) { speeds.push_back(speed); }}, {},
                    {"chart"}, {}, {}, {}, {}, {});
  EXPECT_FALSE(driver.IsVisible("Duplicate"));
  EXPECT_TRUE(driver.IsTappable("Start"));
  // The repeated character was never started with and so was not kept, and the centre returns to
  // character 2.
  EXPECT_EQ(panel->GetSelectCharacter(2), 2);
  ASSERT_FALSE(speeds.empty());
  // The listener may be called more than once during the set-up, so the last value is the one that
  // counts.
  EXPECT_FLOAT_EQ(speeds.back(), 0.8f);
}

}  // namespace

#endif  // TAVRO_DEVELOPER_SCENES
