/*
 * Supplies the parts that the order dialog creates or fills: reward rows and their entries,
 * condition lines and character tabs. A row creates one entry per reward, and each entry then
 * follows the boost by itself in a coroutine. Awake in the condition line and the tab clears what
 * was laid out in the prefab, so it must run before the call that fills them.
 */
#include "weekly_quest/quest_select/order_modal/order_parts.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/items/item_data_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "net/response_cache.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal {
namespace {

using App::GameTimer;
using Data::WeekQuestMapDataManager;
using Localize::LocalizeManager;

// Reads the stored map and the clock at each call, so waiting on it notices a replaced map as well
// as passing time. No map means no boost.
bool IsBoostNow() {
  const auto map = WeekQuestMapDataManager::Data();
  return map && map->IsBoost(GameTimer::Now());
}

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::OrderModal::OrderReward)
COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::OrderModal::QuestOrderGrid)
COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::OrderModal::UnlockCondition)
COMPONENT(::TAVRO::SceneWeekQuest::QuestSelect::OrderModal::CharaNameTab)

void OrderReward::Init(int id) {
  itemId = id;
  if (itemS) itemS->Init(itemId, -1, -1, -1, false, false, -1, "");
  // The count is formatted first, with grouped thousands such as 12,345, and then put into the
  // localized sentence.
  SetText(textNum, Format(LocalizeManager::Get("WEEKQUEST_ORDERMODAL_REWARD_HAVE"),
                          Format("{0:#,0}", Data::ItemDataManager::TotalCountByItemId(itemId))));
  StartCoroutine(ViewBoost());
}

// Follows a single boost: hidden until it begins, shown until it ends, then hidden for good unless
// Init starts it again.
Step OrderReward::ViewBoost() {
  SetActive(goBoost, false);
  co_await While([] { return !IsBoostNow(); });
  SetActive(goBoost, true);
  co_await While([] { return IsBoostNow(); });
  SetActive(goBoost, false);
}

void QuestOrderGrid::Init(const Ref<GameObject>& rewardPrefab,
                          const std::vector<Shared<Reward>>& rewards) {
  // Entries are appended and never cleared, so a row is meant to be filled once. An empty list is
  // valid and leaves a blank row.
  for (const auto& reward : rewards) {
    const auto entry = Instantiate<OrderReward>(rewardPrefab, transContent);
    if (!entry) continue;
    SetActive(entry, true);
    entry->Init(reward->item_id);
    entries.push_back(entry);
  }
}

void UnlockCondition::Awake() {
  UIBase::Awake();
  // The tick only reports a state, so the player's input is off and Init alone sets it.
  SetButtonInteractable(toggle, false);
  SetToggleValue(toggle, false);
  SetText(text, "");
}

void UnlockCondition::Init(bool bClear, const std::string& localizeLabel) {
  SetToggleValue(toggle, bClear);
  SetText(text, LocalizeManager::Get(localizeLabel));
}

void CharaNameTab::Awake() {
  TabToggle::Awake();
  SetTabText("");
  SetActive(imageChara, false);
}

void CharaNameTab::SetCharacter(int characterId) {
  const auto character = Network::ResponseCache::Tables().GetCharacterFromId(characterId);
  SetTabText(character ? character->title : "");
  // Without a character the label is blank and the picture stays hidden as Awake left it.
  if (!character || !imageChara) return;
  const Ref<CharaNameTab> self = this;
  GeneralImageManager::Load(character->LittleIconPath(), {this, [self](Ref<Texture> texture) {
                                                            // A failed load also leaves the picture hidden.
                                                            if (!texture) return;
                                                            SetTexture(self->imageChara, texture);
                                                            SetActive(self->imageChara, true);
                                                          }});
}

}  // namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal
