// The hub's next hunt reward: its name, count and icon, and the detail dialogs the icon opens.
#include "content/localize/localize_manager.h"
#include "events/entry.h"
#include "events/hub/event_top_modal_ui.h"
#include "events/reward/reward_icon.h"
#include "phone_frame/phone_ui_manager.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneQuest::UI::Event {
namespace {

using SceneHome::UI::PhoneUIManager;

/// An icon of the hub shows no count of its own: the count is written beside it.
constexpr int kNoIconCount = -1;
constexpr int kNameLines = 1;

}  // namespace

void EventTopModalUI::SetNextRewardInfo() {
  if (!eventData || !eventData->Data) return;
  if (eventData->IsComplete()) {
    UIBase::SetActive(goRewardRoot.get(), false);
    UIBase::SetActive(goCompleteRoot.get(), true);
    return;
  }
  UIBase::SetActive(goRewardRoot.get(), true);
  UIBase::SetActive(goCompleteRoot.get(), false);
  const auto next = eventData->NowNextHantRewardData();
  if (!next) {
    if (eventData->EventStatus() == Network::EventStatus::Prerelease) {
      SetText(rewardNameText.get(), "");
      SetText(rewardNumText.get(), "");
    }
    return;
  }
  UIBase::SetActive(rewardNumText.get(), next->rewardType == Data::EventData::RewardType::Item);
  if (rewardNameText)
    SetText(rewardNameText.get(),
            Common::MessageUtility::GetEllipsis(next->rewardName, rewardNameText.get(),
                                                rewardNameText->transform()->rect().size(),
                                                kNameLines, false));
  SetText(rewardNumText.get(),
          FormatList(Localize::LocalizeManager::Get("EVENT_TOP_NEXT_REWARD_NUM_TEXT"),
                     {next->getCount}));
  PlaceNextRewardIcon(*next);
  UpdateBadgeInfo();
}

void EventTopModalUI::PlaceNextRewardIcon(const Data::EventData::NextHantRewardData& next) {
  if (!rewardItemParent) return;
  const Ref<Transform> parent = rewardItemParent.get();
  // At once: the start-time refresh places the next icon in the same frame.
  for (int i = parent->childCount() - 1; i >= 0; --i)
    DestroyImmediate(parent->GetChild(i)->gameObject());
  const RewardIconMaker maker{itemS_Prefab.get(),
                              cardS_Prefab.get(),
                              cardParts_S_Prefab.get(),
                              {this, &EventTopModalUI::OnOpenRewardDetail},
                              {this, &EventTopModalUI::OnCloseRewardDetail},
                              cardDetailsModalPrefab.get(),
                              tagName};
  const auto& reward = *next.reward;
  switch (next.rewardType) {
    case Data::EventData::RewardType::Item:
      maker.PlaceItem(parent, reward.reward_item[0]->item_id, kNoIconCount);
      break;
    case Data::EventData::RewardType::Collection: {
      bool placed = false;
      maker.PlaceCollection(parent, reward.reward_collection[0]->collection_id, placed);
      break;
    }
    case Data::EventData::RewardType::Card:
      maker.PlaceCard(cardS_Prefab ? parent : nullptr, reward.card_id, reward.card_type, 0);
      break;
    case Data::EventData::RewardType::None:
      break;
  }
  // At this icon's small size its own caption is text too small to read, cut by the panel's
  // edge; the reward's name is written beside the icon instead.
  for (const auto& icon : parent->GetComponentsInChildren<Common::Item::ItemSUI>(true))
    icon->EnableNameText(false);
}

void EventTopModalUI::OnOpenRewardDetail() {
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance()) {
    prevRenderTypeByOpenModal = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  PauseUpdateEventRewardEndDateTime();
}

void EventTopModalUI::OnCloseRewardDetail() {
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
      phone && prevRenderTypeByOpenModal >= 0)
    phone->SetCurrentRenderType(static_cast<PhoneUIManager::RenderType>(prevRenderTypeByOpenModal));
  EventTopModalSetting::SetActiveLauncher(true);
  ResumeUpdateEventRewardEndDateTime();
}

}  // namespace TAVRO::SceneQuest::UI::Event
