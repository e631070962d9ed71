/*
 * Shows one quest of the order dialog and can be filled again each time another tab is chosen.
 * Init clears the panel, stores the quest, then fills the texts, asks for the two pictures and
 * deals the rewards into rows. The pictures arrive later through callbacks, which compare the
 * stored quest with the one they were requested for.
 */
#include "weekly_quest/quest_select/order_modal/order_obj.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "net/response_cache.h"
#include "weekly_quest/quest_select/order_modal/order_parts.h"

namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal {

COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::OrderModal::OrderObj)

void OrderObj::Awake() {
  UIBase::Awake();
  Reset();
  SetText(textRewardTitle, Localize::LocalizeManager::Get("WEEKQUEST_ORDERMODAL_REWARD_TITLE"));
}

void OrderObj::Reset() {
  SetText(textOrderName, "");
  SetText(textCharaName, "");
  SetActive(imageIconChara, false);
  SetActive(imageIconOrder, false);
  // The row objects are destroyed as well as forgotten; clearing the list alone would leave them
  // under the scroll content.
  for (const Ref<QuestOrderGrid>& grid : grids)
    if (grid) Destroy(grid->gameObject());
  grids.clear();
}

void OrderObj::Init(Shared<WeekQuest> quest) {
  Reset();
  // Stored before the pictures are requested, because LoadPicture reads the quest's id from it.
  weekQuest = std::move(quest);
  if (!weekQuest) return;
  const auto& tables = Network::ResponseCache::Tables();
  if (const auto order = tables.GetOrder(weekQuest->order_id)) {
    SetText(textOrderName, order->title);
    LoadPicture(order->IconPathS(), imageIconOrder);
  }
  if (const auto character = tables.GetCharacterFromId(weekQuest->character_id)) {
    SetText(textCharaName, character->title);
    LoadPicture(character->LittleIconPath(), imageIconChara);
  }
  std::vector<Shared<WeekQuest::Reward>> buffer;
  for (const auto& reward : weekQuest->reward) {
    buffer.push_back(reward);
    // Hands over a full row and leaves the buffer empty for the next. Twelve rewards make rows of
    // 5, 5 and 2, the last one added after the loop.
    if (static_cast<int>(buffer.size()) == kRewardsPerRow) AddRow(std::exchange(buffer, {}));
  }
  if (!buffer.empty()) AddRow(std::exchange(buffer, {}));
  // The buffer is empty by now, so this adds a blank row: three rewards give one row of three and
  // one without entries.
  if (static_cast<int>(grids.size()) < kLeastRows) AddRow(buffer);
  if (scrollReward) {
    // Ten rewards fit in two rows and stay still; the eleventh starts a third row and turns
    // scrolling on.
    scrollReward->vertical = weekQuest->reward.size() > kRewardsBeforeScrolling;
    scrollReward->SetVerticalNormalizedPosition(1);
  }
}

void OrderObj::AddRow(const std::vector<Shared<WeekQuest::Reward>>& rewards) {
  const Ref<Transform> content = scrollReward ? scrollReward->content : transform();
  const auto grid = Instantiate<QuestOrderGrid>(gridPrefab, content);
  if (!grid) return;
  SetActive(grid, true);
  grid->Init(rewardPrefab, rewards);
  grids.push_back(grid);
}

void OrderObj::LoadPicture(const std::string& path, const Ref<RawImage>& image) {
  if (!image) return;
  // If the player moves from quest 11 to quest 12 before the picture comes, the callback holds 11,
  // finds 12 and drops it.
  const int askedFor = weekQuest->week_quest_id;
  const Ref<OrderObj> self = this;
  GeneralImageManager::Load(
      path, {this, [self, image, askedFor](Ref<Texture> texture) {
               if (!texture || !self->weekQuest || self->weekQuest->week_quest_id != askedFor)
                 return;
               SetTexture(image, texture);
               SetActive(image, true);
             }});
}

}  // namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal
