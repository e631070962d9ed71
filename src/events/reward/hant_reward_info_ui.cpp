/*
 * Fills one hunt reward row and carries out its claim. Initialize stores the reward and callbacks,
 * places the prize icon through SetReward and lets SetStatusReceiptButton choose the button to
 * show. A press starts HuntRewardReceipt, which waits for the server and, once granted, updates
 * the reward, the event data, the buttons and the badge in that order. The reward's is_get and the
 * row's isCanGet together decide what CanGetRewardID reports.
 */
#include "events/reward/hant_reward_info_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/events/event_data_manager.h"
#include "events/entry.h"
#include "events/reward/hunt_reward_claim.h"
#include "platform/analytics/event_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(HantRewardInfoUI)

namespace {

using Localize::LocalizeManager;

}  // namespace

void HantRewardInfoUI::Initialize(int id, Shared<PageReward> shown, int points, Action<> onReceipt,
                                  int page, Action<> badge, Ref<Texture> hantIconTex,
                                  bool isRevivalNotOpen) {
  // A null reward returns before any field is touched, so the row keeps what it had.
  if (!shown) return;
  eventID = id;
  reward = std::move(shown);
  rewardID = reward->hunt_event_reward_id;
  nowHantPoint = points;
  onReceiptEvent = std::move(onReceipt);
  pageNo = page;
  badgeEvent = std::move(badge);
  // Reset here because SetReward writes it only for a card it has placed; a row filled again with
  // an item would otherwise keep the former card's id.
  cardID = 0;
  SetTexture(itemIcon.get(), hantIconTex);
  SetText(annotationText.get(), reward->detail);
  SetText(receiptButtonText.get(),
          LocalizeManager::Get("REWARD_CONFIRM_MODAL_RECEIPT_BUTTON_CAN_RECEIPT"));
  SetText(receiptNotAchievedButtonText.get(),
          LocalizeManager::Get("REWARD_CONFIRM_MODAL_RECEIPT_BUTTON_NOT_ACHIEVED"));
  SetText(receiptFinishButtonText.get(),
          LocalizeManager::Get("REWARD_CONFIRM_MODAL_RECEIPT_BUTTON_RECEIPTED"));
  const std::string name = SetReward();
  SetText(rewardNameText.get(), name);
  // The row gets its width from the list's layout: the name is cut once that is known.
  if (rewardNameText && !name.empty()) StartCoroutine(CutName(name));
  SetText(
      requireHantPointText.get(),
      FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_REQUIRE_POINT"), {reward->need_point}));
  SetStatusReceiptButton(reward->is_get, isRevivalNotOpen);
  SetButtonListener(receiptButton.get(), {this, &HantRewardInfoUI::OnReceiptButton});
}

RewardIconMaker HantRewardInfoUI::IconMaker() const {
  return {itemS_Prefab.get(),
          cardS_Prefab.get(),
          cardParts_S_Prefab.get(),
          pauseUpdateEventRewardEndDateTimeAction,
          resumeUpdateEventRewardEndDateTimeAction,
          cardDetailsModalPrefab.get()};
}

// The name is taken by value because the coroutine runs on after Initialize has returned and its
// local string is gone.
Step HantRewardInfoUI::CutName(std::string name) {
  co_await NextFrame();
  if (!rewardNameText) co_return;
  SetText(rewardNameText.get(), Common::MessageUtility::GetEllipsis(
                                    std::move(name), rewardNameText.get(),
                                    rewardNameText->transform()->rect().size(), 1, false));
}

/// The first kind of prize the reward has: an item, a collection or a card. Returns its name.
std::string HantRewardInfoUI::SetReward() {
  const RewardIconMaker maker = IconMaker();
  const Ref<Transform> parent = rewardItemParent.get();
  if (!reward->reward_item.IsNull() && !reward->reward_item.empty() && parent) {
    const auto& first = reward->reward_item[0];
    // A null first entry gives an empty name, and the later kinds are not tried.
    return first ? maker.PlaceItem(parent, first->item_id, first->count) : "";
  }
  if (!reward->reward_collection.IsNull() && !reward->reward_collection.empty()) {
    const auto& first = reward->reward_collection[0];
    bool placed = false;
    return first ? maker.PlaceCollection(parent, first->collection_id, placed) : "";
  }
  if (reward->card_type == ToInt(Network::CardType::Memory) ||
      reward->card_type == ToInt(Network::CardType::Character)) {
    const std::string name =
        maker.PlaceCard(cardS_Prefab ? parent : nullptr, reward->card_id, reward->card_type, 0);
    // Kept only when the card had a prefab, a parent and a name, so CardGetEventTracking reports
    // no card that this row could not place.
    if (cardS_Prefab && parent && !name.empty()) cardID = reward->card_id;
    return name;
  }
  return "";
}

// Received (1) shows just the finish button, and 0 is decided by points. Any other value leaves
// the buttons and isCanGet as they were.
void HantRewardInfoUI::SetStatusReceiptButton(int isGet, bool isRevivalNotOpen) {
  const auto show = [](const OptionalRef<Button>& button, bool active) {
    if (button) SetActive(button->gameObject(), active);
  };
  if (isGet == 1) {
    show(receiptButton, false);
    show(receiptNotAchievedButton, false);
    show(receiptFinishButton, true);
    isCanGet = false;
    return;
  }
  if (isGet != 0 || !reward) return;
  // The needed amount itself is enough: with need_point 500, 500 points show the receipt button
  // and 499 the not-achieved one.
  const bool reached = nowHantPoint >= reward->need_point;
  show(receiptButton, reached);
  show(receiptNotAchievedButton, !reached);
  show(receiptFinishButton, false);
  // A reached reward whose revival is not open still shows the receipt button, but under the
  // disabled overlays and not interactable.
  const bool claimable = reached && !isRevivalNotOpen;
  SetActive(receiptButtonDisabledBase.get(), reached && isRevivalNotOpen);
  SetActive(receiptButtonDisabledFilter.get(), reached && isRevivalNotOpen);
  SetButtonInteractable(receiptButton.get(), claimable);
  isCanGet = claimable;
}

void HantRewardInfoUI::UpdateIsGet(int isGet) {
  if (reward) reward->is_get = isGet;
}

// Both flags are checked because UpdateIsGet changes is_get without touching isCanGet. After
// UpdateIsGet(1) alone the answer is already 0.
int HantRewardInfoUI::CanGetRewardID() const {
  return reward && reward->is_get == 0 && isCanGet ? rewardID : 0;
}

void HantRewardInfoUI::CardGetEventTracking() {
  if (cardID > 0) Util::Ad::Event::Manager::GetCard(cardID);
}

void HantRewardInfoUI::OnReceiptButton() { StartCoroutine(HuntRewardReceipt()); }

Step HantRewardInfoUI::HuntRewardReceipt() {
  const Ref<HantRewardInfoUI> self = this;
  const bool granted = co_await ClaimHuntRewards({{.page_no = pageNo, .reward_id = rewardID}});
  // The row may be destroyed while the server answers, so self is tested before any member is
  // used. A claim that was not granted leaves the row as it was.
  if (!self || !granted) co_return;
  CardGetEventTracking();
  // The reward and the event data are marked before the badge and the callbacks run, so a callback
  // that asks CanGetRewardID gets 0 for this row.
  UpdateIsGet(1);
  Data::EventDataManager::SetHantItemIsGet(eventID, pageNo, rewardID, 1);
  SetStatusReceiptButton(1, false);
  EventTopModalSetting::UpdateBadgeInfo();
  if (badgeEvent) badgeEvent();
  if (onReceiptEvent) onReceiptEvent();
  const std::string name = rewardNameText ? rewardNameText->text : "";
  Common::ToastCommonManager::SetToastCommon(
      FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_RECEIPT_ONE_TEXT"), {name}));
}

void HantRewardInfoUI::OnCardTap(Shared<Data::CharaCardData> charaCardData,
                                 Shared<Data::MemoryCardData> memoryCardData) {
  IconMaker().OpenCardDetail(charaCardData, memoryCardData);
}

}  // namespace TAVRO::SceneQuest::UI::Event
