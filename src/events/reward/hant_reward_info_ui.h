/*
 * Declares a row that keeps its own copy of the ids, points and callbacks given to Initialize,
 * which has to run before a claim can be made. The status methods split the work: UpdateIsGet
 * changes the data, SetStatusReceiptButton changes the buttons, and HuntRewardReceipt calls both.
 */
#pragma once

#include "core/ui/ui_base.h"
#include "data/events/event_data.h"
#include "events/reward/reward_icon.h"

namespace TAVRO::SceneQuest::UI::Event {

/// One hunt reward of a page: what it gives, the points it needs, and its claim button, which
/// turns into the received mark once the server has granted it.
class HantRewardInfoUI : public UIBase {
 public:
  using PageReward = Data::EventData::RewardPage::PageReward;

  void Initialize(int eventID, Shared<PageReward> reward, int nowHantPoint, Action<> onReceiptEvent,
                  int pageNo, Action<> badgeEvent, Ref<Texture> hantIconTex, bool isRevivalNotOpen);
  void SetStatusReceiptButton(int isGet, bool isRevivalNotOpen);
  // Changes the shared reward only; the buttons stay as they are until SetStatusReceiptButton is
  // called.
  void UpdateIsGet(int isGet);
  void CardGetEventTracking();
  void OnReceiptButton();
  Step HuntRewardReceipt();
  void OnCardTap(Shared<Data::CharaCardData> charaCardData,
                 Shared<Data::MemoryCardData> memoryCardData);

  /// The reward's id while it may be claimed now, else 0.
  int CanGetRewardID() const;
  // Returned whatever the claim state, unlike CanGetRewardID; 0 until Initialize has stored a
  // reward.
  int RewardID() const { return rewardID; }
  int PageNo() const { return pageNo; }

  // IconMaker hands this pair to the maker it builds, so they must be set before Initialize for
  // the prize icon to be made with them.
  Action<> pauseUpdateEventRewardEndDateTimeAction;
  Action<> resumeUpdateEventRewardEndDateTimeAction;

 private:
  RewardIconMaker IconMaker() const;
  std::string SetReward();
  Step CutName(std::string name);

  OptionalRef<GameObject> cardDetailsModalPrefab;
  OptionalRef<GameObject> itemS_Prefab;
  OptionalRef<GameObject> cardS_Prefab;
  OptionalRef<GameObject> cardParts_S_Prefab;
  OptionalRef<Transform> rewardItemParent;
  OptionalRef<Text> rewardNameText;
  OptionalRef<Text> annotationText;
  OptionalRef<Text> requireHantPointText;
  OptionalRef<RawImage> itemIcon;
  OptionalRef<Button> receiptButton;
  OptionalRef<Text> receiptButtonText;
  OptionalRef<GameObject> receiptButtonDisabledBase;
  OptionalRef<GameObject> receiptButtonDisabledFilter;
  OptionalRef<Button> receiptNotAchievedButton;
  OptionalRef<Text> receiptNotAchievedButtonText;
  OptionalRef<Button> receiptFinishButton;
  OptionalRef<Text> receiptFinishButtonText;
  FIELDS(HantRewardInfoUI, cardDetailsModalPrefab, itemS_Prefab, cardS_Prefab, cardParts_S_Prefab,
         rewardItemParent, rewardNameText, annotationText, requireHantPointText, itemIcon,
         receiptButton, receiptButtonText, receiptButtonDisabledBase, receiptButtonDisabledFilter,
         receiptNotAchievedButton, receiptNotAchievedButtonText, receiptFinishButton,
         receiptFinishButtonText)

  Shared<PageReward> reward;
  int rewardID = 0;
  int pageNo = 0;
  int nowHantPoint = 0;
  // Set by SetStatusReceiptButton: true only while the points suffice, the reward is not received
  // and the revival is open.
  bool isCanGet = false;
  int eventID = 0;
  // Stays 0 unless the prize is a card that was placed.
  int cardID = 0;
  Action<> onReceiptEvent;
  Action<> badgeEvent;
};

}  // namespace TAVRO::SceneQuest::UI::Event
