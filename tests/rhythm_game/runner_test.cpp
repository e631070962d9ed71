/*
 * Checks the figures of a rhythm game play: how they move between the lanes, which picture they
 * show, and how helpers and the shared vehicle strike. Two tests step a PlayerMovePositionParam by
 * hand without a scene. The others launch a real play through LaunchWithCards, which writes its
 * choices into the global RhythmGameOption before it loads the scene, and then act on the Main
 * that Game() returns. Changes expected within a call are checked right after it; those that take
 * frames are waited for through the driver.
 */
#include <gtest/gtest.h>

#include "data/cards/card_data.h"
#include "data/cards/card_data_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "rhythm_game/character/player_character.h"
#include "rhythm_game/character/player_move_position_param.h"
#include "rhythm_game/character/player_vehicle.h"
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

// The step given to a move by hand. Init takes its length in frames, and a move of 7 is over after
// seven of these steps.
constexpr float kOneFrame = 1.0f / 60;
constexpr int kFirstPracticeChart = 4;
// On this look PlayerCharacters() holds the runners alone, while the default look 0 adds the
// vehicle as one more entry.
constexpr int kStageWithoutVehicle = 1;
/// Enough to outlast every note missed before the chart's first hurdle.
constexpr int kLongLife = 1000;

// A jump of 7 frames is still moving after six steps and stands on y = 20 after the seventh. The
// height is compared without a tolerance, so the move has to end on its target itself, not near
// it.
TEST(PlayerMoveTest, AFrameMoveEndsExactlyOnItsTargetWhenItsFramesHavePassed) {
  PlayerMovePositionParam move;
  int ended = 0;
  move.Init(PlayerState::Jump, NotesLaneType::Top, 7, Vec3(0, -240, 0), Vec3(0, 20, 0),
            {kNoOwner, [&ended] { ++ended; }});
  for (int frame = 1; frame < 7; ++frame) {
    move.Update(kOneFrame);
    EXPECT_TRUE(move.IsMoving()) << "frame " << frame;
  }
  // Seven float steps of 1/60 can add up to slightly less than 7/60, so the last one is a
  // microsecond longer to be sure of crossing the end.
  move.Update(kOneFrame + 1e-6f);
  EXPECT_FALSE(move.IsMoving());
  EXPECT_EQ(move.CurrentPosition().y, 20);
  // A further update after the end must not report it again, so the count stays at 1.
  move.Update(kOneFrame);
  EXPECT_EQ(ended, 1);
  // Begun in the middle of a fall, as a jump from near the ground is, it lands on the lane too.
  move.Init(PlayerState::Jump, NotesLaneType::Top, 5, Vec3(0, -239.61f, 0), Vec3(0, 20, 0), {});
  while (move.IsMoving()) move.Update(kOneFrame);
  EXPECT_EQ(move.CurrentPosition().y, 20);
}

// This fall is given 0 frames, and the loop has no limit of its own: it stops only because the
// move ends when it reaches the lane.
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
    // The step that reaches the lane is cut short there and may be smaller than the one before, so
    // growth is required only while the move goes on.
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

// Its launch goes past the menus, so each test can choose the size of the team and the look of the
// stage.
class RunnerTest : public RhythmGameTest {
 protected:
  /// A play of the first practice chart with the first `cards` of the practice team, on a stage
  /// look with a vehicle (0) or without one (1).
  void LaunchWithCards(int cards, int stage = 0) {
    // Comes first, as the lines below change the option it prepares: stage look, life and team
    // size are laid over the practice settings.
    RhythmGameOption::SetOptionForOpenTest(kFirstPracticeChart, 0);
    RhythmGameOption::option().stageType = stage;
    // A reference into the option, so the trimming below changes the very team the scene will use.
    // With `cards` at 1, entries are removed at index 1 until one is left; a team that is already
    // small enough is left alone.
    auto& team = *RhythmGameOption::option().team;
    team.hp = kLongLife;
    while (team.chara_id_list.size() > cards) team.chara_id_list.RemoveAt(cards);
    Scenes::Load("SceneRhythmGame");
    driver.WaitUntil(
        [] {
          // The scene takes a while to load, so its object is looked for first, and the && keeps
          // Game() from being asked before it is there.
          return GameObject::Find("SceneRhythmGame") &&
                 Game()->currentState() == Main::State::GameMain;
        },
        "the play to begin");
  }
  /// The states `figure` goes through, from its current one, until it runs again.
  std::vector<PlayerState> StatesUntilRun(
      const Ref<TAVRO::RhythmGame::Character::PlayerCharacter>& figure) {
    std::vector<PlayerState> seen;
    driver.WaitUntil(
        [&] {
          const PlayerState state = figure->GetCurrentPlayerState();
          // Only a change is recorded, so a state that lasts many checks appears once in the list.
          if (seen.empty() || seen.back() != state) seen.push_back(state);
          // The state was recorded just above, so the list ends with Run, and a figure that is
          // already running gives {Run} alone.
          return state == PlayerState::Run;
        },
        "a run again");
    return seen;
  }
};

TEST_F(RunnerTest, ATopTapWithoutANoteJumpsAndTheRunnerComesBackDown) {
  LaunchWithCards(3);
  const Ref<Main> game = Game();
  ASSERT_EQ(game->PlayerCharacters().size(), 4u) << "three runners and the vehicle";
  const auto runner = game->CurrentPlayerCharacter();
  ASSERT_TRUE(runner);
  // The map's key is the slot's number, and the play starts with the left member running.
  EXPECT_EQ(runner,
            game->PlayerCharacters().at(ToInt(EffectUIManager::RunningCharacterType::Left)));
  EXPECT_TRUE(runner->gameObject()->activeSelf());
  // No frame passes before the state and the height are read, so the tap has to change both within
  // this call.
  game->UpdateNotesHit(NotesLaneType::Top, TapStatusType::Tap);
  EXPECT_EQ(runner->GetCurrentPlayerState(), PlayerState::Jump);
  EXPECT_EQ(runner->GetCurrentPlayerHeight(), NotesLaneType::Top);
  Shot("rhythm_runner_jump");
  const auto smoke = runner->transform()->Find("Smoke");
  ASSERT_TRUE(smoke) << "the runner has its landing dust";
  // The dust belongs to the landing. It must be still during the jump, and is waited for only
  // after the run has come back.
  EXPECT_FALSE(smoke->GetComponent<ParticleSystem>()->isPlaying());
  driver.WaitUntil([&] { return runner->GetCurrentPlayerState() == PlayerState::Run; }, "landing");
  EXPECT_EQ(runner->GetCurrentPlayerHeight(), NotesLaneType::Bottom);
  driver.WaitUntil([&] { return smoke->GetComponent<ParticleSystem>()->isPlaying(); },
                   "dust where it lands");
}

/// The pose whose picture a runner shows, by the names of its character's pictures; empty for
/// another picture.
std::string PoseShown(const Ref<TAVRO::RhythmGame::Character::PlayerCharacter>& runner) {
  // The id is padded to three digits: character 1 gives "RhythmGame/Runners/ch0010001_".
  const std::string prefix = fmt::format("RhythmGame/Runners/ch{:03}0001_", runner->CharaID());
  const auto figure = runner->transform()->Find("MoveY/Figure")->GetComponent<RawImage>();
  for (const char* pose : {"run1", "run2", "run3", "run4", "jump", "attack_long", "damage"}) {
    // Compares texture handles, not pixels, so it relies on a repeated load of one name giving the
    // object the figure already holds.
    if (figure->texture == Resources::Load<Texture>(prefix + pose)) return pose;
  }
  return "";
}

TEST_F(RunnerTest, TheSubscribersSlotRunsAsTheSubscriberAndHisHelperDoesNot) {
  using Slot = EffectUIManager::RunningCharacterType;
  RhythmGameOption::SetOptionForOpenTest(kFirstPracticeChart, 0);
  // LaunchWithCards prepares the option a second time, and this choice has to outlast that for the
  // center figure to be the subscriber's.
  RhythmGameOption::option().vipCharacterTarget = Slot::Center;
  LaunchWithCards(3);
  const Ref<Main> game = Game();
  const auto isVip = [](const Ref<TAVRO::RhythmGame::Character::PlayerCharacter>& figure) {
    // The subscriber's figure is told apart by the name of its object alone.
    return figure->gameObject()->name.starts_with("RunnerVip");
  };
  for (const Slot slot : {Slot::Left, Slot::Center, Slot::Right}) {
    EXPECT_EQ(isVip(game->PlayerCharacters().at(ToInt(slot))), slot == Slot::Center)
        << EnumName(slot);
    // The play start sets its help characters up without a subscriber.
    EXPECT_FALSE(isVip(game->HelpCharacters().at(ToInt(slot)))) << EnumName(slot);
  }
}

TEST_F(RunnerTest, ARunnersPictureFollowsItsRunStepsItsJumpAndItsLongStrike) {
  LaunchWithCards(3);
  const auto runner = Game()->CurrentPlayerCharacter();
  ASSERT_TRUE(runner);
  std::vector<std::string> shown;
  const auto watch = [&] {
    const std::string pose = PoseShown(runner);
    // Records changes only, so a picture held for many frames is one entry, and a picture outside
    // PoseShown's list is an empty one.
    if (shown.empty() || shown.back() != pose) shown.push_back(pose);
  };
  // The watch may begin anywhere in the cycle: it waits for a whole cycle from a "run2".
  driver.WaitUntil(
      [&] {
        watch();
        // Counts the entries from the first "run2" on. A watch that begins at "run3" records run3,
        // run4, run1, run2, run3, run4, run1, and only the last four count. While there is no
        // "run2" the distance is 0 and the wait goes on.
        return std::distance(std::ranges::find(shown, "run2"), shown.end()) >= 4;
      },
      "a run cycle");
  const std::vector<std::string> cycle = {"run2", "run3", "run4", "run1"};
  const auto first = std::ranges::find(shown, "run2");
  // Guards the copy of four entries below from reading past the end of the list.
  ASSERT_GE(std::distance(first, shown.end()), 4) << ::testing::PrintToString(shown);
  EXPECT_EQ(std::vector(first, first + 4), cycle) << "the run's steps are numbered from 2";

  Game()->UpdateNotesHit(NotesLaneType::Top, TapStatusType::Tap);
  driver.WaitUntil([&] { return PoseShown(runner) == "jump"; }, "the jump's picture");
  driver.WaitUntil([&] { return runner->GetCurrentPlayerState() == PlayerState::Run; }, "landing");
  // Asked for only after the landing, so that the strike starts from the run and not in the middle
  // of the jump.
  runner->ChangeAnimation({PlayerState::Attack_Long, NotesLaneType::Bottom});
  driver.WaitUntil([&] { return PoseShown(runner) == "attack_long"; }, "the long strike's picture");
  // Emptied once the strike's picture is up, so the run and the jump recorded before do not count.
  shown.clear();
  // About a second at 60 frames a second. Any other picture in that time, even for one frame,
  // would add a second entry.
  for (int frame = 0; frame < 60; ++frame) {
    driver.Frames();
    watch();
  }
  EXPECT_EQ(shown, std::vector<std::string>{"attack_long"})
      << "its hold shows the same picture as its start";
}

TEST_F(RunnerTest, ARunnersPosePicturesHoldNoPixelsUntilTheyAreShown) {
  LaunchWithCards(3);
  const Ref<Main> game = Game();
  for (const auto& [slot, runner] : game->PlayerCharacters()) {
    const std::string prefix = fmt::format("RhythmGame/Runners/ch{:03}0001_", runner->CharaID());
    for (const char* pose : {"damage", "lose"}) {
      // A character need not have both pictures; one it lacks is passed over.
      if (!Resources::Exists<Texture>(prefix + pose)) continue;
      // The check loads the picture itself, so it also needs a plain load to leave the pixels
      // undecoded.
      EXPECT_FALSE(Resources::Load<Texture>(prefix + pose)->isDecoded()) << prefix << pose;
    }
  }
  EXPECT_EQ(Texture::UnclaimedPrefetches(), 0u);
}

// The left member is running, so the strikes go to the center helper and then to the right one,
// while the left helper stays in its run throughout.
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
  // The right helper still stands on the bottom lane from the strike before. This strike on the
  // same lane sends it back to its run within the call.
  game->PlayHelpCharacterAttack(NotesLaneType::Bottom);
  EXPECT_EQ(right->GetCurrentPlayerState(), PlayerState::Run)
      << "a helper on the struck lane goes back first";
  EXPECT_EQ(helpers.at(ToInt(Slot::Left))->GetCurrentPlayerState(), PlayerState::Run);
  // Nothing else is asked of the center helper; its own strike has to run out.
  driver.WaitUntil([&] { return center->GetCurrentPlayerState() == PlayerState::Run; },
                   "the helper to leave");
}

TEST_F(RunnerTest, AOneCardTeamRunsWithItsOnlyRunnerAndLosesLifeToAHurdle) {
  LaunchWithCards(1, kStageWithoutVehicle);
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
  // With one member there is nobody to change to, so the figure that was hit stays the current
  // one.
  EXPECT_EQ(game->CurrentPlayerCharacter(), runner) << "a change of runner keeps the only one";
}

}  // namespace

namespace {

using TAVRO::RhythmGame::Character::PlayerVehicle;
using Slot = EffectUIManager::RunningCharacterType;

TEST_F(RunnerTest, TheLastRunnerChangeBringsTheVehicleWhichRisesToStrikeAndComesDown) {
  LaunchWithCards(3);
  const Ref<Main> game = Game();
  // The change to all three comes in the course of the play, so the notes are left to play
  // themselves until then.
  game->notesManager()->SetAutoPerformanceFlg(true);
  ASSERT_EQ(game->PlayerCharacters().size(), 4u) << "three runners and the stage's vehicle";
  driver.WaitUntil([&] { return game->EffectManager()->CurrentRunningCharacter() == Slot::All; },
                   "all three");
  // The cast gives null when the current figure is not the vehicle, which the next line catches.
  const auto vehicle = game->CurrentPlayerCharacter().As<PlayerVehicle>();
  ASSERT_TRUE(vehicle);
  EXPECT_TRUE(vehicle->gameObject()->activeSelf());
  EXPECT_TRUE(vehicle->CharaCard().empty()) << "no card of its own for the skills";
  const auto onFoot = game->PlayerCharacters().at(ToInt(Slot::Left))->CharaCard();
  ASSERT_EQ(onFoot.size(), 1u) << "a runner on foot gives its own card alone";
  EXPECT_EQ(onFoot.front()->master_charaCard()->chara_id,
            game->PlayerCharacters().at(ToInt(Slot::Left))->CharaID());
  // Switched off again before the strikes below, so that no automatic one mixes into the states
  // they expect. A strike already begun may still be going on, hence the wait for a run.
  game->notesManager()->SetAutoPerformanceFlg(false);
  driver.WaitUntil([&] { return vehicle->GetCurrentPlayerState() == PlayerState::Run; }, "a run");
  Shot("rhythm_vehicle");

  // A strike on the lane it stands on changes nothing at all.
  vehicle->ChangeAnimation({PlayerState::Attack, NotesLaneType::Bottom});
  EXPECT_EQ(vehicle->GetCurrentPlayerState(), PlayerState::Run);
  // One on the top lane is a rise, then a descent, a landing and the run again.
  vehicle->ChangeAnimation({PlayerState::Attack, NotesLaneType::Top});
  // The vehicle turns a strike on the other lane into a rise, so Attack is asked for and Jump is
  // what it reports.
  EXPECT_EQ(vehicle->GetCurrentPlayerState(), PlayerState::Jump);
  EXPECT_EQ(vehicle->GetCurrentPlayerHeight(), NotesLaneType::Top);
  EXPECT_EQ(StatesUntilRun(vehicle),
            (std::vector<PlayerState>{PlayerState::Jump, PlayerState::Descent,
                                      PlayerState::JumpDown, PlayerState::Run}));
  EXPECT_EQ(vehicle->GetCurrentPlayerHeight(), NotesLaneType::Bottom);

  // A run asked for on the way down from a rise waits for the landing.
  vehicle->ChangeAnimation({PlayerState::Attack, NotesLaneType::Top});
  // Asked for while the vehicle is still rising, a strike on the bottom lane starts the way down.
  vehicle->ChangeAnimation({PlayerState::Attack, NotesLaneType::Bottom});
  ASSERT_TRUE(vehicle->IsMoving());
  // Taken at once, this would cut the descent short. The state stays Descent, and JumpDown still
  // comes before Run.
  vehicle->ChangeAnimation({PlayerState::Run, NotesLaneType::Bottom});
  EXPECT_EQ(vehicle->GetCurrentPlayerState(), PlayerState::Descent);
  Shot("rhythm_vehicle_coming_down");
  EXPECT_EQ(
      StatesUntilRun(vehicle),
      (std::vector<PlayerState>{PlayerState::Descent, PlayerState::JumpDown, PlayerState::Run}));
}

TEST_F(RunnerTest, AMembersHelpStrikeFromTheVehicleHidesItsRiderUntilItIsBack) {
  LaunchWithCards(3);
  const Ref<Main> game = Game();
  game->notesManager()->SetAutoPerformanceFlg(true);
  driver.WaitUntil([&] { return game->EffectManager()->CurrentRunningCharacter() == Slot::All; },
                   "all three");
  const Ref<GameObject> rider = GameObject::Find("RiderLeft");
  ASSERT_TRUE(rider && rider->activeSelf());
  game->PlayHelpCharacterAttack(NotesLaneType::Top);
  // With all three aboard nobody runs alone, so the left member can help too and is the first to
  // do so.
  const auto helper = game->HelpCharacters().at(ToInt(Slot::Left));
  EXPECT_EQ(helper->GetCurrentPlayerState(), PlayerState::Attack);
  // The rider is the same member as the helper, so it is hidden while the helper is out and shown
  // again when the helper has left.
  EXPECT_FALSE(rider->activeSelf()) << "the member strikes in person";
  driver.WaitUntil([&] { return helper->GetCurrentPlayerState() == PlayerState::Run; },
                   "the helper to leave");
  EXPECT_TRUE(rider->activeSelf());
}

}  // namespace
