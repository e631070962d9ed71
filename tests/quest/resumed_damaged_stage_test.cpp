// A story battle resumed from the home over a stage model that no longer loads: its dialog says
// that the battle can be resumed from the quest map, and leads there, whichever way it is shut.
#include "engine/base/files.h"
#include "quest/entry.h"
#include "tests/quest/quest_test.h"

namespace {

using TAVRO::SceneQuest::Option;

constexpr int kResumedBattle = 1106;  // An opening story, a battle, a closing story.
constexpr int kResumedOpeningStory = 11061;
constexpr int kDamagedStageSins = 7;
constexpr Vec2 kStoryTapPoint{960, 620};
constexpr int kStoryTaps = 60;

enum class Shut { Ok, BackKey };

class ResumedDamagedStageTest : public QuestMapTest, public ::testing::WithParamInterface<Shut> {
 protected:
  /// As the preparation's start button does: the part, its start, its opening story, which leads
  /// into the battle.
  void StartTheBattle() {
    BeginTheOpeningStory(kResumedBattle, kResumedOpeningStory);
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the story");
    // The story's lines go by tap by tap; its end leads into the battle.
    for (int taps = 0; taps < kStoryTaps && !SceneManager::IsLoaded(SceneId::SceneBattle); ++taps) {
      driver.TapAt(kStoryTapPoint);
      driver.Seconds(0.5f);
    }
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneBattle); }, "the battle");
  }
  /// Every stage model, written over with what no reader takes.
  Path DamageTheStageModels() {
    const Path installed = dataDir() / "installed";
    for (int sin = 1; sin <= kDamagedStageSins; ++sin) {
      const std::string mesh = fmt::format("Battle/Stage/Mesh/test_stage{:04}", sin);
      WriteFile(installed / (mesh + ".glb"), std::string(4096, '\0'));
    }
    return installed;
  }
};

TEST_P(ResumedDamagedStageTest, ItsDialogLeadsToTheQuestMapAndStaysThere) {
  OpenMapAlone();
  StartTheBattle();
  const Path installed = DamageTheStageModels();
  Relaunch();
  Resources::AddFolder(installed);
  Launch(SampleAccount::Veteran());
  WaitForTitle();
  driver.WaitFor("GameStart");
  ForgiveSoundSetUp();
  driver.Tap("GameStart");
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_FOUND_QUEST_SAVE_DATA")));
  driver.Seconds(0.5f);
  driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_MODAL_BUTTON_REPLAY")));

  driver.WaitFor(ByText("OK"));
  EXPECT_TRUE(driver.IsVisible(ByText("the battle can be resumed from the quest map")))
      << "the battle's own dialog, which sends the player to the map";
  driver.Seconds(0.5f);
  if (GetParam() == Shut::Ok) {
    driver.Tap(ByText("OK"));
  } else {
    driver.Back();
  }
  WaitForState(QuestState::MAIN);
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneBattle));
  EXPECT_FALSE(driver.IsVisible(ByText("OK"))) << "the dialog does not come again";
  EXPECT_FALSE(Option().isNowAdvBattle) << "the map would boot the same battle again";
}

INSTANTIATE_TEST_SUITE_P(Shuts, ResumedDamagedStageTest, ::testing::Values(Shut::Ok, Shut::BackKey),
                         [](const auto& info) {
                           return std::string(info.param == Shut::Ok ? "Ok" : "BackKey");
                         });

}  // namespace
