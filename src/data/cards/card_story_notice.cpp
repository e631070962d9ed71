/*
 * Keeps one shared map entry per story id and turns changes in it into toasts. SetCard fills the
 * map and decides which stories count as noticed from the start; Notice1stStory and NoticeByItem
 * then scan it for stories that have newly met their condition. After Reset the scans find nothing
 * until the next SetCard, which judges every story afresh.
 */
#include "data/cards/card_story_notice.h"

#include <map>

#include "core/notice/notice_wid_manager.h"
#include "core/scene/restart.h"
#include "data/items/item_data_manager.h"

namespace TAVRO::SceneCardStory::Data {
namespace {

using Network::ToastType;

std::map<int, CardStoryNotice::NoticeData>& Notices() {
  return Global<std::map<int, CardStoryNotice::NoticeData>>();
}

int StoryKeys() {
  return TAVRO::Data::ItemDataManager::TotalCountByItemType(Network::ItemType::CardStory);
}

}  // namespace

RESET_ON_RESTART(CardStoryNotice, [] { CardStoryNotice::Reset(); })

bool CardStoryNotice::NoticeData::IsOpenable() const {
  if (!cardData) return false;
  if (storyIndex == 0) return cardData->IsOpenable1();
  const auto& stories = cardData->responseCard->story;
  // The loop reads every story before this one, so storyIndex 2 needs a list of at least 2, with
  // stories 0 and 1 both got.
  if (stories.IsNull() || stories.size() < storyIndex) return false;
  for (int i = 0; i < storyIndex; ++i) {
    if (!stories[i] || stories[i]->is_get == 0) return false;
  }
  return true;
}

void CardStoryNotice::SetCard(const std::vector<Shared<CardData>>& cards) {
  const int keys = StoryKeys();
  for (const auto& card : cards) {
    if (!card->responseCard || !card->masterCardStory) continue;
    const auto& stories = card->responseCard->story;
    const auto& masters = card->masterCardStory->story;
    for (int i = 0; i < stories.size(); ++i) {
      if (!stories[i]) continue;
      const auto master = i < masters.size() ? masters[i] : nullptr;
      auto [entry, added] = Notices().try_emplace(stories[i]->id);
      // Replaced even for a known story, so that the scans test the newest rows.
      entry->second.cardData = card;
      entry->second.masterStory = master;
      if (!added) continue;
      entry->second.cardStoryId = stories[i]->id;
      entry->second.storyIndex = i;
      const bool affordable = master && keys >= master->cost_item_count;
      // Keys alone decide for a later story, even while an earlier one is not got: a cost of 3
      // with 3 keys starts as noticed.
      entry->second.bNoticed = i == 0 ? card->IsOpenable1() : stories[i]->is_get != 0 || affordable;
    }
  }
}

void CardStoryNotice::Notice1stStory() {
  bool raised = false;
  for (auto& [id, notice] : Notices()) {
    if (notice.storyIndex != 0 || notice.bNoticed || !notice.cardData->IsOpenable1()) continue;
    notice.bNoticed = true;
    raised = true;
  }
  // One toast covers all the stories raised in this pass.
  if (raised) NoticeWidManager::AddNotice(ToastType::AddCardStory, 0, 0);
}

void CardStoryNotice::NoticeByItem() {
  const int keys = StoryKeys();
  bool raised = false;
  for (auto& [id, notice] : Notices()) {
    if (notice.storyIndex == 0 || notice.bNoticed || !notice.masterStory) continue;
    if (!notice.IsOpenable() || notice.masterStory->cost_item_count > keys) continue;
    notice.bNoticed = true;
    raised = true;
  }
  if (raised) NoticeWidManager::AddNotice(ToastType::NewCardStory, 0, 0);
}

void CardStoryNotice::Reset() { Notices().clear(); }

}  // namespace TAVRO::SceneCardStory::Data
