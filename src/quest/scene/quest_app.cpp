/*
 * Runs the quest map as an app: its music, its opening, its covering by another app and its
 * return. The opening is a handshake with the scene's states through the shared Option: Prepare
 * waits for isPrepare, AfterPrepare raises isAfterPrepare_Start and waits for isAfterPrepare, and
 * Intro raises isCloseSplashScreen. Interrput and Resume are a pair, the first hiding the map's
 * dialogs and the second showing them again with fresh figures.
 */
#include "quest/scene/quest_app.h"

#include "battle_prep/entry.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/events/event_data_manager.h"
#include "data/play_saves/part_save_data_manager.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "events/entry.h"
#include "home/entry.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/map_info.h"
#include "quest/ui/next_open_require_modal_setting.h"
#include "quest/ui/quest_sound_system.h"
#include "quest/ui/quest_ui.h"

namespace TAVRO::SceneQuest {

COMPONENT(QuestApp)

namespace {

using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

}  // namespace

// The first source that applies wins: the boot's quest, the last main-quest map when coming from
// the home or launcher, the last played map, then the saved part. With none of them the main
// quest's normal map stays.
void QuestApp::ChooseMusic() {
  const SceneOption& option = Option();
  std::string code{Quest::kMainQuestCode};
  MapType type = MapType::NORMAL;
  if (option.questBootInfo.isBootInfo) {
    code = option.questBootInfo.bootQuestCode;
    type = static_cast<MapType>(option.questBootInfo.bootModeType);
  } else if (option.isFromHomeOrLauncher) {
    const int mode = Data::QuestClearDataManager::LastPlayModeType_Main();
    type = mode >= 1 ? ClampedMapType(mode) : MapType::NORMAL;
  } else if (UI::MapInfo::ReopensLastPlayMap()) {
    code = UI::MapInfo::LastPlayQuestCode();
    type = UI::MapInfo::LastPlayMapType();
  } else if (const auto save = Data::PartSaveDataManager::Get(); save && save->id != 0) {
    code = save->lastPlayQuestCode;
    type = ClampedMapType(save->lastPlayModeType);
  }
  // An event may have closed since its code was stored. The map type goes back to normal together
  // with the code, since it belonged to the event's map.
  if (code != Quest::kMainQuestCode) {
    const auto event = Data::EventDataManager::GetByQuestCode(code);
    if (!event || !event->Data || event->EventStatus() == Network::EventStatus::Close) {
      code = Quest::kMainQuestCode;
      type = MapType::NORMAL;
    }
  }
  bgmPath = UI::QuestSoundSystem::GetBGMPath(code, type);
}

Step QuestApp::FirstPrepare() {
  // BgmPath has nothing to give until this has run, so it comes before the base's step.
  ChooseMusic();
  co_await AppSceneBase::FirstPrepare();
}

Step QuestApp::Prepare() {
  if (!(TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::End) &&
        TutorialManager::IsTutorial(TutorialType::Quest, TutorialStep::End))) {
    NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
    EventSystemInstance::SetEnabled(false);
  }
  co_await Until([] { return Option().isPrepare; });
}

Step QuestApp::AfterPrepare() {
  Option().isAfterPrepare_Start = true;
  co_await Until([] { return Option().isAfterPrepare; });
}

Step QuestApp::Intro() {
  Option().isCloseSplashScreen = true;
  co_await AppSceneBase::Intro();
}

void QuestApp::Update() {
  SceneOption& option = Option();
  // One return per Update: with both flags up the home goes first, and the back flag stays up for
  // the next call.
  if (option.isBackHome) {
    SetReturnHome();
    option.isBackHome = false;
  } else if (option.isBackPrevScene) {
    SetReturnPrevApp();
    option.isBackPrevScene = false;
  }
}

void QuestApp::ShowCoveredParts(bool shown) {
  QuestSystem::SetAlphaCanvasGroup(shown);
  UI::QuestUI::SetActiveUI(UI::QuestUINumber::TEAM_EDIT_UI, shown);
  UI::QuestUI::SetActiveUI(UI::QuestUINumber::SUPPORT_ITEM_PURCHASE_MODAL_PARENT, shown);
  UI::NextOpenRequireModalSetting::SetActiveAllModal(shown);
  UI::SetActivePartModals(shown);
  TAVRO::SceneQuest::UI::Event::EventTopModalSetting::SetActiveEventTopModal(shown);
}

Step QuestApp::Interrput() {
  // Resume sets the launcher from this. It counts as on whenever the current scene is
  // SceneBoxGacha, whatever the launcher says.
  isEnableLauncherBySceneMove =
      Home::IsLauncherEnabled() ||
      OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneBoxGacha;
  ShowCoveredParts(false);
  // The player may have changed maps since ChooseMusic ran, so the path follows the map now held.
  bgmPath = UI::QuestSoundSystem::GetBGMPath(Coma::ComaDataManager::QuestCode(),
                                             Coma::ComaDataManager::MapTypeInfo());
  co_await AppSceneBase::Interrput();
}

Step QuestApp::Resume() {
  ShowCoveredParts(true);
  Home::SetLauncherEnable(isEnableLauncherBySceneMove);
  UI::QuestUI::UpdateBackAppName();
  // What the covering app spent or bought shows in the dialogs left open.
  UI::BattlePrepareModalSetting::UpdateDropItemHaveNum();
  UI::BattlePrepareModalSetting::SetActiveAdModalButtonUI();
  UI::RefreshQuickClearModal();
  UI::QuestUI::InitializeHantPointInfo();
  co_await AppSceneBase::Resume();
}

Step QuestApp::Release() {
  // The flag is in the shared Option and outlives this app: left up, the next Prepare would not
  // wait for its map to be built.
  Option().isPrepare = false;
  co_await AppSceneBase::Release();
}

}  // namespace TAVRO::SceneQuest
