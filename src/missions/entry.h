// How the rest of the game opens the mission app and comes back to it: the scene with its start
// option, its claim operation and its statics. The board and its screens are only declared here.
#pragma once

#include <vector>

#include "core/app/app_scene_base.h"
#include "data/events/mission_card_list_modal_data.h"
#include "engine/base/global.h"
#include "engine/object/action.h"

namespace TAVRO::SceneMission {

class MissionUI;
class MissionHeaderViewController;
class MissionDataController;

/// The mission shown when another app covered the board.
class RestoreSceneStateMission : public SceneHome::RestoreSceneStateBase {
 public:
  int missionId = 0;
};

/// Answers whether a claim may start when asked with true; told false when it has ended.
using StopButtonFunction = Func<bool, bool>;

/// The mission app: the board of tabs with one screen per mission kind, the claims of rewards and
/// the return after a go-button jumped elsewhere.
class SceneMission : public SceneHome::AppSceneBase {
 public:
  struct Option {
    /// The mission to open the board on; 0 for the default tab. Cleared by every Prepare.
    int mission_id = 0;
    /// The mission to reopen after a go-button jump; written by the go-buttons.
    int back_mission_Id = 0;
    /// Asks for fresh tab data (the tabs are fetched on every opening anyway).
    bool bForceGetMissionTabList = false;
    /// Forces the mission list request.
    bool bForceGetMissionList = false;
  };
  static Option& option() { return engine::Global<Option>(); }
  /// The live scene, or none.
  static Ref<SceneMission> Instance();
  /// The scene is prepared and on top, or a board opened outside the app is on screen; what
  /// follows a claim is shown only while one is.
  static bool IsActive();
  /// The board that the home's missions page shows while it is open; none when it closes.
  static void SetOpenBoard(Ref<MissionUI> board);

  /// The board's part of opening the app, also run for the board of the home's missions page:
  /// fetches the missions, asks for the "how to get" data and builds `board` on the start
  /// option's mission, with `returnHome` as its screens' way home.
  static Step PrepareBoard(Ref<MissionUI> board, Shared<MissionDataController> data,
                           Action<> returnHome);
  /// The board's part of coming back on top: the tab list again, the missions when a tab
  /// changed, and the tab being refreshed shown again once they are in.
  static Step ResumeBoard(Ref<MissionUI> board, Shared<MissionDataController> data);
  /// Refreshes the missions counted on spending paid currency whenever some was spent, while it
  /// runs.
  static Step CheckProc(Shared<MissionDataController> data, Ref<MissionUI> board);

  /// Back to the board from an app that a go-button opened: that app is removed and the board is
  /// prepared afresh on the mission the go-button left from.
  static void BackMission();

  /// Claims the orders in one request and presents the result: toasts, the level-up dialog, one
  /// card-get dialog per card, and the time-over dialog. `stopBtnFun(true)` may refuse the claim;
  /// `stopBtnFun(false)` ends it. Every callback and the template may be none.
  static Step GetMissionReward(std::vector<int> orderIds, StopButtonFunction stopBtnFun,
                               Action<> reloadAct, Action<> reCreateAct,
                               Ref<GameObject> rewardGetModalPrefab, bool isViewGetModal,
                               Action<> afterRewardAct);
  /// Waits until no claim request runs, one more frame, then runs `action`; at once without one.
  static Step WaitApi(Action<> action);

  std::string LocalizeLabel() const override { return "MISSION_SCENE_NAME"; }
  SceneId SceneID() const override { return SceneId::SceneMission; }
  std::string BgmPath() const override { return "bgm002"; }
  Shared<SceneHome::RestoreSceneStateBase> RestoreState() override;
  Step Prepare() override;
  Step Release() override;
  Step Interrput() override;
  Step Resume() override;
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> state) override;

  /// The "how to get" dialog of a card the player does not own.
  void OpenHowToGetCardModal(int cardId);
  void OpenVipModal();
  /// The same for a board's screens: the app's own when it is open, else over the home that
  /// shows the board on its missions page.
  static void OpenHowToGetCardFromBoard(int cardId);
  static void OpenVipFromBoard();
  /// Leave, once no claim request runs.
  void ReturnHome();
  void ReturnApp();

  const Ref<MissionUI>& Board() const { return missionUI; }
  const Shared<MissionDataController>& MissionData() const { return missionData; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step WaitForClaims();
  static Step HowToGetCard(int cardId, Ref<Transform> root);
  void StartCheckProc();
  void StopCheckProc();
  void SetRootsShown(bool shown);

  Ref<MissionUI> missionUI;
  Ref<MissionHeaderViewController> headerUI;
  OptionalRef<Transform> transModalRoot;
  std::vector<Ref<GameObject>> roots;
  FIELDS(SceneMission, missionUI, headerUI, transModalRoot, roots)

  Shared<MissionDataController> missionData;
  bool isOpenVipModalFirst = false;
  Coroutine checkProc;
};

/// A notice announced mission `missionId`: the board asks the server about it when it next opens.
void NoticeStartMission(int missionId);
/// A notice told of a cleared mission, so the board's next look asks the server.
void SetIsNoticeMissionClear(bool notice);
/// The count on the mission app's badge, from the cached replies alone: one per achieved order, one
/// for a tab with news and nothing achieved, and one while today's free AP window is open.
int MissionBadgeCount();

}  // namespace TAVRO::SceneMission

namespace TAVRO::Mission {

/// How the event top opens the board's reward card list on its ranking and hunt rewards.
class MissionCardListModal {
 public:
  /// `closeEvent` runs once the list has closed, or at once when it cannot open.
  static void Open(const std::vector<MissionCardListModalData>& rankingCards,
                   const std::vector<MissionCardListModalData>& huntCards,
                   engine::Action<> closeEvent);
};

}  // namespace TAVRO::Mission
