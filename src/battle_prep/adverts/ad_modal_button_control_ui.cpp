/*
 * Chooses which of two advert buttons to offer and opens the advert dialog when one is tapped.
 * SetActiveAllObj refills the day's counts if due, tries the plays button first where that check
 * applies and AP otherwise, and keeps the result in adRequireType and isChosen for
 * ShowChosenGroup. A tap creates the dialog with the chosen type and its counts. The callback
 * handed to the dialog runs the owner's event and then refreshes, so the next choice follows the
 * counts the dialog has stored in AdDataManager.
 */
#include "battle_prep/adverts/ad_modal_button_control_ui.h"

#include "battle_prep/adverts/ad_show_modal_ui.h"
#include "core/input/event_system_instance.h"
#include "data/items/item_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/service/ad_data_manager.h"
#include "data/service/server_setting_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::AdModalButtonControlUI)

using Data::ServerSettingManager;
using Network::ServerSettingType;

namespace {

/// The plays a part without progress counts as having, so that no advert is offered for it.
constexpr int kNoProgressPlays = 999;

// A missing setting counts as 0, so the dialog then shows a maximum of 0.
int SettingOrZero(ServerSettingType type) {
  const auto setting = ServerSettingManager::Get(type);
  return setting ? setting->value : 0;
}

}  // namespace

void AdModalButtonControlUI::Initialize(AdRequireType type, Action<> onShowedAp,
                                        Action<> onShowedBattleCount, int part, int maxChallenge,
                                        Action<> onClick, bool fromQuestMap,
                                        bool requireCheckPlayCount) {
  // Only a starting value: the refresh at the end replaces it whenever it finds an advert to
  // offer.
  adRequireType = type;
  showedAdEvent_AP = std::move(onShowedAp);
  showAdEvent_BattleCount = std::move(onShowedBattleCount);
  partID = part;
  maxChallengeNum = maxChallenge;
  onClickBtn = std::move(onClick);
  isFromQuestMap = fromQuestMap;
  isRequireCheckPlayCount = requireCheckPlayCount;
  isNowCreateAdModal = false;
  SetButtonListener(button_AP, {this, &AdModalButtonControlUI::OnButton});
  SetButtonListener(button_BattleCount, {this, &AdModalButtonControlUI::OnButton});
  // Must come last, because the choice reads partID, maxChallengeNum and the two flags set above.
  SetActiveAllObj();
}

void AdModalButtonControlUI::UpdateHaveShowAdCount() {
  const auto ad = Data::AdDataManager::Get();
  if (!ad || !SceneOption::IsNextDayFromDate(Option().adViewStartTime)) return;
  // The two counts are refilled independently: one whose setting is missing keeps its old value.
  if (const auto daily = ServerSettingManager::Get(ServerSettingType::AdDailyCount))
    ad->count = daily->value;
  if (const auto daily = ServerSettingManager::Get(ServerSettingType::BattleDairyCount))
    ad->battle_count = daily->value;
  Data::AdDataManager::Set(*ad);
}

void AdModalButtonControlUI::SetActiveAllObj() {
  UpdateHaveShowAdCount();
  const auto ad = Data::AdDataManager::Get();
  const int apLeft = ad ? ad->count : 0;
  const int battleLeft = ad ? ad->battle_count : 0;
  // Cleared before the early return below, so that with no adverts left ShowChosenGroup has
  // nothing to show.
  isChosen = false;
  SetAPCanvasGroup(false);
  SetBattleAllCanvasGroup(false);
  if (apLeft == 0 && battleLeft == 0) return;
  // Plays come before AP, but only off the quest map and with the check required. With adverts of
  // both kinds left, a part with 0 plays gets the plays button; a part with 1 play falls through
  // to AP.
  if (isFromQuestMap || !isRequireCheckPlayCount || !SetActiveAdButton_Battle(battleLeft))
    SetActiveAdButton_AP(apLeft);
  // Must follow the choice, since kind is cast from adRequireType and selects the advert to play.
  SetAdRequireType();
  SetAPCanvasGroup(false);
  SetBattleAllCanvasGroup(false);
}

void AdModalButtonControlUI::ShowChosenGroup() {
  if (!isChosen) return;
  // Each setter compares adRequireType with its own type, so these two calls show one button and
  // hide the other.
  SetAPCanvasGroup(true);
  SetBattleAllCanvasGroup(true);
}

void AdModalButtonControlUI::SetGroup(const Ref<CanvasGroup>& group, bool shown) {
  if (!group) return;
  group->alpha = shown ? 1 : 0;
  group->blocksRaycasts = group->interactable = shown;
}

void AdModalButtonControlUI::SetAPCanvasGroup(bool isActive) {
  SetGroup(canvasGroup_AP, isActive && adRequireType == AdRequireType::AP);
}

void AdModalButtonControlUI::SetBattleAllCanvasGroup(bool isActive) {
  SetGroup(canvasGroup_BattleCount, isActive && adRequireType == AdRequireType::BattleCount);
}

bool AdModalButtonControlUI::SetActiveAdButton_Battle(int haveShowAdCount) {
  // A refusal leaves adRequireType and isChosen alone, so the caller can still try AP.
  if (haveShowAdCount == 0 || GetBattleCount() != 0) {
    SetBattleAllCanvasGroup(false);
    return false;
  }
  adRequireType = AdRequireType::BattleCount;
  isChosen = true;
  SetBattleAllCanvasGroup(true);
  return true;
}

void AdModalButtonControlUI::SetActiveAdButton_AP(int haveShowAdCount) {
  const bool visible = haveShowAdCount != 0 && IsActiveMe_AP();
  if (visible) adRequireType = AdRequireType::AP;
  isChosen = visible;
  SetAPCanvasGroup(visible);
}

bool AdModalButtonControlUI::IsActiveMe_AP() const {
  const auto threshold = ServerSettingManager::Get(ServerSettingType::AdThresholdAd);
  if (!threshold) return false;
  const auto ap = Data::ItemDataManager::GetAp();
  const int held = ap && ap->Data ? ap->Data->TotalCount() : 0;
  // Strictly below: with a threshold of 10, holding 9 offers the advert and holding 10 does not.
  return held < threshold->value;
}

int AdModalButtonControlUI::GetBattleCount() const {
  const auto progress = Data::QuestClearDataManager::GetNowModeClearInfo(partID);
  if (!progress) return kNoProgressPlays;
  // The added plays stay outside the clamp, so overrunning the limit cannot eat into them: limit
  // 3, play_count 5 and add_play_count 2 give max(0, -2) + 2 = 2.
  return std::max(0, maxChallengeNum - progress->play_count) + progress->add_play_count;
}

void AdModalButtonControlUI::OnButton() {
  if (isNowCreateAdModal) return;
  isNowCreateAdModal = true;
  EventSystemInstance::SetEnabled(false);
  StartCoroutine(CreateAdModal());
}

Step AdModalButtonControlUI::CreateAdModal() {
  const Ref<GameObject> made = adShowModalTemplate ? Instantiate(adShowModalTemplate) : nullptr;
  const Ref<AdShowModalUI> modal = made ? made->GetComponent<AdShowModalUI>() : nullptr;
  if (!modal) co_return;
  made->SetActive(true);
  if (onClickBtn) onClickBtn();
  const bool forPlays = adRequireType == AdRequireType::BattleCount;
  const auto ad = Data::AdDataManager::Get();
  const int have = !ad ? 0 : forPlays ? ad->battle_count : ad->count;
  const int max = SettingOrZero(forPlays ? ServerSettingType::BattleDairyCount
                                         : ServerSettingType::AdDailyCount);
  const Action<> showedAd{this, [this] {
                            const bool plays = adRequireType == AdRequireType::BattleCount;
                            // The event is picked and run before the refresh, which may switch
                            // adRequireType to the other kind.
                            const Action<>& event =
                                plays ? showAdEvent_BattleCount : showedAdEvent_AP;
                            if (event) event();
                            SetActiveAllObj();
                          }};
  co_await modal->Initialize(adRequireType, kind, have, max, showedAd, maxChallengeNum, partID);
  // Initialize awaits the dialog's opening animation, so input stays off until that has ended.
  EventSystemInstance::SetEnabled(true);
  isNowCreateAdModal = false;
}

}  // namespace TAVRO::SceneQuest::UI
