#pragma once

#include <string>

#include "tests/journeys/veteran_journey.h"
#include "tests/monkey/scene_runs.h"

/// The veteran's game, played at random in one scene. The ways in that the scene table names use
/// the public part.
class MonkeyTest : public VeteranJourney::VeteranJourneyTest,
                   public ::testing::WithParamInterface<SceneRun> {
 public:
  using VeteranJourneyTest::ComeHome;
  using VeteranJourneyTest::driver;
  using VeteranJourneyTest::OnServer;
  using VeteranJourneyTest::ReachTitle;
  using VeteranJourneyTest::Relaunch;
  using VeteranJourneyTest::server;
  using VeteranJourneyTest::SetServerCount;

  /// Taps the target once it can be reached.
  void Tap(const Target& target) { Go(target, target.ToString()); }
  /// Taps the app's icon, on the home's page or else in the dock's list.
  void TapAppIcon(const std::string& icon);
  /// Opens the app by its icon.
  void OpenApp(const char* icon, SceneId scene);
  /// Until the scene has loaded and the player's input is back.
  void WaitForScene(SceneId scene);
  /// The quest map from the home, at rest.
  void OpenQuestMap();
  /// Turns down an offer to resume play stopped partway, or confirms the discard; whether there
  /// was one.
  bool DeclineResume();
  /// A quest part's panel tapped on the map.
  void TapQuestPart(int partId);
  /// A quest part begun from its panel through its preparation.
  void StartQuestPart(int partId);
  /// Taps on through a story, as a reader does, until `done`.
  void ReadUntil(const std::function<bool()>& done, std::string_view goal) {
    PlayUntil(done, goal);
  }

 protected:
  void TearDown() override;

  /// Enters the run's scene from wherever the game is.
  void Enter();
  /// Enters the run's scene, or fails the test saying `when` and what led elsewhere.
  bool EnterOrSay(std::string_view when);
  /// The home's middle page at rest, by the back key and the buttons, or by a new start.
  void ReturnHome();
  /// Towards the home for so many seconds; whether it got there.
  bool StepHome(int steps);
  /// One step towards the home: a question answered, a list closed, a page turned, a story read
  /// on or the back key.
  void TakeAStepHome(int step);
  /// The home's middle page, at rest and uncovered.
  bool AtTheHomePage();
  /// What the home's middle page at rest still waits for, or nothing.
  std::string HomePageWaitsFor();
  bool InRunScene() const;
  /// Whether no other app lies over the run's scene, one that it opened and stays loaded under.
  bool UncoveredByAnotherApp() const;
  /// Play in the scene for `frames`.
  void Play(int frames, unsigned seed);
};
