/*
 * Draws the count of plays a part has left and opens the dialog that buys more. Initialize stores
 * the callbacks and the limit; the plus button then runs its own callback and hands two closures
 * to ResetBattleCountModalSetting. The counter reads QuestClearDataManager anew on each redraw, so
 * no play count is kept here.
 */
#include "battle_prep/reset/secret_map_challenge_ui.h"

#include "battle_prep/quick_clear/quick_clear_modal_setting.h"
#include "battle_prep/reset/reset_battle_count_modal_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/quests/quest_clear_data_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::SecretMapChallengeUI)

void SecretMapChallengeUI::Initialize(int part, int limit, Action<> onReset, Action<> onClose,
                                      bool fromQuickClear, Action<> onPlus) {
  partID = part;
  battleCountResetEvent = std::move(onReset);
  closeEvent = std::move(onClose);
  isFromQuickClearModal = fromQuickClear;
  onClickPlusBtn = std::move(onPlus);
  SetText(challengeText,
          Localize::LocalizeManager::Get("QUEST_BATTLE_PREPARE_MODAL_CHALLENGE_TITLE"));
  if (const auto progress = Data::QuestClearDataManager::GetNowModeClearInfo(partID)) {
    // The limit has to be in place before the text is drawn, since SetChallengeNumText reads the
    // field.
    maxChallengeNum = limit;
    SetChallengeNumText(progress->play_count, progress->add_play_count);
  }
  SetButtonListener(plusButton, {this, &SecretMapChallengeUI::OnPlusButton});
}

void SecretMapChallengeUI::SetChallengeNumText(int playCount, int add_count) {
  // Bought plays are added after the clamp, so overplaying does not eat into them: limit 3, 5
  // played and 2 added gives 2/3, while 1 played gives 4/3.
  SetText(challengeNumText,
          Format("{0:#,0}/{1:#,0}", add_count + std::max(0, maxChallengeNum - playCount),
                 maxChallengeNum));
}

void SecretMapChallengeUI::SetActiveDisabledPlusButtonObj() {
  if (const auto progress = Data::QuestClearDataManager::GetNowModeClearInfo(partID))
    SetChallengeNumText(progress->play_count, progress->add_play_count);
}

void SecretMapChallengeUI::RecovertHaveChallengeNum(bool /*isShowAd*/) {
  SetActiveDisabledPlusButtonObj();
}

void SecretMapChallengeUI::OnPlusButton() {
  if (onClickPlusBtn) onClickPlusBtn();
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  CreateResetBattleCountModal(nullptr);
}

void SecretMapChallengeUI::CreateResetBattleCountModal(Action<> onFinish) {
  ResetBattleCountModalSetting::Initialize(
      partID, maxChallengeNum,
      {this,
       [this] {
         // The counter is redrawn before the caller's event runs; the drop items are enabled again
         // only if isFromQuickClearModal was set.
         SetActiveDisabledPlusButtonObj();
         if (battleCountResetEvent) battleCountResetEvent();
         if (isFromQuickClearModal) QuickClearModalSetting::SetInteractableAllDropItem(true);
       }},
      {this, [this, onFinish] {
         if (closeEvent) closeEvent();
         if (onFinish) onFinish();
       }});
}

}  // namespace TAVRO::SceneQuest::UI
