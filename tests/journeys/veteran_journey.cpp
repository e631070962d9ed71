/*
 * Moves the player through a quest part: from its panel to the preparation, through story, dance,
 * meeting or song, and reads back the progress the server holds. The steps poll the running game
 * and tap when it is ready, and the dance, meeting and song loops stop after kFramesForAStep
 * rounds at the latest. For the song, WantedLanes turns the moving notes into lanes to hold, and
 * PlayTheSong turns changes in those lanes into finger presses and releases. Await and NextFrame
 * are virtual, so a fixture can handle dialogs during the steps that use them.
 */
#include "tests/journeys/veteran_journey.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "dance_battle/system/battle_system.h"
#include "devserver/player/quest_progress.h"
#include "engine/ui/graphics/screen_space.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma_data_manager.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/notes/barrage_notes.h"
#include "rhythm_game/notes/long_tap_notes.h"
#include "rhythm_game/notes/notes_manager.h"
#include "tests/quest/quest_test.h"

namespace VeteranJourney {
namespace {

using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::TimingType;
namespace Notes = TAVRO::RhythmGame::Notes;

/// The middle of a lane's half of the screen, where the thumb goes.
Vec2 LaneCentre(std::string_view half) {
  const Ref<GameObject> halves = GameObject::Find("LeftRight");
  const Ref<Transform> area = halves ? halves->transform()->Find(std::string(half)) : nullptr;
  // Throws because a gtest ASSERT can only return from a void function, and this one owes a
  // position.
  if (!area) throw std::logic_error("the rhythm game has no tap area of that name");
  return ScreenRect(*area).center();
}

/// The lanes a finger should be down on now, and whether a barrage is running.
struct LanesWanted {
  // Index 0 is the top lane, played on the left half, and index 1 the bottom lane, on the right;
  // PlayTheSong uses the same index as the finger's number.
  bool lanes[2] = {false, false};
  bool barrage = false;
};

LanesWanted WantedLanes(Main& game) {
  LanesWanted want;
  for (const auto& note : game.notesManager()->NotesList()) {
    if (!note || !note->isMoving() || note->isEnded() || !note->IsCheckOnBeat()) continue;
    if (note->GetComponent<Notes::BarrageNotes>()) {
      // A barrage counts once its timer reaches its travel time, and it asks for no lane itself;
      // PlayTheSong does the drumming.
      want.barrage |= note->timer() >= note->MoveRequiredTime();
      continue;
    }
    // A plain note wants the finger only while its timing reads Perfect. A long note goes on
    // wanting it past its mark until it has ended, when the check above drops it and the finger
    // lifts.
    const bool due = note->GetCurrentTiming() == TimingType::Perfect;
    const bool holding =
        note->GetComponent<Notes::LongTapNotes>() && note->timer() >= note->MoveRequiredTime();
    if (!due && !holding) continue;
    const NotesLaneType lane = note->CurrentNotesData()->lane;
    const bool both = note->GetComponent<Notes::MultiTapNotes>() || lane == NotesLaneType::Middle;
    want.lanes[0] |= both || lane == NotesLaneType::Top;
    want.lanes[1] |= both || lane == NotesLaneType::Bottom;
  }
  return want;
}

}  // namespace

void VeteranJourneyTest::TapPanel(int partId) {
  using TAVRO::SceneQuest::Coma::ComaDataManager;
  const auto panel = ComaDataManager::Instance()->ComaOf(partId);
  ASSERT_TRUE(panel) << "no panel for " << partId;
  Go(panel->gameObject()->name, fmt::format("part {}", partId));
}

void VeteranJourneyTest::OpenPreparation(int partId) {
  using TAVRO::SceneQuest::UI::BattlePrepareModalSetting;
  using PrepareDialog = TAVRO::SceneQuest::UI::BattlePrepareModalUI;
  TapPanel(partId);
  driver.WaitUntil(&IsPreparationSettled, "the preparation");
  driver.Seconds(0.5f);
  Go("Page1/Next");
  driver.WaitUntil(
      [] {
        return BattlePrepareModalSetting::Dialog()->CurrentState() == PrepareDialog::State::Page2;
      },
      "the preparation's second page");
  driver.Seconds(0.5f);
}

VeteranJourneyTest::Progress VeteranJourneyTest::ServerProgress(int partId) {
  // Stays all zeros when the server has no row for the part, so a part without one reads as not
  // cleared.
  Progress progress;
  OnServer([&](devserver::Call& call) {
    for (const auto& part : call.Get<devserver::QuestProgress>().parts) {
      if (part->id == partId) progress = {part->play_count, part->is_clear, part->star};
    }
  });
  return progress;
}

void VeteranJourneyTest::DanceToTheEnd() {
  using TAVRO::SceneBattle::BattleSystem;
  constexpr const char* kDancers[] = {"PlayerTeam/PlayerCentre", "PlayerTeam/PlayerLeft",
                                      "PlayerTeam/PlayerRight"};
  Await(&BattleSystem::IsInBattle, "the dance battle");
  for (int frame = 0; frame < kFramesForAStep && BattleSystem::IsInBattle(); ++frame) {
    if (!TapFirstOf(kDancers)) driver.Seconds(0.5f);
  }
  // The loop also ends when its rounds run out, so this tells a finished battle from one still
  // going.
  ASSERT_FALSE(BattleSystem::IsInBattle()) << Situation("the battle's end");
}

void VeteranJourneyTest::ReadStory(std::string_view which) {
  // Without this wait, a story not yet loaded would count as already over in the next line.
  Await([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, which);
  PlayUntil([] { return !SceneManager::IsLoaded(SceneId::SceneAdv); }, which);
}

void VeteranJourneyTest::GoOnAfterTheDance() {
  PlayUntil(
      [] {
        return SceneManager::IsLoaded(SceneId::SceneTouch) ||
               SceneManager::IsLoaded(SceneId::SceneAdv);
      },
      "the part going on after the battle");
  if (SceneManager::IsLoaded(SceneId::SceneTouch)) SitThroughTheMeeting();
  ReadStory("the closing story");
}

void VeteranJourneyTest::SitThroughTheMeeting() {
  const Vec2 kSpeechWindow{960, 1000};
  constexpr int kIdleFrames = 60;
  // Counts frames since the last tap. With no end mark, frames 1 to 59 try the ignore button, and
  // the 60th taps the window instead.
  int idle = 0;
  for (int frame = 0; frame < kFramesForAStep && SceneManager::IsLoaded(SceneId::SceneTouch);
       ++frame) {
    // A line typed out, or a present shown once no line is left, waits for a tap on the window.
    if (driver.IsVisible("MessageBox/EndMark") || ++idle == kIdleFrames) {
      driver.TapAt(kSpeechWindow);
      taps_.emplace_back("the speech window");
      idle = 0;
    } else if (TapNow("IgnoreButton/Ignore")) {
      taps_.emplace_back("IgnoreButton/Ignore");
      idle = 0;
    }
    NextFrame();
  }
  ASSERT_FALSE(SceneManager::IsLoaded(SceneId::SceneTouch)) << Situation("the meeting's end");
  meetings_ += 1;
}

void VeteranJourneyTest::PlayTheSong() {
  const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
  const Ref<Main> game = scene ? scene->GetComponent<Main>() : nullptr;
  ASSERT_TRUE(game) << Situation("the rhythm game");
  Await([&] { return game->currentState() == Main::State::GameMain; }, "the song");
  const Vec2 lanes[] = {LaneCentre("Left"), LaneCentre("Right")};
  bool held[2] = {false, false};
  for (int frame = 0; frame < kFramesForAStep && game->currentState() == Main::State::GameMain;
       ++frame) {
    LanesWanted want = WantedLanes(*game);
    // A barrage takes every new touch: lift and strike again every other frame.
    if (want.barrage && frame % 2 == 0) want.lanes[0] = !held[0];
    // Sends only changes, so a held note gets one press and one release. In a barrage with no
    // other note due and the finger up, frame 0 presses, frame 1 releases and frame 2 presses
    // again.
    for (int finger = 0; finger < 2; ++finger) {
      if (want.lanes[finger] == held[finger]) continue;
      if (want.lanes[finger])
        driver.Press(lanes[finger], finger);
      else
        driver.Release(finger);
      held[finger] = want.lanes[finger];
    }
    driver.Frames();
  }
  // The song can end with a finger still down, which would otherwise stay pressed into the next
  // step.
  for (int finger = 0; finger < 2; ++finger)
    if (held[finger]) driver.Release(finger);
  taps_.push_back("the song");
}

}  // namespace VeteranJourney
