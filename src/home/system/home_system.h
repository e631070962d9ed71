#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "data/events/event_data.h"
#include "data/notices/call_collection_manager.h"
#include "net/enums/home.h"
#include "net/master/master_collection.h"

namespace TAVRO::SceneHome::UI {
class AppMenuManager;
class HomeUI;
class PhoneWavesUI;
}  // namespace TAVRO::SceneHome::UI

namespace TAVRO::SceneHome::Character {
class CharacterManager;
}

namespace TAVRO::SceneHome {

/// The home screen's logic while the home scene is loaded: it builds the icons, keeps their badges
/// up to date and runs the home character. It lives and dies with the home scene; its statics
/// (the entry counts and flags) outlive it until the game restarts. Its static members act on the
/// live one and do nothing (or answer false or 0) while there is none.
class HomeSystem : public BehaviourBase {
 public:
  /// What the start reactions must handle on this entry.
  struct HomeStartEventOption {
    /// The character is away on this entry: a note stands in his place until he comes back.
    bool IsNotCharaSituation = false;
    /// The released phone calls, to take from the server and present.
    Data::Rows<Data::CallCollectionData> eventDatas;
    void Reset() {
      IsNotCharaSituation = false;
      eventDatas.clear();
    }
  };

  static Ref<HomeSystem> Instance();
  /// Seconds without a line after which the character speaks up.
  static constexpr float kLeavePlayTime = 20;

  using CharacterManager = TAVRO::SceneHome::Character::CharacterManager;

  /// The music of the home character's dress-up set, played by its code.
  static void PlayHomeBgm();
  void _PlayBgm(const std::string& bgmPath);
  /// Redraws the badge of that app's icons; HomeIcon{} redraws them all.
  static void UpdateAppIconBadge(Network::HomeIcon icon);
  /// The event views open over the home, kept while an app is shown so that they open again on
  /// return.
  struct ViewEventStatus {
    bool isOpenedEventList = false;
    bool isOpenedEventTopView = false;
    /// The event whose top view opens with the home; 0 for none.
    int openEventID = 0;
    /// An app was started from an event top's launcher: the views are forgotten on leaving.
    bool isAutoReset = false;
    void Reset() { *this = {}; }
  };
  static bool ViewEventList();
  /// The event list says whether it is open over the home.
  static void SetViewEventList(bool view);
  static bool ViewEventTopView();
  static int ViewEventID();
  /// Forgets the views and the anniversary to show again.
  static void ResetViewEvent();
  /// Opens the event's top view over the home; in the home the notice widget and the idle count
  /// wait while it is open, and `closeAct` runs when it closes.
  Step OpenEventTopModalProc(Shared<Data::EventData> event, Action<> closeAct,
                             bool isFromAnniversary);
  /// An app was started from the event top's launcher.
  void ExecuteLauncherApp() { viewEventStatus.isAutoReset = true; }
  /// The touch-visit icon shows while a suggestion waits, the character is there and no tutorial
  /// runs.
  static void UpdateSuggestionIcon();
  /// What a press on the touch-visit icon starts; the home's states set it to make way for a touch
  /// visit.
  static Action<> OnPlaySkinShip();
  static void SetOnPlaySkinShip(Action<> action);
  /// How many times the home has been entered since the game started.
  static void AddBootSceneCount();
  static int BootSceneCount();
  /// The first home entry since the game started: the character greets rather than welcomes back.
  static bool IsBootHomeFirst() { return BootSceneCount() < 2; }
  /// The home is being entered from the title; the start reactions clear it.
  static bool IsOpenFromTitle();
  static void SetIsOpenFromTitle(bool fromTitle);
  /// The home is being built for the first time since its entry: the icons are made then.
  static bool IsInitialize();
  static void SetIsInitialize(bool initialize);
  /// The anniversary event whose dialog the home shows again after an app opened from it; 0 for
  /// none. The refresh on return opens it.
  static int AnniversaryEventId();
  static void SetAnniversaryEventId(int eventId);
  /// The dress-up app changed the home's set: the next refresh builds the background again.
  static bool IsChangeVestaire();
  static void SetIsChangeVestaire(bool changed);
  /// A call of the start reactions or the call loop is being presented.
  static bool IsPlayPhoneNow();
  /// The incoming-call loop is taking a call from the server.
  static bool& IsPlayPhoneLoopNow();
  static bool IsStartReactionProcExecute();
  /// The phone record lacks the history of one of these collections, so it must be fetched again.
  static bool IsNeedGetPhone(const std::vector<int>& collections);
  static bool IsFinishedQuestTutorial();

  /// The first build after the home's entry: the icons, the background, the character and the
  /// views, as UpdateHomeInfo makes them.
  static Step Initialize();
  /// Before an app is shown over the home: closes the event views, settles an uninstall at once
  /// and stops the idle and start reactions.
  static Step LeaveSceneHome();
  /// Builds the home or refreshes it after an app.
  static Step UpdateHomeInfo();
  /// The icons made anew; ends once they rest in their places.
  Step RebuildAppMenus();
  /// The home is ready to be used: the phone frame goes behind the notices and the dialogs, and
  /// the start reactions begin; the step does not wait for them.
  static Step HomeStartSetup();
  static void StopStartReactionProc();

  /// An app icon was let go on the uninstall zone: the character has his word, and a moment
  /// later the app comes back with another. A reinstall still running is left to finish.
  static void UnInstallAppProc();
  void StopUnInstallAppProc();
  /// Brings the uninstalled app back; unless `isSkipAnim`, with its clip, and the character
  /// listens again.
  Step ReInstallAppProc(bool isSkipAnim);
  /// The seconds between the character's word on an uninstall and the app's return.
  float WaitTimeAppInstall() const { return waitTimeAppInstall; }

  /// The home's blur comes in (or goes), then `callback` runs.
  static void CameraBlurIn(Action<> callback);
  static void CameraBlurOut(Action<> callback);
  /// Loads the home character of the player's dress-up set.
  Step LoadCharacterProc();
  /// Builds the background of the player's dress-up set, the picture `imageId`, and waits until it
  /// shows.
  Step CreateBackGround(int imageId);
  /// Past the first lesson the home tutorial keeps the phone's badge where it is.
  void HoldPhoneBadgeInTutorial();
  /// Keeps the released phone calls that the start reactions take, and decides whether the
  /// character is away on this entry: when one of them is his own call, on a later entry by
  /// chance, and on the player's birthday. Away, he is hidden and a note shows in his place.
  void PrepareNotCharaSituation();
  const HomeStartEventOption& StartEventOption() const { return option; }

  /// The idle count: after `isleavePlayTime` seconds without a line the character speaks up.
  /// Nothing starts while a call is being presented or while it runs already.
  static void StartLeavePlayReactionProc();
  static void StopLeavePlayReactionProc();
  /// Counting goes on from where it stopped unless the stop reset it.
  static void StartLeaveTimeCount();
  static void StopLeaveTimeCount(bool isReset);
  /// Every line the character says starts the idle count again.
  static void ResetLeavePlayTime();
  float LeavePlayTimeCount() const { return leavePlayTimeCount; }
  /// The signal bars show one bar while the character is away.
  void _UpdatePhoneWaves();
  /// Right after the home shows: takes the released calls, lets an away character come back,
  /// then he greets the player and the idle count starts.
  void _PlayStartReactions();
  /// Takes one released call: unlocks it and lets the player know it rang.
  Step ExecuteHomeStartEvent(Shared<Data::CallCollectionData> data);

  Ref<TAVRO::SceneHome::UI::HomeUI> UI() const { return homeUI; }
  Ref<TAVRO::SceneHome::UI::AppMenuManager> AppMenu() const { return appMenu; }
  Ref<CharacterManager> Character() const { return character; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step _Initialize();
  Step _UpdateHomeInfo();
  Step _LeaveSceneHome();
  void _HomeStartSetup();
  Step _UnInstallAppProc();
  Step _CameraBlurIn(Action<> callback);
  Step _CameraBlurOut(Action<> callback);

  Ref<TAVRO::SceneHome::UI::HomeUI> homeUI;
  Ref<TAVRO::SceneHome::UI::AppMenuManager> appMenu;
  Ref<CharacterManager> character;
  Step StartReactionProc();
  /// Notice toasts may show again, unless the event list covers the home.
  static void AllowNoticeToasts();
  /// The away character comes back after a while and fades in.
  Step ComeBack();
  /// Reopens the kept event top view, or opens the event the home was entered for.
  Step _ViewEventSetting();
  /// The notice widget is off while an event view is shown over the home.
  static void _ViewEventOptionSetting(bool is_view);
  void OnCloseEventTop();
  /// Before the event top view captures the screen, the home under it is hidden.
  void HideHomeForEventTop();
  void ShowHomeCanvases(bool shown);
  /// The anniversary dialog of that event, on a host that outlives the home; none for 0.
  static void OpenAnniversary(int eventId);
  /// Loads the character of the set, shown, then decides whether he is away this time.
  Step ShowCharacter();
  /// The kept or asked-for event top view, else the anniversary to show again.
  Step ShowEventViews();
  /// The home's still: its background and the character who speaks over it.
  Step LoadStill(int charaId, int collectionId);
  Step LoadMovieStill(int charaId, Shared<Network::Response::MasterCollection::List> collection);
  /// The released calls of the start: from the title taken all at once, else presented in turn.
  Step TakeReleasedCalls(Data::Rows<Data::CallCollectionData> events);
  Step LeaveTimeCountProc();
  /// The quick-launch bar moves the dialog camera as it opens and closes.
  void SetLauncherCameraActions();
  static void SetCameraModalDepth(int depth);
  Step LeavePlayCharacterReactionProc();

  OptionalRef<TAVRO::SceneHome::UI::PhoneWavesUI> phoneWaves;
  /// The chance, on an entry that is not the first, that the character is away.
  float notCharaSituationPercent = 10;
  /// How long the note shows before he comes back, and how long he takes to fade in.
  float notCharaSituationWaitTime = 2;
  float notCharaSituationFadeTime = 0.5f;
  float isleavePlayTime = kLeavePlayTime;
  float waitTimeAppInstall = 1.5f;
  /// The dialog camera draws over the phone's screen; while the quick-launch bar is open it goes
  /// below it, so that the whole home is blurred behind the bar.
  int CameraModalDepthNormal = 40;
  int CameraModalDepthLauncher = 10;
  HomeStartEventOption option;
  ViewEventStatus viewEventStatus;
  Action<> _PlaySkinShip;
  float leavePlayTimeCount = 0;
  Coroutine startReactionProc;
  Coroutine timerCountProc;
  Coroutine leavePlayReactionProc;
  Coroutine appUnInstallActionProc;
  Coroutine appReInstallActionProc;
  FIELDS(HomeSystem, homeUI, appMenu, character, phoneWaves, notCharaSituationPercent,
         notCharaSituationWaitTime, notCharaSituationFadeTime, isleavePlayTime, waitTimeAppInstall,
         CameraModalDepthNormal, CameraModalDepthLauncher)
};

}  // namespace TAVRO::SceneHome
