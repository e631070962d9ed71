#pragma once

#include "core/sequence/sequence.h"

namespace TAVRO::SceneHome {
class SceneHome;
}

namespace TAVRO::SceneHome::Sequence {

/// The home's states, in the order a start passes them.
enum class HomeState {
  Begin = 0,
  LockScreen = 1,
  Main = 2,
  SkinShip = 3,
  AppScreen = 4,
  Tutorial = 5
};

using HomeSequenceBase = Util::Sequence::SequenceBase<SceneHome>;

class SequenceManager : public Util::Sequence::SequenceManagerBase<SceneHome> {
 public:
  void Start(const Ref<SceneHome>& owner) override;
};

/// Runs once per home start: the server calls, the resume offers, then the lock screen or the home.
class BeginSequence : public HomeSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}

 private:
  struct Offer;
  /// What the player chose to go on with.
  enum class Resume { None, TutorialPart, QuestPart, Suggestion, WeekQuest };
  /// On a start from the title, offers the first interrupted play found (tutorial part, quest
  /// part, touch visit, weekly quest) for replay or deletion; a deletion is sent to the server.
  StepOf<Resume> CheckSaveData();
  /// True for a replay, false for a confirmed deletion.
  StepOf<bool> RunReplayAndDelete(Offer offer);
  Step AskResumeTutorial();
};

/// The lock screen of a start: a pause, the unlock, then the home.
class LockScreenSequence : public HomeSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// The home as the player uses it: the character, the icons, the calls.
class MainSequence : public HomeSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}

 private:
  /// The event rankings due to be shown, then the other announcements that pop up by themselves.
  Step PlayPopup();
  /// The video app's announcements, before the others.
  Step PlayUmbracastPopup();
  /// The time-limited sales that offer themselves, one after another, until the player goes to
  /// the shop from one.
  Step PlayTimeSale();
  /// The first promotion talk not yet viewed: its movie on the home, or its scenario, which
  /// takes the player away.
  Step PlayPromotion();
  /// The player's birthday: the wish, then the birthday app when it is part of the game.
  Step PlayUserBirthDay();
  void OnMoveScene() { bMoveScene = true; }

  /// An announcement has opened another scene, which ends the chain.
  bool bMoveScene = false;
  /// A sale's offer sent the player to the shop, which ends the chain.
  bool bToShop = false;
};

/// While apps are open over the home; it refreshes the home when the last one closes.
class AppScreenSequence : public HomeSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// The first-run tutorial's steps on the home: messages, then the app icon to tap. The home stays
/// here until the tapped icon opens its app.
class TutorialSequence : public HomeSequenceBase {
 public:
  /// The home is part of the first-run tutorial, which ends at the second team lesson.
  static bool IsHomeTutorial();

  Step Execute() override;
  void Exit() override {}
};

}  // namespace TAVRO::SceneHome::Sequence
