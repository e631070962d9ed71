#include "quest/ui/header_ui.h"

#include "battle_prep/entry.h"
#include "cards/entry.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "data/quests/scene_option.h"
#include "home/entry.h"
#include "home/ui/player_level_ui.h"
#include "missions/entry.h"
#include "quest/ui/quest_sound_system.h"
#include "quest/ui/quest_ui.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/header_common.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(HeaderUI)

namespace {

using Common::Header::CurrencyType;
using FromEventTopInfo = SceneOption::FromEventTopInfo;

std::string PrevAppName() {
  return SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneQuest);
}

}  // namespace

void HeaderUI::Initialize() {
  SetButtonListener(backButton.get(), {this, &HeaderUI::OnBackButton});
  if (headerCommon) {
    // Home leads to the home, not to the developers' boot scene (see OnBackAppButton).
    headerCommon->SetHomeButton({this, &HeaderUI::LoadHomeScene}, false);
    // The map's counters open no supply.
    for (CurrencyType type : {CurrencyType::Billing, CurrencyType::Virtual, CurrencyType::AP}) {
      headerCommon->SetCurrencyVisible(type, true);
      headerCommon->SetCurrencyButtonEnable(type, false);
    }
    // Should a supply finish all the same: the held drops of an open preparation, and the
    // adverts that AP decides, are counted again.
    headerCommon->OnVirtualSupplyFinished = {
        this, [] { BattlePrepareModalSetting::UpdateDropItemHaveNum(); }};
    headerCommon->OnApSupplyFinished = {this, [] { QuestUI::SetActiveAllAdModalButtonUI(true); }};
  }
  FromEventTopInfo& fromEventTop = Option().fromEventTopInfo;
  if (!fromEventTop.isFromEventTop) {
    if (const std::string name = PrevAppName(); !name.empty()) SetText(backAppName.get(), name);
    SetButtonListener(backAppButton.get(), {this, &HeaderUI::OnBackAppButton});
    return;
  }
  // A map opened from an event's page leads back to that page, where it was opened.
  SetText(backAppName.get(), Localize::LocalizeManager::Get("HOME_APP_EVENT"));
  switch (fromEventTop.sceneID) {
    case SceneId::SceneQuest:
      SetButtonListener(backAppButton.get(),
                        {this, [this] { StartCoroutine(LoadSceneQuest_OpenEventTop()); }});
      break;
    case SceneId::SceneHomeNew:
      SetButtonListener(backAppButton.get(),
                        {this, [this] { StartCoroutine(LoadHomeScene_OpenEventTop()); }});
      break;
    case SceneId::SceneWanderling:
      SetButtonListener(backAppButton.get(), {this, &HeaderUI::OnBackAppButton});
      break;
    default:
      break;
  }
  fromEventTop.isInitialize = false;
}

Step HeaderUI::LoadSceneQuest_OpenEventTop() {
  EventSystemInstance::SetEnabled(false);
  SceneOption& option = Option();
  const FromEventTopInfo from = option.fromEventTopInfo;
  option.eventTopModalBootInfo.isOpenEventTopModal = true;
  option.eventTopModalBootInfo.eventID = from.eventID;
  if (SceneHome::App::AppSceneManager::PrevSceneID(SceneId::SceneQuest) != SceneId::SceneWanderling)
    option.eventTopModalBootInfo.isFromHowToGetCard = true;
  option.SetBootInfo(from.questCode, from.chapterNo, from.mode_type, -1, true);
  co_await Common::Loading::LoadingManager::SetScreenCaptureLoading(false);
  OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneQuest, false, false);
}

Step HeaderUI::LoadHomeScene_OpenEventTop() {
  EventSystemInstance::SetEnabled(false);
  const int eventId = Option().fromEventTopInfo.eventID;
  co_await Common::Loading::LoadingManager::SetScreenCaptureLoading(false);
  Home::PlayHomeScene(false, false, false, eventId);
}

void HeaderUI::UpdateBackAppName() {
  if (Option().fromEventTopInfo.isFromEventTop) return;
  const std::string name = Option().fromEventTopInfo.sceneID == SceneId::SceneHomeNew
                               ? Localize::LocalizeManager::Get("HOME_APP_EVENT")
                               : PrevAppName();
  if (!name.empty()) SetText(backAppName.get(), name);
}

void HeaderUI::SetActiveBack_Screen(bool active) {
  if (backButtonImage) backButtonImage->SetEnabled(active);
  if (imageBackButtonIcon) imageBackButtonIcon->SetEnabled(active);
}

void HeaderUI::SetOnBackButton(int id, Action<> action) {
  if (std::ranges::any_of(onBackButtonEvents, [&](auto& entry) { return entry.first == id; }))
    return;
  onBackButtonEvents.emplace_back(id, std::move(action));
}

void HeaderUI::RemoveOnBackButton(int id) {
  std::erase_if(onBackButtonEvents, [&](auto& entry) { return entry.first == id; });
}

void HeaderUI::OnBackButton() {
  QuestSoundSystem::PlaySE(SeId::Cancel);
  if (onBackButtonEvents.empty()) return;
  // The action may remove its own entry: the key is taken first.
  const auto [key, action] = onBackButtonEvents.back();
  action();
  RemoveOnBackButton(key);
}

// Back leads to the app the map was opened from, not to the developers' boot scene: a player sent
// there would find a debug screen and no way back.
void HeaderUI::OnBackAppButton() {
  // A mission's go-button opened the map: back reopens the board on that mission, fetched
  // afresh, since the parts played here may have moved its orders on.
  if (SceneHome::App::AppSceneManager::PrevSceneID(SceneId::SceneQuest) == SceneId::SceneMission)
    LoadSceneMission();
  else
    LoadPrevAppScene();
}

void HeaderUI::LoadHomeScene() { Option().isBackHome = true; }
void HeaderUI::LoadPrevAppScene() { Option().isBackPrevScene = true; }
void HeaderUI::LoadSceneMission() { SceneMission::SceneMission::BackMission(); }

void HeaderUI::LoadSceneContacts() { SceneContacts::EnhanceTreeOption::BackEnhanceTree(); }

void HeaderUI::PlayerLevelUpdateView() {
  if (playerLevelUI) playerLevelUI->UpdateView();
}

void HeaderUI::UpdateAPInfoByLevelUp() {
  if (!ap) return;
  const int held = Data::ItemDataManager::TotalCountByItemType(Network::ItemType::Ap);
  ap->SetHaveNum(held);
  ap->SetupApGauge(static_cast<float>(held));
}

}  // namespace TAVRO::SceneQuest::UI
