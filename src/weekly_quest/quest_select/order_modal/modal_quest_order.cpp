/*
 * Fills and runs the order dialog of one map place, from the week and place handed to Open down to
 * the destruction of its object. Open works out the lock state first, because the tabs, the lock
 * panel and the start button all depend on what it stores. Each tab passes its quest to
 * OnChangeOrder, which keeps it for OnTapStart to hand out through OnStart. The dialog hides the
 * header's back control while it is up, and both ways of closing bring it back and drop the
 * back-button action.
 */
#include "weekly_quest/quest_select/order_modal/modal_quest_order.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "data/save/save_data.h"
#include "net/response_cache.h"
#include "ui_common/loading/toast_common.h"
#include "weekly_quest/header/header_view_controller.h"
#include "weekly_quest/quest_select/order_modal/order_obj.h"
#include "weekly_quest/quest_select/order_modal/order_parts.h"

namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// These numbers serve both a place's difficulty_type and the week's difficulty rows. Open also
// uses the number as the count of stars.
constexpr int kEasy = 1;
constexpr int kNormal = 2;
constexpr int kHard = 3;

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::OrderModal::ModalQuestOrder)

bool ModalQuestOrder::IsLevelCleared(const Week& week, int difficultyType) {
  const auto level =
      week.difficulty.Find([&](const auto& row) { return row->difficulty_type == difficultyType; });
  return level && level->is_clear != 0;
}

bool ModalQuestOrder::IsPartCleared(int partId) {
  const auto part = Data::QuestClearDataManager::GetPartClearInfo(partId);
  return part && part->is_clear != 0;
}

Step ModalQuestOrder::Open(Shared<Week> shownWeek, Shared<Location> place, int itemId,
                           Ref<Header::HeaderViewController> appHeader) {
  const Ref<ModalQuestOrder> self = this;
  week = std::move(shownWeek);
  location = std::move(place);
  // A missing week or place counts as locked, so the rest of Open can run without either of them.
  bUnlock = week && location && week->IsUnlock(*location);
  header = std::move(appHeader);
  // ShowBackApp undoes this, and both Close and CloseImmediate call it.
  if (header) header->SetVisibleBackApp(false);
  SetActive(goStartHide, !bUnlock);
  SetActive(goSheepSuya, !bUnlock);
  if (!bUnlock) {
    if (animRoot) animRoot->Stop();
    for (const Ref<GameObject>& tension : goTensions) SetActive(tension, false);
  }
  SetText(textDifficulty, LocalizeManager::Get("WEEKQUEST_ORDERMODAL_DIFFICULTY"));

  const auto& quests = location ? location->week_quest : Array<Shared<WeekQuest>>();
  int selected = 0;
  // Picks the first quest that rewards the wanted item. If the second quest gives items 7 and 9,
  // itemId 9 selects index 1; an item no quest gives yields -1, which max turns into 0.
  if (itemId > 0) {
    selected = std::max(0, quests.FindIndex([&](const Shared<WeekQuest>& quest) {
      return quest->reward.FindIndex(
                 [&](const auto& reward) { return reward->item_id == itemId; }) >= 0;
    }));
  }
  CreateTabs(selected);
  const int stars = location ? location->difficulty_type : 0;
  // A place of difficulty 2 with three star objects lights indices 0 and 1 and hides index 2.
  for (int i = 0; i < static_cast<int>(goDifficultyStars.size()); ++i)
    SetActive(goDifficultyStars[i], i < stars);
  SetLock();
  const auto master =
      location ? Network::ResponseCache::Tables().GetLocation(location->location_code) : nullptr;
  SetText(textPlace, master ? master->title : "");
  OnChangeOrder(selected < quests.size() ? quests[selected] : nullptr);

  // The handlers below are attached only once the base has finished opening, so start and back get
  // no action from this dialog before that.
  co_await ModalBase::Open();
  SetButtonListener(buttonStart, {this, &ModalQuestOrder::OnTapStart});
  SetButtonListener(buttonBack, {this, &ModalQuestOrder::OnClose});
  // Close and CloseImmediate remove the action with the same object and method pair, so the three
  // places must name the same method.
  BackButtonManager::SetBackAction({this, &ModalQuestOrder::OnClose});
  if (buttonBg) buttonBg->Init("", {this, &ModalQuestOrder::OnClose}, true);
}

void ModalQuestOrder::CreateTabs(int selectedIndex) {
  if (!location) return;
  int index = 0;
  for (const auto& quest : location->week_quest) {
    // Counted before any quest is skipped, so the number stays the quest's place in week_quest. If
    // quest 1 has no character, the tabs carry 0 and 2, and a selected index of 2 still finds its
    // tab.
    const int at = index++;
    if (!Network::ResponseCache::Tables().GetCharacterFromId(quest->character_id)) continue;
    const auto tab = Instantiate<CharaNameTab>(tabPrefab, toggleGroupCharaNameRoot);
    if (!tab) continue;
    // CharaNameTab::Awake blanks the label and hides the picture, so it has to run before
    // SetCharacter fills them.
    SetActive(tab, true);
    tab->SetCharacter(quest->character_id);
    const Ref<ToggleGroup> group = toggleGroupCharaNameRoot->GetComponent<ToggleGroup>();
    if (group && tab->Toggle()) tab->Toggle()->SetGroup(group);
    const bool on = at == std::max(selectedIndex, 0);
    tab->SetOn(on, true);
    // The chosen tab cannot be tapped, so a tap can neither switch it off nor load the same order
    // again.
    tab->SetIsInteractable(!on);
    const Ref<CharaNameTab> tabRef = tab;
    // Attached after the first state is set, so building the tab does not run it. Open shows the
    // first order itself.
    tab->OnToggleChange = {this, [this, tabRef, quest](bool isOn) {
                             tabRef->SetIsInteractable(!isOn);
                             if (isOn) OnChangeOrder(quest);
                           }};
    tabs.push_back(tab);
  }
}

void ModalQuestOrder::SetLock() {
  SetActive(goGrayout, !bUnlock);
  SetActive(goOpenSet, !bUnlock);
  if (bUnlock || !location) return;
  const int type = location->difficulty_type;
  // An easy place has no conditions to list, so the panel is hidden again while the grey cover
  // stays.
  if (type == kEasy) {
    SetActive(goOpenSet, false);
    return;
  }
  const bool hard = type == kHard;
  // For a locked hard place the first line is ticked when the week's normal level is cleared, the
  // second when Hard10_14PartId is; for a normal place it is the easy level and Hard5_15PartId.
  // With fewer than two lines neither is filled.
  if ((hard || type == kNormal) && conditions.size() >= 2) {
    conditions[0]->Init(week && IsLevelCleared(*week, hard ? kNormal : kEasy),
                        hard ? "WEEKQUEST_ATTRIBUTEMODAL_CONDITION_HARD1"
                             : "WEEKQUEST_ATTRIBUTEMODAL_CONDITION_NORMAL1");
    conditions[1]->Init(IsPartCleared(hard ? Hard10_14PartId : Hard5_15PartId),
                        hard ? "WEEKQUEST_ATTRIBUTEMODAL_CONDITION_HARD2"
                             : "WEEKQUEST_ATTRIBUTEMODAL_CONDITION_NORMAL2");
  }
  const bool japanese =
      Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  if (imageConditionBase)
    SetSprite(imageConditionBase,
              japanese ? spriteConditionBg_Japanese : spriteConditionBg_English);
}

// A null quest, from a place without quests, empties the panel and the cost text.
void ModalQuestOrder::OnChangeOrder(const Shared<WeekQuest>& quest) {
  currentSelectOrder = quest;
  if (orderObj) orderObj->Init(quest);
  SetText(textTicketNum, quest ? std::to_string(quest->cost_week_ap) : "");
}

void ModalQuestOrder::OnTapStart() {
  if (!bUnlock) {
    SePlayer::PlaySE(SeId::Select);
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("WEEKQUEST_LOCK_TOAST"));
    return;
  }
  const auto map = Data::WeekQuestMapDataManager::Data();
  // No map record is treated like an empty stock: the shortage callback runs and nothing starts.
  if (!map || map->week_ap < 1) {
    SePlayer::PlaySE(SeId::Select);
    OnShortage();
    return;
  }
  SePlayer::PlaySE(SeId::WeekQuest_GameStart);
  // A place without a quest has none to hand on: the map would read the id of nothing.
  if (currentSelectOrder) OnStart(currentSelectOrder);
}

void ModalQuestOrder::OnClose() {
  SePlayer::PlaySE(SeId::Cancel);
  StartCoroutine(Close());
}

void ModalQuestOrder::ShowBackApp() {
  if (header) header->SetVisibleBackApp(true);
}

// Skips the base's closing step and destroys the object at once, for callers that need the dialog
// gone before they go on.
void ModalQuestOrder::CloseImmediate() {
  ShowBackApp();
  BackButtonManager::DelBackAction({this, &ModalQuestOrder::OnClose});
  Destroy(gameObject());
}

Step ModalQuestOrder::Close() {
  const Ref<ModalQuestOrder> self = this;
  // Removed before the wait, so a back press during closing cannot call OnClose again.
  BackButtonManager::DelBackAction({this, &ModalQuestOrder::OnClose});
  co_await ModalBase::Close();
  ShowBackApp();
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal
