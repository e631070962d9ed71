/*
 * Drives one order's entry on the mission board: its rewards, progress, buttons and claim. `Init`
 * stores the order and the callbacks first, because `RewardView`, `Progress` and `Buttons` read
 * them from the members. The order's status decides nearly everything shown, and `oldStatus`
 * carries the last one over to the next `Init`, so a change to received can be animated. A tap
 * leads either to `GetProc`, which claims the reward in a coroutine, or to `Jump`. Optional
 * widgets may be absent, so one class serves several templates.
 */
#include "missions/items/mission_list_item_ui_base.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/behaviour/game_object_extension.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/base/format.h"
#include "missions/items/mission_jump.h"
#include "missions/items/mission_reward_item_ui.h"
#include "missions/mission_api_manager.h"
#include "missions/mission_texts.h"
#include "missions/mission_types.h"
#include "missions/reward/mission_card_list_modal.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;

bool HasCard(const MissionDataController::MasterOrder& order) {
  // Both conditions matter: a card id with another type shows no card, and the reward views go on
  // to the other kinds of reward.
  return order.card_id >= 1 && (order.card_type == 1 || order.card_type == 2);
}

}  // namespace

COMPONENT(MissionListItemUIBase)

int MissionListItemUIBase::Status() const {
  // Missing data reads as in progress, so a result of achieved or received implies that
  // `mission->mission()` exists.
  return mission && mission->mission() ? mission->mission()->mission_status : kInProgress;
}

int MissionListItemUIBase::orderId() const {
  // The id comes from the master order, so it is known even without the player's state; 0 means
  // there is no order.
  const auto master = mission ? mission->master_mission() : nullptr;
  return master ? master->order_id : 0;
}

bool MissionListItemUIBase::isAnim() const { return anim && anim->isPlaying(); }

Ref<Button> MissionListItemUIBase::GetBtn() const {
  // The go-button wins; a template without one offers its claim button instead.
  if (btn) return btn;
  return getBtn ? Ref<Button>(getBtn) : nullptr;
}

// `loadEnd` can run before `Init` returns, since `RewardView` calls it at once when there is no
// icon to wait for. The caller has to be ready for that.
void MissionListItemUIBase::Init(Shared<MissionData> data, Action<> reload, Action<> returnHome,
                                 Action<> loadEnd, StopButtonFunction stopBtnFunc,
                                 bool IsViewGetModal, int type, Action<> afterReward, bool panel) {
  mission = std::move(data);
  reloadAct = std::move(reload);
  returnHomeAct = std::move(returnHome);
  loadEndAct = std::move(loadEnd);
  stopBtnFun = std::move(stopBtnFunc);
  isViewGetModal = IsViewGetModal;
  eventType = type;
  afterRewardAct = std::move(afterReward);
  isPanel = panel;
  // An item may be initialised again, so the marks left by `LockMove` and by a running claim are
  // cleared first.
  SetActive(missionEndObj, false);
  SetActive(tapBlockObj, false);
  SetText(infoText, mission->master_mission()->order_title);
  SetText(rewardTitleText, "");
  RewardView();
  Progress();
  Buttons();
  SetText(periodHead_text, LocalizeManager::Get("MISSION_PANEL_PERIOD_HEAD"));
  // An order without an end of its own has no period: its empty date would read as the time now,
  // and the order would seem to end this minute.
  const bool dated = mission->mission() && !mission->mission()->close.empty();
  SetActive(periodHead_text, dated);
  SetActive(period_text, dated);
  if (dated) SetText(period_text, PeriodText("MISSION_PANEL_PERIOD", mission->mission()->Close()));
  OrbisUtil::GameObjectExtension::RemoveParticlesInChilren(gameObject());
}

void MissionListItemUIBase::RewardView() {
  SetActive(itemNumText, false);
  const auto& order = *mission->master_mission();
  // Templates with a single slot show one reward, the first kind found in the order card,
  // experience, item, collection. An order with a card and two items shows the card alone.
  if (rewardItem || rewardIcon) {
    const Ref<MissionRewardItemUI> slot = rewardItem ? rewardItem : rewardIcon;
    if (HasCard(order)) {
      slot->SetCard(order.card_id, order.card_type, order.lv);
    } else if (order.reward_rp >= 1) {
      slot->SetExp(order.reward_rp);
    } else if (!order.reward_item.empty() && order.reward_item[0]) {
      // The count moves out of the slot into `itemNumText` only when the template has that text
      // and uses `rewardIcon`.
      const bool separateCount = !rewardItem && itemNumText;
      slot->Set(*order.reward_item[0], loadEndAct, separateCount);
      if (!rewardItem) {
        SetActive(itemNumText, true);
        SetText(itemNumText,
                Format(LocalizeManager::Get("ITEM_GET_TEXT"), order.reward_item[0]->count));
      }
      // The slot was handed `loadEndAct` and reports by itself, so the call below must not be
      // reached as well.
      return;
    } else if (!order.reward_collection.empty() && order.reward_collection[0]) {
      slot->SetCollection(order.reward_collection[0]->collection_id);
    }
    loadEndAct();
    return;
  }
  for (const auto& slot : rewardItemList) SetActive(slot, false);
  size_t next = 0;
  // Gives the next free slot, switched on, or null when the row is full.
  const auto take = [&]() -> Ref<MissionRewardItemUI> {
    if (next >= rewardItemList.size()) return nullptr;
    const Ref<MissionRewardItemUI> slot = rewardItemList[next++];
    SetActive(slot, true);
    return slot;
  };
  if (HasCard(order)) {
    if (const auto slot = take()) slot->SetCard(order.card_id, order.card_type, order.lv);
  }
  if (order.reward_rp >= 1) {
    if (const auto slot = take()) slot->SetExp(order.reward_rp);
  }
  pendingIcons = 0;
  // Kept apart from `pendingIcons`, because icons that finish inside `Set` bring that counter back
  // to 0, and testing it at the end would report a second time.
  bool waits = false;
  for (const auto& reward : order.reward_item) {
    const auto slot = reward ? take() : nullptr;
    if (!slot) continue;
    waits = true;
    // Counted before `Set`, so an icon that finishes at once finds itself in the count. With two
    // icons placed and still loading, the first to finish leaves 1 and the second reaches 0 and
    // reports.
    ++pendingIcons;
    const Action<> completion{this, [this] {
                                if (--pendingIcons == 0) loadEndAct();
                              }};
    slot->Set(*reward, completion, false);
  }
  for (const auto& reward : order.reward_collection) {
    if (const auto slot = reward ? take() : nullptr) slot->SetCollection(reward->collection_id);
  }
  // Rewards beyond the last slot are dropped. When every item of the order is among them, no
  // icon was placed to report, and waiting for one would keep the board loading for ever.
  if (!waits) loadEndAct();
}

void MissionListItemUIBase::Progress() {
  const int64_t need = mission->master_mission()->need_value;
  const int progress = mission->mission() ? mission->mission()->progress_value : 0;
  const int status = Status();
  if (gauge) {
    gauge->maxValue = static_cast<float>(need);
    gauge->SetValue(static_cast<float>(progress));
  }
  SetText(num_text, Format(LocalizeManager::Get("MISSION_ACHIEVEMENT_RATE"), progress, need));
  // A clear colour with zero alpha counts as not set, and the text keeps its own. The call names
  // `UIBase` because this class's own `SetColor` hides the inherited one.
  if (status > kInProgress && clearNumTextColor.a != 0)
    UIBase::SetColor(num_text, clearNumTextColor);
  SetActive(disable, status == kReceived);
  SetActive(badge, status == kAchieved);
  // The animation belongs to the change into received. An `oldStatus` of -1 shows the finished
  // panel directly, achieved followed by received plays the animation, and received followed by
  // received does neither.
  if (anim && status == kReceived && oldStatus != kReceived) {
    if (oldStatus == -1) {
      SetActive(disable_panel, true);
    } else {
      anim->Play();
    }
  }
  if (clearAnim) clearAnim->SetEnabled(status == kAchieved);
  // A reference to the list the API manager holds, so the erase below takes the id out for other
  // items too and the stamp is not replayed at the next refresh.
  auto& stamps = MissionApiManager::changeOrderId();
  if (disableAnim && status == kReceived && mission->mission()) {
    if (const auto at = std::ranges::find(stamps, mission->mission()->order_id);
        at != stamps.end()) {
      disableAnim->Play("Mission_Sumi");
      stamps.erase(at);
    }
  }
  if (bgObj && clearBgObj) {
    SetActive(bgObj, status == kInProgress);
    SetActive(clearBgObj, status > kInProgress);
  }
  // Stored last, since the comparison above needs the earlier value.
  oldStatus = status;
}

// Decides whether the go-button is shown; whether it reacts is settled in `Buttons`. A received
// order on a panel with `is_able` 1 passes here, yet its button is not interactable.
bool MissionListItemUIBase::GoRuleHolds() const {
  const int status = Status();
  if (status == kReceived && !isPanel) return false;
  const auto& access = mission->master_mission()->access;
  if (access.empty() || !access[0]) return false;
  const auto& first = *access[0];
  // This kind of target has nowhere to go before the order is achieved, so it is tested ahead of
  // `is_able`.
  if (first.access_type == kClaimTarget) return status == kAchieved;
  if (first.is_able == 1) return true;
  return status == kInProgress;
}

void MissionListItemUIBase::Buttons() {
  const int status = Status();
  const bool charge = mission->master_mission()->is_charge == 1;
  SetText(btnText, LocalizeManager::Get(charge ? "MISSION_CHARGE_BTN" : "MISSION_GO_BTN"));
  const std::string claim = LocalizeManager::Get(status == kReceived ? "MISSION_GET_END_REWARD_BTN"
                                                                     : "MISSION_GET_REWARD_BTN");
  SetText(getBtnText, claim);
  SetText(clearbtnText, claim);
  SetActive(clearBtnBase, status != kInProgress || eventType == kPaidSpent);
  SetActive(btn_disable, status == kReceived);
  SetActive(btn_disableBase, status == kReceived);
  SetActive(getBtn_disable, status == kInProgress);
  SetActive(rewardItem_disable, status == kInProgress);
  // True both before the order is achieved and after it is received.
  const bool baseDisabled = status != kAchieved;
  SetActive(getBtn_disableBase, baseDisabled);
  SetActive(clearBase_disable, baseDisabled);
  SetActive(clearBase_disableBase, baseDisabled);
  const bool go = GoRuleHolds();
  SetActive(btn, go);
  // For `kPaidSpent` the button may be visible while in progress, but it reacts only once the
  // order is achieved.
  SetButtonInteractable(
      btn, go && status != kReceived && (eventType != kPaidSpent || status == kAchieved));
  // The claim button stays interactable while the order is in progress; `OnClick_OnlyGet` ignores
  // such a tap.
  SetActive(getBtn, status != kReceived);
  SetButtonInteractable(getBtn, status != kReceived);
  SetActive(rewardItemBtn, status != kReceived);
  SetButtonInteractable(rewardItemBtn, status == kAchieved);
  SetButtonListener(btn, {this, &MissionListItemUIBase::OnClick});
  for (const auto& claimButton : {getBtn, rewardItemBtn, badgeBtn})
    SetButtonListener(claimButton, {this, &MissionListItemUIBase::OnClick_OnlyGet});
}

void MissionListItemUIBase::SetColor(const std::string& bgColor, const std::string& bgClearColor) {
  const auto tint = [](const Ref<Image>& image, const std::string& text) {
    Color parsed;
    if (!image || !TryParseHtmlColor(text, parsed)) return;
    // The image keeps its own alpha, so an alpha given in the text has no effect. Text that does
    // not parse leaves the colour as it was.
    parsed.a = image->color.a;
    image->color = parsed;
  };
  tint(bgImage, bgColor);
  tint(bgClearImage, bgClearColor);
}

void MissionListItemUIBase::LockMove() {
  // An achieved order is left alone, so its reward can still be claimed. `Init` clears this lock,
  // so it has to be applied again afterwards.
  if (Status() != kInProgress) return;
  SetActive(btn_disable, true);
  SetActive(btn_disableBase, true);
  SetActive(missionEndObj, true);
  SetButtonInteractable(btn, false);
}

void MissionListItemUIBase::OnClick() {
  // The claim runs on the toast manager rather than on this item, so it does not depend on the
  // item to host it.
  OnOrderButton(*mission,
                {this, [this] { Common::ToastCommonManager::StartCoroutineByInstance(GetProc()); }},
                {this, &MissionListItemUIBase::Jump});
}

void MissionListItemUIBase::OnClick_OnlyGet() {
  if (Status() == kAchieved) Common::ToastCommonManager::StartCoroutineByInstance(GetProc());
}

Step MissionListItemUIBase::GetProc() {
  // The claim's callbacks may rebuild the board and destroy this item while the coroutine is
  // suspended, so `self` is tested before members are touched again.
  const Ref<MissionListItemUIBase> self = this;
  SetActive(tapBlockObj, true);
  // The click handlers get here only for an achieved order, which means `mission->mission()` is
  // present.
  co_await SceneMission::GetMissionReward(
      {mission->mission()->order_id}, nullptr, reloadAct, reCreateAct,
      rewardGetModalPrefab ? Ref<GameObject>(rewardGetModalPrefab) : nullptr, isViewGetModal,
      afterRewardAct);
  if (self) SetActive(tapBlockObj, false);
}

void MissionListItemUIBase::Jump() {
  JumpToOrderTarget(*mission, returnHomeAct, MissionJumpRules::kListItem);
}

void MissionListItemUIBase::ViewReward() {
  const auto master = mission ? mission->master_mission() : nullptr;
  if (!master) return;
  // A card takes precedence over items. Otherwise the first item is shown, and an order with only
  // experience or collections opens nothing.
  if (master->card_type > 0 && master->card_id > 0) {
    ViewCardInfo();
    return;
  }
  if (master->reward_item.empty() || !master->reward_item[0]) return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  const auto item = Data::ItemDataManager::Get(master->reward_item[0]->item_id);
  if (!item) return;
  // A card fragment has its own detail view, found through the item's id; if no fragment matches,
  // nothing opens.
  if (item->ItemType() != kCardFragmentItem) {
    Modal::ModalManager::OpenItemDetail(item);
  } else if (const auto fragment = Data::CardDataManager::GetCardFragmentByItemId(item->ItemId())) {
    Modal::ModalManager::OpenCardPartsDetail(fragment, nullptr, true);
  }
}

void MissionListItemUIBase::ViewCardInfo() {
  const auto master = mission ? mission->master_mission() : nullptr;
  if (!master || master->card_id <= 0) return;
  // The list dialog is reused for a single order, and nothing opens when it cannot be created.
  if (const auto dialog = MissionCardListModal::Create(cardDetailsModalPrefab))
    dialog->Init(std::vector{master}, "", std::nullopt);
}

}  // namespace TAVRO::SceneMission
