/*
 * Plays the rhythm game frame by frame and measures how long its cut-ins stay: the opening lines,
 * skill cut-ins, memory card banners and runner changes. The opening tests set the options first
 * and load the scene themselves, because the opening starts with it. The others launch a practice
 * play and put entries into the effect manager's queues. An entry leaves its queue only when its
 * turn is over, so the queue sizes serve as the clock.
 */
#include <gtest/gtest.h>

#include "data/cards/card_data.h"
#include "data/cards/card_data_manager.h"
#include "engine/scene/scenes.h"
#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/cut_in/chara_change_cut_in_ui.h"
#include "rhythm_game/ui/cut_in/interaction_cut_in_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::Data::CardDataManager;
using TAVRO::RhythmGame::EffectUIManager;
using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::RhythmGameOption;
using TAVRO::RhythmGame::UI::CharaChangeCutInUI;
using Slot = EffectUIManager::RunningCharacterType;

// Turns stepped frames into seconds, so it has to match the length of the driver's frame.
constexpr float kCutInFrame = 1.0f / 60;
constexpr int kCutInChart = 4;

class CutInTest : public RhythmGameTest {
 protected:
  /// Steps frames until `condition` holds; the seconds that took.
  float SecondsUntil(const std::function<bool()>& condition) {
    int frames = 0;
    // Gives up after 1800 frames, 30 seconds of play, so that a condition that never holds fails
    // the test instead of hanging it.
    while (!condition() && frames < 60 * 30) {
      driver.Frames(1);
      ++frames;
    }
    // The condition is called once more here, so one that keeps state of its own must give the
    // same answer twice within a frame.
    EXPECT_TRUE(condition()) << "the cut-ins never got there";
    return static_cast<float>(frames) * kCutInFrame;
  }
  static Ref<EffectUIManager> Effects() { return Game()->EffectManager(); }
};

TEST_F(CutInTest, TheOpeningHoldsEachMembersLineThenTheStartBannerPlays) {
  RhythmGameOption::SetOptionForOpenTest(kCutInChart, 0);
  Scenes::Load("SceneRhythmGame");
  driver.WaitUntil(
      [] {
        // The scene's object does not exist until loading is done, so it is looked up anew each
        // time and checked before use.
        const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
        return scene && scene->GetComponent<Main>()->InteractionCutIn()->gameObject()->activeSelf();
      },
      "the opening");
  const auto opening = Game()->InteractionCutIn();
  // Each box holds its clip once for its member's line.
  int holds = 0;
  // Remembers the last frame's state so that only the change to held counts. A hold lasting many
  // frames would otherwise reach 3 by itself.
  bool held = false;
  SecondsUntil([&] {
    if (opening->IsHeld() && !held) ++holds;
    held = opening->IsHeld();
    return holds == 3;
  });
  driver.Seconds(0.2f);
  Shot("rhythm_opening");
  // Taken during the third hold, so the lines of the first two members must still be on show.
  const std::string shown = driver.Dump();
  for (const char* line : {"Stand where I can see you. We start on my cue.",
                           "Sold out tonight. Let's give them their money's worth!",
                           "Levels are set. Play it loud, I'm listening."})
    EXPECT_NE(shown.find(line), std::string::npos) << line;
  EXPECT_FALSE(opening->IsSkipped());
  driver.WaitUntil([&] { return !opening->IsPlaying(); }, "the opening's end");
  EXPECT_EQ(Game()->currentState(), Main::State::GameStart) << "the start banner comes next";
  driver.WaitUntil([] { return Game()->currentState() == Main::State::GameMain; }, "the play");
}

TEST_F(CutInTest, ASkipWhileALineHoldsGoesOnAtOnceAndHoldsForNoLaterLine) {
  RhythmGameOption::SetOptionForOpenTest(kCutInChart, 0);
  Scenes::Load("SceneRhythmGame");
  driver.WaitUntil(
      [] {
        const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
        return scene && scene->GetComponent<Main>()->InteractionCutIn()->IsHeld();
      },
      "the first line");
  const auto opening = Game()->InteractionCutIn();
  opening->SkipAnimation();
  EXPECT_FALSE(opening->IsHeld());
  EXPECT_TRUE(opening->IsSkipped());
  // Stops at the opening's end or at another hold, whichever comes first. The check after it tells
  // which one it was.
  const float rest = SecondsUntil([&] { return !opening->IsPlaying() || opening->IsHeld(); });
  EXPECT_FALSE(opening->IsHeld()) << "the later lines' holds are passed over";
  EXPECT_LT(rest, 1.0f) << "it runs on from the boxes' exit";
}

TEST_F(CutInTest, AnOpeningWithoutACentreMemberEndsAtItsBox) {
  RhythmGameOption::SetOptionForOpenTest(kCutInChart, 0);
  // Removing index 1 twice takes out the second and then the former third member, as the list
  // closes up: of three only the first is left. It has to happen before the scene loads and reads
  // the team.
  RhythmGameOption::option().team->chara_id_list.RemoveAt(1);
  RhythmGameOption::option().team->chara_id_list.RemoveAt(1);
  Scenes::Load("SceneRhythmGame");
  driver.WaitUntil(
      [] {
        const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
        return scene && scene->GetComponent<Main>()->currentState() == Main::State::GameMain;
      },
      "the play");
  // Nobody tapped here. The opening marks itself as skipped when it meets the missing member.
  EXPECT_TRUE(Game()->InteractionCutIn()->IsSkipped());
}

TEST_F(CutInTest, ASkillCutInHoldsASecondUnlessAnotherWaits) {
  LaunchPractice(kCutInChart);
  const auto effects = Effects();
  const auto card = CardDataManager::GetCharaCardByCardID(1);
  ASSERT_TRUE(card);
  effects->AddSkillCutInParameter(1, card);
  effects->AddSkillCutInParameter(1, card);
  // The first leaves as soon as it is in, for the second waits.
  const float first = SecondsUntil([&] { return effects->SkillCutInQueue().size() == 1; });
  Shot("rhythm_skill_cut_in");
  EXPECT_LT(first, 0.6f);
  // The count starts again when the first cut-in has left, so this is the second one's time alone:
  // its way in, the second it holds and its way out.
  const float second = SecondsUntil([&] { return effects->SkillCutInQueue().empty(); });
  EXPECT_GT(second, 1.0f) << "alone, it holds for a second once in";
  EXPECT_LT(second, 1.6f);
}

TEST_F(CutInTest, MemoryBannersStackTwoHighAndLeaveOnceTheQueueIsEmpty) {
  LaunchPractice(kCutInChart);
  // The cards looked up below come from this test data, so it has to be made before the banners
  // are queued.
  RhythmGameOption::CreateTestMasterDatas();
  RhythmGameOption::CreateTestCardDatas();
  const auto effects = Effects();
  for (const int id : {101, 102, 103})
    effects->AddMemorySkillParameter(CardDataManager::GetMemoryCardByCardID(id));
  SecondsUntil([&] { return effects->MemorySkillQueue().size() == 1; });
  // When one entry is left the third banner has only just come up. The wait gives the oldest time
  // to leave, so that two remain.
  driver.Seconds(0.6f);
  EXPECT_EQ(effects->MemorySkillObjects().size(), 2u) << "the oldest went when the third came";
  Shot("rhythm_memory_banners");
  SecondsUntil([&] { return effects->MemorySkillQueue().empty(); });
  EXPECT_TRUE(effects->MemorySkillObjects().empty()) << "all leave once none waits";
}

TEST_F(CutInTest, AChangeToAllShowsTheThreeStaggeredAndTheFirstRunnerQueuesNone) {
  LaunchPractice(kCutInChart);
  const auto effects = Effects();
  EXPECT_TRUE(effects->CharaChangeQueue().empty()) << "the first runner is no change";
  effects->SetCurrentRunningCharacter(Slot::All);
  ASSERT_EQ(effects->CharaChangeQueue().size(), 1u);
  // The launch made Left the runner without queuing a change, and it is still recorded as the one
  // being replaced.
  EXPECT_EQ(effects->CharaChangeQueue().front().before, Slot::Left);
  driver.Seconds(0.7f);
  Shot("rhythm_change_all");
  // In, staggered by 0.3 s, held 0.5 s and out together.
  const float rest = SecondsUntil([&] { return effects->CharaChangeQueue().empty(); });
  // The 0.7 s before the picture belong to the change and are added back. Two staggers of 0.3 s
  // and the 0.5 s hold make 1.1 s, and the moves in and out take the rest.
  EXPECT_GT(rest + 0.7f, 1.6f);
  EXPECT_LT(rest + 0.7f, 2.2f);
  // Gives the copies time to be destroyed after the queue has emptied, as they would still be
  // counted otherwise.
  driver.Frames(2);
  // The template itself lies inactive in the scene; every copy made for the change is gone.
  size_t cutIns = 0;
  for (const Ref<GameObject>& root : Game()->gameObject()->scene()->GetRootGameObjects())
    cutIns += root->GetComponentsInChildren<CharaChangeCutInUI>(true).size();
  EXPECT_EQ(cutIns, 1u);
}

}  // namespace
