#pragma once

#include "core/sequence/sequence.h"

namespace TAVRO::SceneHome {
class SceneHome;
namespace UI {
class PhoneUIManager;
}
}  // namespace TAVRO::SceneHome

namespace TAVRO::SceneHome::Sequence {

/// The home's states, in the order a start passes them. INVALID has no state.
enum class SequenceType {
  BEGIN = 0,
  LOCK_SCREEN = 1,
  MAIN = 2,
  SKINSHIP = 3,
  APP_SCREEN = 4,
  TUTORIAL = 5,
  INVALID = 6
};

using HomeSequenceBase = Util::Sequence::SequenceBase<SceneHome>;

class SequenceManager : public Util::Sequence::SequenceManagerBase<SceneHome> {
 public:
  void Start(const Ref<SceneHome>& owner) override;
};

/// Enters `seq` with `option` for as long as the home lives: the exits that the icons and the
/// apps take out of the home's states.
Action<> EnterAction(const Ref<SceneHome>& home, SequenceType seq,
                     Shared<Util::Sequence::SequenceOptionBase> option);
/// The loading bar's steps of a return to the home: the home data, the home built, and the return.
constexpr int kReturnHomeUnits = 3;
/// Hides the home under the apps, or shows it again: all but the phone's canvas.
void ShowHomeUnderApps(bool shown);
/// Hides the home for a touch visit, or shows it again: the background stays.
void ShowHomeUnderVisit(bool shown);
/// The home's background of the home character's dress-up set, built anew.
void CreateHomeBackGround();
/// Plays the day's login bonuses and is true when they opened their app, that is when a load
/// began during the playback. An app still closing behind the home does not count: taken for the
/// bonus's app, the home would go the bonus's way back and finish its start with the input off.
StepOf<bool> PlayLoginBonusLeftHome();

/// Wires the home's exits: a touch visit to SKINSHIP, an app opening over the home to APP_SCREEN.
void SetExits(const Ref<SceneHome>& home, const Shared<Util::Sequence::SequenceOptionBase>& option);

/// Runs once per home start: the server calls, the resume offers, then the lock screen or the home.
class BeginSequence : public HomeSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}

  /// What a resume offer does with the player's choice; any of them may be empty.
  struct SaveDataActs {
    Action<> restartAdv23_18Act;
    Action<> restartPartAct;
    Action<> deletePartAct;
    Action<> restartSuggestionAct;
    Action<> deleteSuggestionAct;
    Action<> restartWeekQuestAct;
  };
  /// On a start from the title, offers the first interrupted play found (tutorial part, quest
  /// part, touch visit, weekly quest) for replay or deletion; a deletion is sent to the server.
  static Step CheckSaveData(SaveDataActs acts);
  /// The quest part is given up on the server.
  static Step CallPartRetireApi(int part_id);
  static Step CallSuggestionRetireApi(int suggestion_id);

 private:
  struct Offer;
  /// True for a replay, false for a confirmed deletion.
  static StepOf<bool> RunReplayAndDelete(Offer offer);
  static Step AskResumeTutorial();
  /// What the player chose at the resume offers of one start; all false at first.
  struct RestartFlags {
    bool isRestartTutorialAdv23_18 = false;
    bool isRestartQuest = false;
    bool isRestartSuggestion = false;
    bool isRestartWeekQuest = false;
  };
  /// The home is built and its start goes on to the state chosen.
  Step StartHome(Shared<RestartFlags> flags);
};

/// The lock screen of a start: a pause, the unlock, then the home.
class LockScreenSequence : public HomeSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}

  /// The way back from the login-bonus app: the home comes back behind its lifting blur.
  Step ExecuteLoginBonus();

 private:
  /// The phone frame seen at the start, or none.
  OptionalRef<UI::PhoneUIManager> phoneMng;
};

/// The home as the player uses it: the announcements of the day, then the character, the icons
/// and the calls.
class MainSequence : public HomeSequenceBase {
 public:
  Step Execute() override;
  /// Leaving the home for an app or a visit ends its incoming calls until it is back.
  void Exit() override;
  /// A lesson's one message about the page `pageNo`, over a dark filter until a tap. The home's
  /// own chain does not run it.
  static Step ReTutorialHomeExtension(int pageNo);

 private:
  /// The day's login bonuses; `played_action` runs when they opened an app.
  Step PlayLoginBonus(Action<> played_action);
  /// The event rankings due to be shown, then the other announcements that pop up by themselves.
  Step PlayPopup(Action<> onMoveScene);
  /// The video app's announcements, before the others.
  Step PlayUmbracastPopup(Action<> onMoveScene);
  /// The time-limited sales that offer themselves, one after another, until the player goes to
  /// the shop from one (`on_shop`).
  Step PlayTimeSale(Action<> on_shop);
  /// The first promotion talk not yet viewed: its movie on the home, or its scenario, which
  /// takes the player away (`callback` hears whether it did).
  Step PlayPromotion(Action<bool> callback);
  /// The player's birthday: the wish, then the birthday app when it is part of the game.
  Step PlayUserBirthDay(Action<> played_action);
  /// The lesson after the quest has just been repeated; the tracking question follows it, in this
  /// run or, when an announcement takes the player away first, in a later one.
  static bool& bEndTutorial();

  /// An announcement has taken the player to another scene, which ends the chain.
  bool bMoveScene = false;
};

/// While apps are open over the home; it refreshes the home when the last one closes.
class AppScreenSequence : public HomeSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// A touch visit of the home character: the home makes way for the touch scene, and is refreshed
/// when the visit ends.
class SkinShipSequence : public HomeSequenceBase {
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

  /// The lessons, one for each home step of the first-run tutorial.
  static Step Home1TutorialCommands();
  static Step HomeChatTutorialCommands();
  static Step Home2TutorialCommands();
  static Step Home3TutorialCommands();
  static Step NoctaCardTutorialCommands();
};

}  // namespace TAVRO::SceneHome::Sequence
