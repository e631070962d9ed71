#include <gtest/gtest.h>

#include "data/cards/card_data.h"
#include "data/cards/card_data_manager.h"
#include "rhythm_game/character/player_character.h"
#include "rhythm_game/character/player_move_position_param.h"
#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::RhythmGame::EffectUIManager;
using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::RhythmGameOption;
using TAVRO::RhythmGame::TapStatusType;
using TAVRO::RhythmGame::Character::PlayerMovePositionParam;
using TAVRO::RhythmGame::Character::PlayerState;

constexpr float kOneFrame = 1.0f / 60;
constexpr int kFirstPracticeChart = 4;
/// Enough to outlast every note missed before the chart's first hurdle.
constexpr int kLongLife = 1000;

TEST(PlayerMoveTest, AFrameMoveEndsExactlyOnItsTargetWhenItsFramesHavePassed) {
  PlayerMovePositionParam move;
  int ended = 0;
  move.Init(PlayerState::Jump, NotesLaneType::Top, 7, Vec3(0, -240, 0), Vec3(0, 20, 0),
            {kNoOwner, [&ended] { ++ended; }});
  for (int frame = 1; frame < 7; ++frame) {
    move.Update(kOneFrame);
    EXPECT_TRUE(move.IsMoving()) << "frame " << frame;
  }
  move.Update(kOneFrame + 1e-6f);
  EXPECT_FALSE(move.IsMoving());
  EXPECT_EQ(move.CurrentPosition().y, 20);
  move.Update(kOneFrame);
  EXPECT_EQ(ended, 1);
}

TEST(PlayerMoveTest, AFallSpeedsUpEachFrameAndStopsOnTheLaneOnce) {
  PlayerMovePositionParam move;
  int ended = 0;
  move.Init(PlayerState::Damage, NotesLaneType::Bottom, 0, Vec3(0, 20, 0), Vec3(0, -240, 0),
            {kNoOwner, [&ended] { ++ended; }});
  float last = 20;
  float lastStep = 0;
  while (move.IsMoving()) {
    move.Update(kOneFrame);
    const float step = last - move.CurrentPosition().y;
    if (move.IsMoving()) EXPECT_GT(step, lastStep);
    lastStep = step;
    last = move.CurrentPosition().y;
  }
  EXPECT_EQ(last, -240);
  EXPECT_EQ(ended, 1);
  PlayerMovePositionParam still;
  still.Init(PlayerState::Run, NotesLaneType::Bottom, 0, Vec3(0, -240, 0), Vec3(0, -240, 0), {});
  still.Update(kOneFrame);
  EXPECT_FALSE(still.IsMoving()) << "a move that starts on its target ends at once";
}

class RunnerTest : public RhythmGameTest {
 protected:
  /// A play of the first practice chart with the first `cards` of the practice team.
  void LaunchWithCards(int cards) {
    RhythmGameOption::SetOptionForOpenTest(kFirstPracticeChart, 0);
    auto& team = *RhythmGameOption::option().team;
    team.hp = kLongLife;
    while (team.chara_id_list.size() > cards) team.chara_id_list.RemoveAt(cards);
    Scenes::Load("SceneRhythmGame");
    driver.WaitUntil(
        [] {
          return GameObject::Find("SceneRhythmGame") &&
                 Game()->currentState() == Main::State::GameMain;
        },
        "the play to begin");
  }
};

TEST_F(RunnerTest, ATopTapWithoutANoteJumpsAndTheRunnerComesBackDown) {
  LaunchWithCards(3);
  const Ref<Main> game = Game();
  ASSERT_EQ(game->PlayerCharacters().size(), 3u);
  const auto runner = game->CurrentPlayerCharacter();
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner,
            game->PlayerCharacters().at(ToInt(EffectUIManager::RunningCharacterType::Left)));
  EXPECT_TRUE(runner->gameObject()->activeSelf());
  game->UpdateNotesHit(NotesLaneType::Top, TapStatusType::Tap);
  EXPECT_EQ(runner->GetCurrentPlayerState(), PlayerState::Jump);
  EXPECT_EQ(runner->GetCurrentPlayerHeight(), NotesLaneType::Top);
  Shot("rhythm_runner_jump");
  driver.WaitUntil([&] { return runner->GetCurrentPlayerState() == PlayerState::Run; }, "landing");
  EXPECT_EQ(runner->GetCurrentPlayerHeight(), NotesLaneType::Bottom);
}

TEST_F(RunnerTest, HelpAttacksTakeTurnsOverTheMembersNotRunningAndLeaveAfterTheirStrike) {
  LaunchWithCards(3);
  const Ref<Main> game = Game();
  using Slot = EffectUIManager::RunningCharacterType;
  const auto& helpers = game->HelpCharacters();
  ASSERT_EQ(helpers.size(), 3u);
  const auto center = helpers.at(ToInt(Slot::Center));
  const auto right = helpers.at(ToInt(Slot::Right));
  game->PlayHelpCharacterAttack(NotesLaneType::Top);
  EXPECT_EQ(center->GetCurrentPlayerState(), PlayerState::Attack) << "not the runner's own copy";
  EXPECT_EQ(center->GetCurrentPlayerHeight(), NotesLaneType::Top);
  EXPECT_TRUE(center->gameObject()->activeSelf());
  game->PlayHelpCharacterAttack(NotesLaneType::Bottom);
  EXPECT_EQ(right->GetCurrentPlayerState(), PlayerState::Attack);
  game->PlayHelpCharacterAttack(NotesLaneType::Bottom);
  EXPECT_EQ(right->GetCurrentPlayerState(), PlayerState::Run)
      << "a helper on the struck lane goes back first";
  EXPECT_EQ(helpers.at(ToInt(Slot::Left))->GetCurrentPlayerState(), PlayerState::Run);
  driver.WaitUntil([&] { return center->GetCurrentPlayerState() == PlayerState::Run; },
                   "the helper to leave");
}

TEST_F(RunnerTest, AOneCardTeamRunsWithItsOnlyRunnerAndLosesLifeToAHurdle) {
  LaunchWithCards(1);
  const Ref<Main> game = Game();
  ASSERT_EQ(game->PlayerCharacters().size(), 1u);
  const auto runner = game->CurrentPlayerCharacter();
  ASSERT_TRUE(runner) << "a lone runner runs from the start";
  EXPECT_TRUE(runner->gameObject()->activeSelf());
  // Standing still on the bottom lane, the runner meets the chart's first hurdle there.
  driver.WaitUntil([&] { return runner->GetCurrentPlayerState() == PlayerState::Damage; },
                   "a hurdle");
  EXPECT_TRUE(runner->IsDamageColor());
  Shot("rhythm_runner_hurdle");
  EXPECT_EQ(game->CurrentPlayerCharacter(), runner) << "a change of runner keeps the only one";
}

}  // namespace
