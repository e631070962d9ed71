/*
 * Builds one row of a quick clear's result and reveals it, either over time or at once. Initialize
 * writes the texts, settles which campaigns count, and gives each reward with known item data a
 * bar holding an item icon or a card fragment. The bars and icons go into lists that the later
 * calls walk, so Initialize must come before PlayOpen, Skip and the switching of taps. PlayOpen
 * and Skip lead to the same final look, and both leave a row without bars untouched.
 */
#include "battle_prep/quick_clear/quick_clear_result_info_ui.h"

#include "battle_prep/quick_clear/reward_bar_ui.h"
#include "battle_prep/widgets/boost_rules.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "net/enums/shop.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::QuickClearResultInfoUI)

using Common::Card::CardPartsSUI;
using Common::Item::ItemSUI;
using Localize::LocalizeManager;
using Network::CampaignType;
using Network::ItemType;

namespace {

constexpr const char* kOpenClip = "AutoResult_Open";
constexpr float kBarGapSeconds = 0.05f;

}  // namespace

void QuickClearResultInfoUI::Initialize(int clearNum, const Shared<Entry>& entry, bool isHantBoost,
                                        int hantItemID) {
  if (!entry) return;
  SetText(clearNumText,
          Format(LocalizeManager::Get("QUEST_QUICK_CLEAR_RESULT_MODAL_CLEAR_NUM"), clearNum));
  // The experience shown is the plain one; the subscriber's share is shown apart.
  SetText(getEXPText,
          Format(LocalizeManager::Get("QUEST_QUICK_CLEAR_RESULT_MODAL_CLEAR_GET_RP_TEXT"),
                 std::max(0, entry->reward_rp - entry->reward_rp_vip)));
  // For example, reward_rp 120 with reward_rp_vip 20 shows 100 in the main text and 20 in the
  // added one. A share of 0 hides the added part and leaves its text unset.
  SetActive(vipObj, entry->reward_rp_vip > 0);
  if (entry->reward_rp_vip > 0)
    SetText(textNumPlus,
            Format(LocalizeManager::Get("BATTLE_RESULT_PLAYER_VIP_EXP_NUM"), entry->reward_rp_vip));
  // Set before the loop below, because IsBoosted reads it for each reward. While it is false the
  // campaigns are not even asked for and stay false.
  isTutorialCleared = BoostRules::AreShown();
  Campaigns campaigns;
  if (isTutorialCleared) {
    campaigns.exp = BoostRules::IsCampaignRunning(CampaignType::Exp);
    campaigns.drop = BoostRules::IsCampaignRunning(CampaignType::ItemDrop);
    campaigns.money = BoostRules::IsCampaignRunning(CampaignType::Money);
  }
  if (getEXPTextAnim) getEXPTextAnim->SetEnabled(campaigns.exp);
  for (const auto& reward : entry->reward) {
    if (!reward) continue;
    AddReward(*reward, IsBoosted(*reward, campaigns, isHantBoost, hantItemID), campaigns.drop);
  }
}

bool QuickClearResultInfoUI::IsBoosted(const Entry::Reward& reward, const Campaigns& campaigns,
                                       bool isHantBoost, int hantItemID) const {
  // Boosts count only once the first quests are behind the player; none applies before.
  if (!isTutorialCleared) return false;
  // The drop campaign leaves out items of the Virtual type, and the money campaign marks just the
  // one item that GetVirtual returns. So a Virtual reward during a drop campaign alone stays
  // unmarked. An unknown item counts as not virtual here, but AddReward gives it no bar anyway.
  const auto item = Data::ItemDataManager::Get(reward.id);
  const bool isVirtual = item && item->ItemType() == ToInt(ItemType::Virtual);
  const auto virtualItem = Data::ItemDataManager::GetVirtual();
  return (isHantBoost && reward.id == hantItemID) || (campaigns.drop && !isVirtual) ||
         (campaigns.money && virtualItem && reward.id == virtualItem->ItemId());
}

void QuickClearResultInfoUI::AddReward(const Entry::Reward& reward, bool isBoost,
                                       bool dropCampaign) {
  const auto item = Data::ItemDataManager::Get(reward.id);
  if (!item) return;
  const Ref<RewardBarUI> bar = Instantiate<RewardBarUI>(rewardBarTemplate, dropItemParent);
  if (!bar) return;
  bar->gameObject()->SetActive(true);
  bar->Init(isBoost, reward.special_drop_count);
  if (item->ItemType() == ToInt(ItemType::CardFragment)) {
    // Copied out of the reward because the tap handler below runs later and must not hold on to
    // the reference.
    const int itemId = reward.id;
    if (const Ref<CardPartsSUI> parts =
            cardPartsTemplate ? Instantiate<CardPartsSUI>(cardPartsTemplate, bar->CardPartsParent())
                              : nullptr) {
      parts->gameObject()->SetActive(true);
      parts->Init(itemId,
                  {this,
                   [itemId] {
                     Modal::ModalManager::OpenCardPartsDetail(
                         Data::CardDataManager::GetCardFragmentByItemId(itemId));
                   }},
                  nullptr, nullptr, reward.count, -1, -1, false, dropCampaign);
      rewardCardParts.push_back(parts);
    }
  } else if (const Ref<ItemSUI> icon = Instantiate<ItemSUI>(itemTemplate, bar->ItemParent())) {
    icon->gameObject()->SetActive(true);
    icon->Init(reward.id, reward.count, -1, -1, false, isBoost);
    rewardItems.push_back(icon);
  }
  // Kept in the order of the rewards, which is the order of the reveal.
  resultRewardBarUIs.push_back(bar);
}

Step QuickClearResultInfoUI::PlayOpen() {
  if (!anim || resultRewardBarUIs.empty()) co_return;
  anim->Play(kOpenClip);
  while (anim && anim->isPlaying()) co_await NextFrame();
  // Bars overlap: with three of them they start about 0, 0.05 and 0.1 seconds after the opening
  // clip has ended. The last one alone is waited for, so the row counts as open when that bar
  // stops.
  for (size_t i = 0; i < resultRewardBarUIs.size(); ++i) {
    const Ref<RewardBarUI>& bar = resultRewardBarUIs[i];
    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::BattleResultReward);
    bar->PlayRewardAnim();
    if (i + 1 < resultRewardBarUIs.size()) {
      co_await Seconds(kBarGapSeconds);
    } else {
      while (bar && bar->IsPlaying()) co_await NextFrame();
    }
  }
}

void QuickClearResultInfoUI::Skip() {
  if (!anim || resultRewardBarUIs.empty()) return;
  anim->Play(kOpenClip);
  // Moving the state to its full length before sampling poses the clip's last frame now, without
  // waiting for the next update.
  if (const auto state = anim->DefaultState()) state->time = state->length();
  anim->Sample();
  for (const auto& bar : resultRewardBarUIs) bar->Skip();
}

void QuickClearResultInfoUI::SetAllInteractableRewardItem(bool active) {
  for (const auto& item : rewardItems)
    if (const auto icon = item.As<ItemSUI>()) icon->IsEnableViewItemInfo = active;
  for (const auto& parts : rewardCardParts)
    if (parts) parts->ButtonEnabled(active);
}

}  // namespace TAVRO::SceneQuest::UI
