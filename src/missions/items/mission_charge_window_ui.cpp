/*
 * Fills one mission window from its order and runs its button. Init stores the data and callbacks
 * first, then sets up the buttons, the gauge and the rewards, all of which read the stored
 * mission. A reward is shown either as a card or as a row of slots shared by experience, items and
 * collections, with a running index marking the first free slot. The load-end callback goes to the
 * item icons, or runs directly when none takes it. A tap offers two actions, a claim coroutine
 * that blocks taps while it runs and a jump to the order's target.
 */
#include "missions/items/mission_charge_window_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/base/format.h"
#include "missions/items/mission_jump.h"
#include "missions/mission_types.h"
#include "net/response_cache.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/exp_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Common::Card::CardLUI;
using Localize::LocalizeManager;

constexpr int kCharge = 1;
constexpr int kAble = 1;

template <class T>
Ref<T> SlotOf(const std::vector<Ref<T>>& slots, size_t slot) {
  // Gives none past the end, so slot lists of different lengths can be walked with one index.
  return slot < slots.size() ? slots[slot] : nullptr;
}

void ShowCardView(const Ref<CardLUI>& view, CardLUI::Type type, int cardId, int imageNo) {
  if (view) view->Init(type, cardId, imageNo, nullptr, -1, false, true);
}

}  // namespace

COMPONENT(MissionChargeWindowUI)

int MissionChargeWindowUI::Status() const {
  // An order without a player record counts as in progress, so callers need no check of their own.
  return mission && mission->mission() ? mission->mission()->mission_status : kInProgress;
}

int MissionChargeWindowUI::orderId() const {
  const auto master = mission ? mission->master_mission() : nullptr;
  return master ? master->order_id : 0;
}

// The data must carry a master mission: Status and orderId cope without one, but the three setup
// steps dereference it. The mission has to be stored before them, since each reads it through the
// member.
void MissionChargeWindowUI::Init(Shared<MissionData> data, Action<> reload, Action<> afterReward,
                                 Action<> returnHome, Action<> loadEnd,
                                 StopButtonFunction stopBtnFunc, int eventType) {
  mission = std::move(data);
  reloadAct = std::move(reload);
  afterRewardAct = std::move(afterReward);
  returnHomeAct = std::move(returnHome);
  stopBtnFun = std::move(stopBtnFunc);
  SetText(nonAwakenText, LocalizeManager::Get("MISSION_MODAL_CARDLIST_PICKUP_NONAWAKEN"));
  SetText(awakenText, LocalizeManager::Get("MISSION_MODAL_CARDLIST_PICKUP_AWAKEN"));
  SetActive(tapBlockObj, false);
  SetActive(disable, Status() == kReceived);
  Buttons(eventType);
  Progress();
  RewardView(loadEnd);
}

void MissionChargeWindowUI::Buttons(int eventType) {
  const int status = Status();
  const auto& order = *mission->master_mission();
  const bool charge = order.is_charge == kCharge;
  SetText(btnText, LocalizeManager::Get(charge ? "MISSION_CHARGE_BTN" : "MISSION_GO_BTN"));
  SetText(clearbtnText, LocalizeManager::Get(status == kReceived ? "MISSION_GET_END_REWARD_BTN"
                                                                 : "MISSION_GET_REWARD_BTN"));
  const auto first = !order.access.empty() ? order.access[0] : nullptr;
  // Only the first access entry counts. It gives a go button if it is able and not a claim target,
  // or if the status is above 0; an empty list or a null first entry gives none, whatever the
  // status.
  const bool goes =
      first && ((first->access_type != kClaimTarget && first->is_able == kAble) || status > 0);
  // Paid-spending events show both buttons regardless of the order's access, status or charge
  // flag.
  SetActive(btn, eventType == kPaidSpent || goes);
  SetActive(clearBtnBase, eventType == kPaidSpent || status > kInProgress || !charge);
  SetActive(clearBtn_disable, status != kAchieved);
  SetActive(clearBtn_disableBase, status != kAchieved);
  // An achieved order can always be tapped; one in progress only if it is a charge order, and a
  // received one never.
  SetButtonInteractable(btn, status == kAchieved || (charge && status == kInProgress));
  SetButtonListener(btn, {this, &MissionChargeWindowUI::OnClick});
}

void MissionChargeWindowUI::Progress() {
  const int64_t need = mission->master_mission()->need_value;
  const int progress = mission->mission() ? mission->mission()->progress_value : 0;
  if (gauge) {
    // The maximum goes in before the value, so the value is set against this order's range and not
    // the previous one's.
    gauge->maxValue = static_cast<float>(need);
    gauge->SetValue(static_cast<float>(progress));
  }
  SetActive(badgeNotice, Status() == kAchieved);
  SetText(num_text, Format(LocalizeManager::Get("MISSION_ACHIEVEMENT_RATE"), progress, need));
}

void MissionChargeWindowUI::RewardView(const Action<>& loadEnd) {
  const auto& order = *mission->master_mission();
  bool reports = false;
  size_t used = 0;
  // ShowCard runs first because a card reward replaces the item row: once it returns true, neither
  // experience nor items are laid out and the index stays 0.
  if (!ShowCard(order) && !order.reward_item.empty()) {
    SetActive(rewardItemRoot, true);
    SetActive(rewardCardRoot, false);
    SetActive(expSUIs, false);
    if (order.reward_rp >= 1) {
      SetActive(expSUIs, true);
      if (expSUIs) expSUIs->Init(0);
      // Experience has its own icon, so both ordinary icons of slot 0 are hidden to keep them from
      // showing with it.
      SetActive(SlotOf(itemSUIs, 0), false);
      SetActive(SlotOf(cardPartsSUIs, 0), false);
      // The slots start hidden: without this the experience would be missing from the window.
      SetActive(SlotOf(itemObj, 0), true);
      SetText(SlotOf(itemTexts, 0),
              Format(LocalizeManager::Get("MISSION_CHARGE_REWARD_ITEM_NUM"),
                     LocalizeManager::Get("MISSION_ITEM_EXP"), order.reward_rp));
      used = 1;
    }
    reports = ShowItems(order, used, loadEnd);
    // With experience and two items, slots 0 to 2 are taken and collections start at 3. With
    // experience and five items in four slots, the sum 6 is cut to 4.
    used = std::min(used + static_cast<size_t>(order.reward_item.size()), itemSUIs.size());
  }
  // Must follow ShowItems, which hides every slot after its last item; collections then switch on
  // the ones they need.
  ShowCollections(order, used);
  // A card, or a row made only of fragments, has no icon that was given the callback, so it runs
  // here; otherwise the caller would never hear that loading ended.
  if (!reports) loadEnd();
}

bool MissionChargeWindowUI::ShowCard(const MissionDataController::MasterOrder& order) {
  if (order.card_id == 0) return false;
  if (order.card_type == kCharacterCard) {
    const auto card = Data::CardDataManager::GetCharaCardByCardID_NoUser(order.card_id, 1);
    // True means that the order is a card reward, not that a card was drawn. With no card data the
    // window's roots are left as they are and the items are still skipped.
    if (!card || !card->charaCard) return true;
    SetActive(rewardItemRoot, false);
    SetActive(rewardCardRoot, true);
    SetActive(nonAwakenText, true);
    ShowCardView(nonAwakenCard, CardLUI::Type::CharacterNoUser, order.card_id,
                 card->charaCard->image_no);
    if (awakenCard) {
      SetActive(awakenObj, true);
      // The awakened picture is the one numbered directly after the normal one: image 1 is paired
      // with image 2.
      ShowCardView(awakenCard, CardLUI::Type::CharacterNoUser, order.card_id,
                   card->charaCard->image_no + 1);
    }
    return true;
  }
  if (order.card_type == kMemoryCard) {
    if (!Data::CardDataManager::GetMemoryCardByCardID_NoUser(order.card_id, 1)) return true;
    SetActive(rewardItemRoot, false);
    SetActive(rewardCardRoot, true);
    if (memoryCard) {
      SetActive(memoryObj, true);
      ShowCardView(memoryCard, CardLUI::Type::MemoryNoUser, order.card_id, -1);
    }
    SetActive(awakenObj, false);
    SetActive(noAwakenObj, false);
    return true;
  }
  return false;
}

// Fills slots from `first` on and returns whether any item icon received `loadEnd`. Fragment icons
// are not given it, so they do not count.
bool MissionChargeWindowUI::ShowItems(const MissionDataController::MasterOrder& order, size_t first,
                                      const Action<>& loadEnd) {
  bool reports = false;
  size_t slot = first;
  for (const auto& reward : order.reward_item) {
    // Rewards beyond the last item icon are dropped.
    if (slot >= itemSUIs.size()) break;
    const auto item = reward ? Data::ItemDataManager::Get(reward->item_id) : nullptr;
    const auto fragmentIcon = SlotOf(cardPartsSUIs, slot);
    // A fragment is drawn as one only if this slot has a fragment icon; otherwise it falls back to
    // the ordinary item icon.
    const bool fragment = item && item->ItemType() == kCardFragmentItem && fragmentIcon;
    if (!fragment) {
      // An item the data do not know gets no icon: one filled with none never reports its
      // picture, and counted as the one that reports it would keep the board loading for ever.
      if (item) {
        itemSUIs[slot]->Init(item, -1, -1, -1, false, false, loadEnd, -1, "");
        // The slot's own line names the item with its count; the icon's name under its tile
        // would lie over that line.
        itemSUIs[slot]->EnableNameText(false);
        reports = true;
      }
      SetActive(fragmentIcon, false);
    } else if (Data::CardDataManager::GetCardFragmentByItemId(reward->item_id)) {
      fragmentIcon->Init(reward->item_id, nullptr, nullptr, nullptr, -1, -1, -1, false, false, "",
                         false, true);
      SetActive(fragmentIcon, true);
      SetActive(itemSUIs[slot], false);
    }
    const auto master = item ? item->MasterData() : nullptr;
    SetActive(SlotOf(itemObj, slot), true);
    SetText(SlotOf(itemTexts, slot),
            Format(LocalizeManager::Get("MISSION_CHARGE_REWARD_ITEM_NUM"),
                   master ? master->title : "", reward ? reward->count : 0));
    ++slot;
  }
  // Clears the rest of the row: two rewards starting at slot 0 of four leave slots 2 and 3 hidden.
  for (; slot < itemObj.size(); ++slot) SetActive(itemObj[slot], false);
  return reports;
}

void MissionChargeWindowUI::ShowCollections(const MissionDataController::MasterOrder& order,
                                            size_t first) {
  // Without collections the slots stay as ShowItems left them.
  if (order.reward_collection.empty()) return;
  const int entries = static_cast<int>(order.reward_collection.size());
  int entry = 0;
  for (size_t slot = first; slot < itemObj.size(); ++slot) {
    // Past the last entry this yields none, so the remaining slots are hidden: one collection
    // starting at slot 2 of four fills 2 and hides 3. A null entry also uses up a slot, which is
    // hidden.
    const auto reward = entry < entries ? order.reward_collection[entry++] : nullptr;
    if (!reward) {
      SetActive(itemObj[slot], false);
      continue;
    }
    SetActive(SlotOf(cardPartsSUIs, slot), false);
    const auto icon = SlotOf(itemSUIs, slot);
    SetActive(icon, true);
    if (icon) {
      icon->InitCollection(reward->collection_id);
      icon->EnableNameText(false);
    }
    SetActive(itemObj[slot], true);
    const auto master = Network::ResponseCache::GetMasterCollection(reward->collection_id);
    SetText(SlotOf(itemTexts, slot), master ? master->title : "");
  }
}

void MissionChargeWindowUI::PlayAnim(std::string_view animName) {
  if (anim) anim->Play(animName);
}

void MissionChargeWindowUI::LockMove() {
  // Only an order still in progress is locked; an achieved one keeps its button so that the reward
  // can be claimed.
  if (Status() != kInProgress) return;
  SetActive(btn_disable, true);
  SetActive(btn_disableBase, true);
  SetButtonInteractable(btn, false);
}

void MissionChargeWindowUI::OnClick() {
  // The claim is started through the toast manager's instance and not on this window, so it may
  // end after the window is gone.
  OnOrderButton(*mission,
                {this, [this] { Common::ToastCommonManager::StartCoroutineByInstance(GetProc()); }},
                {this, &MissionChargeWindowUI::Jump});
}

Step MissionChargeWindowUI::GetProc() {
  // Held across the wait so that the window can be checked before the tap block is lifted.
  const Ref<MissionChargeWindowUI> self = this;
  SetActive(tapBlockObj, true);
  co_await SceneMission::GetMissionReward(
      {mission->mission()->order_id}, nullptr, reloadAct, reCreateAct,
      rewardGetModalPrefab ? Ref<GameObject>(rewardGetModalPrefab) : nullptr, true, afterRewardAct);
  if (self) SetActive(tapBlockObj, false);
}

void MissionChargeWindowUI::Jump() {
  JumpToOrderTarget(*mission, returnHomeAct, MissionJumpRules::kChargeWindow);
}

}  // namespace TAVRO::SceneMission
