// A new player's first run by taps only: the player, the stretches and the steps the server holds.
// The player reads every line, takes the first answer offered and follows every pointer.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/tutorial/tutorial_step.h"
#include "engine/driver/screen_survey.h"
#include "tests/journeys/journey_test.h"

namespace NewPlayerJourney {

using TAVRO::Tutorial::TutorialStep;

/// The name the player gives.
inline constexpr const char* kPlayerName = "Mika";

/// The steps of the tutorials that the first run moves on, as the server holds them; a kind it has
/// no row of counts as not started.
struct Steps {
  TutorialStep startUp = TutorialStep::Start;
  TutorialStep prologue = TutorialStep::Start;
  TutorialStep quest = TutorialStep::Start;
  TutorialStep home = TutorialStep::Start;

  bool operator==(const Steps&) const = default;
};

class FirstRunPlayer : public JourneyTest {
 protected:
  FirstRunPlayer();
  ~FirstRunPlayer() override;

  /// A part of the run that ends where `reached` says, within `frames` frames played.
  struct Stretch {
    std::string goal;
    int64_t frames;
    std::function<bool()> reached;
    /// What the player taps when it is there, first things first. Under a lesson's filter only
    /// the pointed-at target can be reached, so lesson targets are safe to list.
    std::span<const char* const> targets;
  };

  /// Plays the stretch. With `killAtEachStep`, the client is ended without warning as soon as
  /// the server holds steps it did not hold before, and started again. It looks after every
  /// move, since a reply may land in any frame.
  void Play(const Stretch& stretch, bool killAtEachStep = false);

  /// The steps the server holds for the player; none before the first login.
  std::optional<Steps> StepsOnTheServer();
  /// The start-up's and the tutorials' steps on the server, each time they changed.
  std::vector<Steps> HeldSteps() const;
  /// The steps of one tutorial that the server has held, in order of their values.
  std::set<TutorialStep> StepsHeld(TutorialStep Steps::*tutorial) const;
  /// Where in `HeldSteps()` the tutorial first reached the step; -1 if never.
  std::ptrdiff_t FirstHeld(TutorialStep Steps::*tutorial, TutorialStep step) const;
  /// From here on, `HeldSteps()` starts at the steps the server holds now.
  void ForgetEarlierSteps();

  std::string NameOnTheServer();

  /// Called before each of the player's moves, to look at the screen as it stands.
  virtual void OnLook() {}

  /// The language the player chooses when the game asks.
  const char* language_ = "Modal_Language/English";
  /// The account every restart of a killed client logs in with again.
  SampleAccount account_ = SampleAccount::New();

 private:
  /// Notes the player's steps after each of its operations, on the server's thread. Two reports
  /// in a row may both land between two looks of the player, so the player does not look for
  /// them itself.
  void NoteStepsOf(int playerId);
  /// Ends the client and starts it again when the server has moved on since the last restart.
  bool KillIfTheStepsMoved();
  /// One move of the player; false when there was nothing to do but wait. Each move looks at the
  /// screen once, and ends once it has tried to drive the game, even in vain: the frames that ran
  /// meanwhile leave the look out of date.
  bool Move(std::span<const char* const> targets);
  void EnterNameAndBirthday();
  /// The map's panel that one of its lessons points at, once a finger can reach it; empty
  /// otherwise.
  std::string LessonPanel(const engine::ScreenSurvey& screen);
  /// What the visit's lesson asks of a finger on the character, when it asks.
  bool MoveInTheVisit(const engine::ScreenSurvey& screen);
  /// Holds the memory card that the preparation's lesson points at.
  bool MoveInThePreparation(const engine::ScreenSurvey& screen);
  /// Sweeps the home to its next page where the home's page lesson points.
  bool MoveOnTheHomesPages(const engine::ScreenSurvey& screen);
  /// Taps the hearts of a battle as they come, and the character a lesson points at.
  bool MoveInTheBattle(const engine::ScreenSurvey& screen);
  /// Tries a tap on the first of `targets` that the screen shows within reach; false when none is.
  bool TapFirstOf(const engine::ScreenSurvey& screen, std::span<const char* const> targets);

  mutable std::mutex stepsMutex_;
  std::vector<Steps> stepsHeld_;
  /// How often the held steps changed, and at which count the client was last killed.
  int stepChanges_ = 0;
  int stepChangesKilledFor_ = 0;
};

}  // namespace NewPlayerJourney
