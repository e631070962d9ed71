#include "battle_prep/quick_clear/quick_clear_result_info_ui.h"

#include "battle_prep/quick_clear/reward_bar_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/items/item_data_manager.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::QuickClearResultInfoUI)

using Common::Item::ItemSUI;
using Localize::LocalizeManager;

namespace {

constexpr const char* kOpenClip = "AutoResult_Open";
constexpr float kBarGapSeconds = 0.05f;

}  // namespace

void QuickClearResultInfoUI::Initialize(int clearNum, const Shared<Entry>& entry) {
  if (!entry) return;
  SetText(clearNumText,
          Format(LocalizeManager::Get("QUEST_QUICK_CLEAR_RESULT_MODAL_CLEAR_NUM"), clearNum));
  // The experience shown is the plain one; the subscriber's share is shown apart.
  SetText(getEXPText,
          Format(LocalizeManager::Get("QUEST_QUICK_CLEAR_RESULT_MODAL_CLEAR_GET_RP_TEXT"),
                 std::max(0, entry->reward_rp - entry->reward_rp_vip)));
  SetActive(vipObj, entry->reward_rp_vip > 0);
  if (entry->reward_rp_vip > 0)
    SetText(textNumPlus,
            Format(LocalizeManager::Get("BATTLE_RESULT_PLAYER_VIP_EXP_NUM"), entry->reward_rp_vip));
  for (const auto& reward : entry->reward) {
    if (!rewardBarTemplate || !dropItemParent || !Data::ItemDataManager::Get(reward->id)) continue;
    const Ref<RewardBarUI> bar = Instantiate<RewardBarUI>(rewardBarTemplate, dropItemParent);
    if (!bar) continue;
    bar->gameObject()->SetActive(true);
    // Boosts count only once the first quests are behind the player; none applies before.
    bar->Init(false, reward->special_drop_count);
    if (const Ref<ItemSUI> item = Instantiate<ItemSUI>(itemTemplate, bar->ItemParent())) {
      item->gameObject()->SetActive(true);
      item->Init(reward->id, reward->count);
      rewardItems.push_back(item);
    }
    resultRewardBarUIs.push_back(bar);
  }
}

Step QuickClearResultInfoUI::PlayOpen() {
  if (!anim || resultRewardBarUIs.empty()) co_return;
  anim->Play(kOpenClip);
  while (anim && anim->isPlaying()) co_await NextFrame();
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
  if (!anim) return;
  anim->Play(kOpenClip);
  if (const auto state = anim->DefaultState()) state->time = state->length();
  anim->Sample();
  for (const auto& bar : resultRewardBarUIs) bar->Skip();
}

void QuickClearResultInfoUI::SetAllInteractableRewardItem(bool active) {
  for (const auto& item : rewardItems)
    if (const auto icon = item.As<ItemSUI>()) icon->IsEnableViewItemInfo = active;
}

}  // namespace TAVRO::SceneQuest::UI
