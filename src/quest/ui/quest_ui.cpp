/*
 * Gives the quest scene one static entry point to the widgets around the map. Awake publishes the
 * screen and OnDestroy withdraws it; nearly all statics look it up anew through Instance and pass
 * the call to one widget. What the widgets show comes from ComaDataManager, which holds the
 * current quest, chapter and map type, combined with master, event and item data. That selection
 * therefore has to be set before the map info, star, key item, hunt or campaign methods are
 * called.
 */
#include "quest/ui/quest_ui.h"

#include "battle_prep/adverts/ad_modal_button_control_ui.h"
#include "battle_prep/entry.h"
#include "content/images/general_image_manager.h"
#include "core/scene/scene_manager.h"
#include "data/events/event_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "home/entry.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/map/chapter_select_button_ui.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/campaign_control.h"
#include "quest/ui/event/event_button_control_ui.h"
#include "quest/ui/event/hant_point_info_ui.h"
#include "quest/ui/header_ui.h"
#include "quest/ui/map_change_button_ui.h"
#include "quest/ui/map_info_ui.h"
#include "quest/ui/quest_map_control_ui.h"
#include "quest/ui/sale_control_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(QuestUI)

namespace {

using Coma::ComaDataManager;
using Data::MasterQuestDataManager;

// Holds the screen for the statics. The reference is weak, so that this global does not keep a
// destroyed screen alive.
struct Live {
  Weak<QuestUI> instance;
};

/// The star total that a map without master data is shown to offer.
constexpr std::string_view kUnknownStarTotal = "999";

}  // namespace

// Null before Awake and after OnDestroy, so callers test the result before use.
Ref<QuestUI> QuestUI::Instance() { return Global<Live>().instance; }

void QuestUI::Awake() {
  UIBase::Awake();
  Global<Live>().instance = this;
}

void QuestUI::OnDestroy() {
  Global<Live>().instance = nullptr;
  UIBase::OnDestroy();
}

Ref<HeaderUI> QuestUI::Header() {
  const Ref<QuestUI> ui = Instance();
  return ui ? ui->headerUI.get() : nullptr;
}

Ref<GameObject> QuestUI::SupportItemPurchaseModalParent() {
  const Ref<QuestUI> ui = Instance();
  return ui ? ui->supportItemPurchaseModalParent.get() : nullptr;
}

// Each widget is optional, and one that is missing is skipped without holding up the rest.
void QuestUI::Initialize() {
  if (mapChangeButtonUI) mapChangeButtonUI->Initialize();
  if (chapterSelectButtonUI) chapterSelectButtonUI->Initialize();
  if (headerUI) {
    headerUI->Initialize();
    // Comes after the header's own Initialize, which has to prepare it before the level is
    // written.
    headerUI->PlayerLevelUpdateView();
  }
  if (mapInfoUI) mapInfoUI->Initialize();
  if (eventButton) eventButton->Initialize();
  if (questMapControlUI) questMapControlUI->Initialize();
  if (adModalButtonControlUI) {
    adModalButtonControlUI->Initialize(AdRequireType::AP, nullptr, nullptr, -1, -1, nullptr, true,
                                       false);
    // Its refresh leaves both of its buttons hidden: unless shown here, the map's AP advert could
    // never be taken.
    adModalButtonControlUI->ShowChosenGroup();
  }
}

void QuestUI::InitializeDurne() {
  SetButtonListener(buttonRewardCard.get(), {this, [] {}});
}

void QuestUI::SetAlphaAdModalButtonUI(bool active) {
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->adModalButtonControlUI) ui->adModalButtonControlUI->SetAPCanvasGroup(active);
}

void QuestUI::SetActiveAllAdModalButtonUI(bool isCheckActiveBattlePrepareOrQuickClear) {
  const Ref<QuestUI> ui = Instance();
  if (!ui || !ui->adModalButtonControlUI) return;
  // The dialogs are looked at only when the flag is set; with false the advert is chosen and shown
  // even while one is open.
  if (isCheckActiveBattlePrepareOrQuickClear &&
      (BattlePrepareModalSetting::IsExistBattlePrepareModal() || IsExistQuickClearModal()))
    return;
  ui->adModalButtonControlUI->SetActiveAllObj();
  // As at the start: the refresh hides what it chose.
  ui->adModalButtonControlUI->ShowChosenGroup();
}

void QuestUI::SetMap() {
  const Ref<QuestUI> ui = Instance();
  // Uses the quest and chapter of the last LoadQuestMapObjTexture call, not the current selection,
  // so that load has to come first.
  if (ui && ui->questMapControlUI) ui->questMapControlUI->ResetCloudAndStarAnimations();
}

void QuestUI::SetActiveUI(QuestUINumber num, bool active) {
  const Ref<QuestUI> ui = Instance();
  if (!ui) return;
  // The back buttons and the map change button are switched by their widget's own method, the
  // others by activating or hiding the whole object. QUEST_MAP_CONTROL and ITEM_BOOST have no case
  // and change nothing.
  switch (num) {
    case QuestUINumber::BACK_APP:
      if (ui->headerUI) ui->headerUI->SetActiveBack_App(active);
      break;
    case QuestUINumber::BACK_SCREEN:
      if (ui->headerUI) ui->headerUI->SetActiveBack_Screen(active);
      break;
    case QuestUINumber::MAPCHANGE_BUTTON:
      if (ui->mapChangeButtonUI) ui->mapChangeButtonUI->SetActiveMapChangeButton(active);
      break;
    case QuestUINumber::CHAPTER_SELECT_BUTTON:
      SetActive(ui->chapterSelectButtonUI.get(), active);
      break;
    case QuestUINumber::MAPINFO:
      SetActive(ui->mapInfoUI.get(), active);
      break;
    case QuestUINumber::HANT_POINT_INFO:
      SetActive(ui->hantPointInfoUI.get(), active);
      break;
    case QuestUINumber::EVENT_BUTTON_CONTROL:
      SetActive(ui->eventButton.get(), active);
      break;
    case QuestUINumber::HEADER_UI:
      SetActive(ui->headerUI.get(), active);
      break;
    case QuestUINumber::SUPPORT_ITEM_PURCHASE_MODAL_PARENT:
      SetActive(ui->supportItemPurchaseModalParent.get(), active);
      break;
    case QuestUINumber::TEAM_EDIT_UI:
      SetActive(ui->teamEditUI.get(), active);
      break;
    default:
      break;
  }
}

void QuestUI::SetActiveCanvasPhone() {
  // The phone canvas is active only while the home scene is not loaded.
  if (const Ref<HeaderUI> header = Header())
    header->SetActiveCanvasPhone(!OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneHomeNew));
}

void QuestUI::SetActiveMapChangeButton() {
  // Both conditions must hold. The quest code is compared first, so on an event the clear record
  // is not looked up and the button is hidden.
  SetActiveMapChangeButton(
      ComaDataManager::QuestCode() == Quest::kMainQuestCode &&
      Data::QuestClearDataManager::GetIsClearMode(std::string(Quest::kMainQuestCode), 1, 1));
}

void QuestUI::SetActiveMapChangeButton(bool active) {
  SetActiveUI(QuestUINumber::MAPCHANGE_BUTTON, active);
}

void QuestUI::SetMapChangeButtonText() {
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->mapChangeButtonUI) ui->mapChangeButtonUI->ChangeButtonText();
}

void QuestUI::SetOnBackButton(int id, Action<> action) {
  if (const Ref<HeaderUI> header = Header()) header->SetOnBackButton(id, std::move(action));
}

void QuestUI::RemoveOnBackButton(int id) {
  if (const Ref<HeaderUI> header = Header()) header->RemoveOnBackButton(id);
}

int QuestUI::BackKey() {
  // Distinct from the keys of the dialogs, which are those of their objects.
  return static_cast<int>(std::hash<const void*>{}(Instance().object()) & 0x7fffffff);
}

void QuestUI::SetActiveLauncher(bool active) { Home::SetLauncherEnable(active); }

void QuestUI::UpdateBackAppName() {
  if (const Ref<HeaderUI> header = Header()) header->UpdateBackAppName();
}

void QuestUI::PlayerLevelUpdateView() {
  if (const Ref<HeaderUI> header = Header()) header->PlayerLevelUpdateView();
}

void QuestUI::UpdateAPInfoByLevelUp() {
  if (const Ref<HeaderUI> header = Header()) header->UpdateAPInfoByLevelUp();
}

Step QuestUI::LoadQuestMapObjTexture(std::string questCode, int chapterNo, MapType mapType) {
  const Ref<QuestUI> ui = Instance();
  // With no screen or control the step simply finishes, so a caller waiting on it is not held up.
  if (ui && ui->questMapControlUI)
    co_await ui->questMapControlUI->LoadQuestMapObjTexture(questCode, chapterNo, mapType);
}

void QuestUI::SetNowModeCanGetResultNum() {
  const Ref<QuestUI> ui = Instance();
  if (!ui || !ui->mapInfoUI) return;
  // The mode is the entry for the quest, chapter and map type together, so this has to run again
  // after any of the three changes.
  const auto mode =
      MasterQuestDataManager::GetMode(ComaDataManager::QuestCode(), ComaDataManager::ChapterNum(),
                                      ToInt(ComaDataManager::MapTypeInfo()));
  if (mode)
    ui->mapInfoUI->AllCanGetResultNum(mode->canGetStar);
  else
    ui->mapInfoUI->AllCanGetResultNum(std::string(kUnknownStarTotal));
}

void QuestUI::SetNowHaveKeyItemNum() {
  const Ref<QuestUI> ui = Instance();
  if (!ui) return;
  // The screen always has its info box.
  const Ref<MapInfoUI> box = ui->mapInfoUI.get();
  const auto mode =
      MasterQuestDataManager::GetMode(ComaDataManager::QuestCode(), ComaDataManager::ChapterNum(),
                                      ToInt(ComaDataManager::MapTypeInfo()));
  // -1 stands for a map without master data. Any id below 1 means that no key is needed, and the
  // key display is hidden.
  const int keyId = mode ? mode->getUnlockItemID() : -1;
  if (keyId < 1) {
    box->KeyItem(false);
    return;
  }
  const auto item = Data::ItemDataManager::Get(keyId);
  const auto master = item ? item->MasterData() : nullptr;
  // Missing item data costs only the icon; the count and the key display are still set below.
  if (master) {
    using Images = OrbisUtil::GeneralImageManager;
    // The picture may have to be downloaded and can arrive after this method has returned, or not
    // at all. The callback therefore tests both the picture and the box before using them.
    Images::Load(master->ItemIconPath(),
                 {box,
                  [box](Ref<Texture> picture) {
                    if (picture && box) box->KeyItemImage(picture);
                  }},
                 Images::LoadType::LoadOrDownload, "", true);
  }
  // The count is written before the display is switched on, so an old number does not show.
  box->KeyItemNum(Data::ItemDataManager::TotalCountByItemId(keyId));
  box->KeyItem(true);
}

void QuestUI::SetMapInfo() {
  const Ref<QuestUI> ui = Instance();
  if (!ui || !ui->mapInfoUI) return;
  const Ref<MapInfoUI> box = ui->mapInfoUI.get();
  const std::string code = ComaDataManager::QuestCode();
  // The main story takes its title from the chapter's master data, any other quest from its event.
  // If the lookup finds nothing, the previous title stays.
  if (code == Quest::kMainQuestCode) {
    if (const auto chapter =
            MasterQuestDataManager::GetChapter(code, ComaDataManager::ChapterNum()))
      box->ChapterTitle(chapter->chapter_name);
  } else if (const auto event = Data::EventDataManager::GetByQuestCode(code)) {
    box->ChapterTitle(event->EventTitle());
  }
  // Title, star and key bases all get the same map type, so the box's three parts agree with each
  // other.
  const MapType mapType = ComaDataManager::MapTypeInfo();
  box->SetActiveTitleBase(mapType);
  box->SetActiveStarBase(mapType);
  box->SetActiveKeyBase(mapType);
  box->NowGetResultNum(QuestSystem::GetNowGetResultNum());
}

Step QuestUI::PlayAnim_MapChangeIn() {
  const Ref<QuestUI> ui = Instance();
  // Waits until the button's animation is over, so a caller can order its own steps after it;
  // without the button it ends at once.
  if (ui && ui->mapChangeButtonUI) co_await ui->mapChangeButtonUI->PlayMapChangeIn();
}

Step QuestUI::PlayAnim_MapChangeOut() {
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->mapChangeButtonUI) co_await ui->mapChangeButtonUI->PlayMapChangeOut();
}

Step QuestUI::PlayAnim_ChapterChangeIn() {
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->chapterChangeUI) co_await ui->chapterChangeUI->PlayChapterChangeIn();
}

Step QuestUI::PlayAnim_ChapterChangeOut() {
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->chapterChangeUI) co_await ui->chapterChangeUI->PlayChapterChangeOut();
}

Step QuestUI::EventMenuClose() {
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->eventButton) co_await ui->eventButton->CloseAnim_AnimSkip();
}

void QuestUI::InitializeHantPointInfo() {
  const Ref<QuestUI> ui = Instance();
  if (!ui || !ui->hantPointInfoUI) return;
  const auto event = Data::EventDataManager::GetByQuestCode(ComaDataManager::QuestCode());
  const auto hunt = event ? event->Hunt() : nullptr;
  // An absent reward and an empty one both count as having none.
  const bool hasRewards = hunt && !hunt->reward.IsNull() && hunt->reward.size() > 0;
  // The event must be a hunt with hunt data and not closed, and must have either a box gacha or
  // rewards. A hunt with a box gacha thus shows the panel even with an empty reward list.
  if (event && event->IsHunt() && hunt && (event->IsBoxGacha() || hasRewards) &&
      event->EventStatus() != Network::EventStatus::Close) {
    // The panel is activated before it is initialized, so its setup runs on an active object.
    SetActiveUI(QuestUINumber::HANT_POINT_INFO, true);
    // The callback needs no owner: it captures nothing, and UpdateBadgeInfoOnEventIcon looks the
    // screen up when it runs.
    ui->hantPointInfoUI->Initialize(event, true, nullptr,
                                    {kNoOwner, [] { UpdateBadgeInfoOnEventIcon(); }});
    return;
  }
  // The boost effect is switched off separately, before the panel itself is hidden.
  ui->hantPointInfoUI->SetActiveHantLimitBoostEffectUI(false);
  SetActiveUI(QuestUINumber::HANT_POINT_INFO, false);
}

void QuestUI::UpdateBadgeInfoOnQuestMap() {
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->hantPointInfoUI) ui->hantPointInfoUI->UpdateBadgeInfo();
}

void QuestUI::UpdateBadgeInfoOnEventIcon() {
  // Refreshes the badge on the event button, while UpdateBadgeInfoOnQuestMap refreshes the one on
  // the hunt panel.
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->eventButton) ui->eventButton->UpdateBadgeInfo();
}

void QuestUI::UpdateHantItemNum() {
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->hantPointInfoUI) ui->hantPointInfoUI->UpdateHantItemNum();
}

}  // namespace TAVRO::SceneQuest::UI

namespace TAVRO::SceneQuest::UI {

void QuestUI::InitSaleControl() {
  const Ref<QuestUI> ui = Instance();
  if (ui && ui->saleControlUI) ui->saleControlUI->Initialize();
}

void QuestUI::InitCampaignControl() {
  const Ref<QuestUI> ui = Instance();
  // Reads the selection at the time of the call, so it has to be called again when the map
  // changes.
  if (ui && ui->campaignControl)
    ui->campaignControl->Initialize(ComaDataManager::QuestCode(), ComaDataManager::ChapterNum(),
                                    ComaDataManager::MapTypeInfo(), true);
}

}  // namespace TAVRO::SceneQuest::UI
