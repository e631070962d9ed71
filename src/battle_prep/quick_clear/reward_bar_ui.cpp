/*
 * Marks one reward's bar as boosted and plays its reveal, or jumps to its last frame.
 */
#include "battle_prep/quick_clear/reward_bar_ui.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::RewardBarUI)

void RewardBarUI::Init(bool isBoost, int upHantItemCount) {
  IsActiveEventBoost(isBoost);
  // A count of 0 hides the hunt mark; a count of 2 shows it with 2 in its text.
  SetActive(hantCardBoostUI, upHantItemCount > 0);
  SetText(hantCardBoostText,
          Format(Localize::LocalizeManager::Get("QUEST_QUICK_CLEAR_RESULT_MODAL_CARD_BOOST_TEXT"),
                 upHantItemCount));
}

void RewardBarUI::PlayRewardAnim() {
  if (anim) anim->Play();
}

void RewardBarUI::Skip() {
  if (!anim) return;
  anim->Play();
  if (const auto state = anim->DefaultState()) state->time = state->length();
  anim->Sample();
}

}  // namespace TAVRO::SceneQuest::UI
