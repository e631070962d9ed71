/*
 * Fills one reward cell of the result screen with an item icon and a localized count with grouped
 * digits, and marks it when a boost applied.
 */
#include "weekly_quest/result/result_reward_item.h"

#include "content/localize/localize_manager.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneWeekQuest::Result {
namespace {

constexpr Color kBoostedCount = Color::FromBytes(255, 37, 133);

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::Result::ResultRewardItem)

void ResultRewardItem::Init(const Shared<Network::Response::WeekQuestResult::Reward>& reward,
                            bool bBoost) {
  SetText(textNum, "");
  if (reward) {
    if (itemS) itemS->Init(reward->item_id);
    SetText(textNum, Format(Localize::LocalizeManager::Get("WEEKQUEST_RESULT_ITEM_NUM"),
                            Format("{0:#,0}", reward->count)));
  }
  // Takes over the boost colour but keeps the text's own alpha, so a half-transparent count stays
  // half-transparent.
  if (bBoost && textNum) {
    Color color = kBoostedCount;
    color.a = textNum->color.a;
    textNum->color = color;
  }
  SetActive(goBoost, bBoost);
}

void ResultRewardItem::PlayAnim() {
  if (anim) anim->Play();
}

}  // namespace TAVRO::SceneWeekQuest::Result
