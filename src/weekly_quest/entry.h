// How the rest of the game opens the weekly quest app and hands it work: the scene with its
// process-wide hand-off values. The map, the game and the result are only declared here.
#pragma once

#include <string>

#include "core/app/app_scene_base.h"
#include "engine/base/global.h"
#include "net/records/week_quest.h"

namespace TAVRO::SceneWeekQuest {

namespace QuestSelect {
class QuestSelectUI;
}
namespace Header {
class HeaderViewController;
}
namespace Result {
class ResultRoot;
}
namespace Game {
class MinigameMain;
}
class WeekQuestChallengeModal;

/// The weekly quest app (scene 13): the map of places per weekday, the spell game a start plays,
/// the result with its rewards, and buying back weekly AP. Other features reach it through the
/// statics below, which outlive the scene.
class SceneWeekQuest : public SceneHome::AppSceneBase {
 public:
  using Location = Network::Response::WeekQuestMap::Week::Location;

  /// The item a how-to-get route is after, and how many of it; 0 for none. Cleared once the goal
  /// is reached and when the scene goes.
  static int& NeedItemId() { return engine::Global<Statics>().needItemId; }
  static int& NeedItemNum() { return engine::Global<Statics>().needItemNum; }
  /// The weekly quest whose order the app opens at once (a how-to-get route); 0 for none.
  static int& InitialWeekQuestId() { return engine::Global<Statics>().initialWeekQuestId; }
  /// The card screens' level-limit dialog is open, so a reached goal is told as its own toast.
  static bool& IsLevelLimitExceed() { return engine::Global<Statics>().isLevelLimitExceed; }
  /// The map must be fetched when the app prepares (a new weekly quest was announced).
  static bool& IsNeedApi() { return engine::Global<Statics>().isNeedApi; }
  /// The saved weekly quest that the app resumes when it opens; 0 for none.
  static int& ResumeWeekQuestId() { return engine::Global<Statics>().resumeWeekQuestId; }
  /// The reload dialog is up, during which the map plays no unlock presentation.
  static bool& IsOpenUpdateModal() { return engine::Global<Statics>().isOpenUpdateModal; }

  std::string LocalizeLabel() const override { return "HOME_APP_WEEKQUEST"; }
  SceneId SceneID() const override { return SceneId::SceneDailyQuest; }
  std::string BgmPath() const override;
  Step Prepare() override;
  Step Intro() override;
  Step InterrputBeforePrepare() override;

  /// Sets IsNeedApi when the stored map is missing, stale, or a difficulty has become unlockable.
  static void CheckNeedApi();

  Step DownloadAssets();
  void StartTimeCheck();
  void StopTimeCheck();
  Step OpenUpdateModal();
  void StartGame(Shared<Location> location, int weekQuestId);
  void StartResult(int locationId, int weekQuestId, bool bAllQuest);
  void OnShortage();
  void CloseModals();

  /// The parts the scene conducts; none before the layout is loaded.
  const Ref<QuestSelect::QuestSelectUI>& Map() const { return questSelectUI; }
  const Ref<Header::HeaderViewController>& HeaderView() const { return header; }
  const Ref<Result::ResultRoot>& ResultScreen() const { return resultRoot; }
  Ref<Game::MinigameMain> Minigame() const;
  Ref<WeekQuestChallengeModal> ChallengeModal() const;

 protected:
  void OnDestroy() override;

 private:
  struct Statics {
    int needItemId = 0;
    int needItemNum = 0;
    int initialWeekQuestId = 0;
    bool isLevelLimitExceed = false;
    bool isNeedApi = false;
    int resumeWeekQuestId = 0;
    bool isOpenUpdateModal = false;
  };

  Step TimeCheck();
  Step _StartGame(Shared<Location> location, int weekQuestId);
  /// A failed start, or a game ended without a result: the map again.
  void ReturnToMap(int weekQuestId);
  void ReturnFromResult(int weekQuestId);
  /// The goal toast of a how-to-get route once its item count is reached; empty otherwise.
  std::string GoalToast();
  void InitMap(int initWeekQuestId);
  void ShowFrameExtras(bool shown);
  void PlayOwnBgm();

  OptionalRef<GameObject> minigamePrefab;
  OptionalRef<GameObject> attributeModalPrefab;
  OptionalRef<GameObject> reloadModalPrefab;
  OptionalRef<GameObject> orderModalPrefab;
  OptionalRef<GameObject> challengeModalPrefab;
  Ref<QuestSelect::QuestSelectUI> questSelectUI;
  Ref<Header::HeaderViewController> header;
  Ref<Result::ResultRoot> resultRoot;
  FIELDS(SceneWeekQuest, minigamePrefab, attributeModalPrefab, reloadModalPrefab, orderModalPrefab,
         challengeModalPrefab, questSelectUI, header, resultRoot)

  Coroutine timeCheck;
  Weak<Game::MinigameMain> minigame;
  Weak<WeekQuestChallengeModal> challengeModal;
};

}  // namespace TAVRO::SceneWeekQuest
