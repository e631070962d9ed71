/*
 * Fills one story row from the card's reply and its master data, and picks one of three labels
 * from ownership, the story before it and the number of keys held. Init stores the card and index,
 * writes the texts and ends in UpdateUnlock, while UpdateCostNum redoes only the colours and the
 * lock state after the key count has changed. Awake has to run first, as it keeps the original
 * text colours that both paths switch back to.
 */
#include "card_story/detail/message_bar.h"

#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"

namespace TAVRO::SceneCardStory::Detail {
namespace {

const Color kLockedName{152 / 255.0f, 143 / 255.0f, 143 / 255.0f, 1};
const Color kLockedMessage{164 / 255.0f, 164 / 255.0f, 164 / 255.0f, 1};

int StoryKeys() {
  return TAVRO::Data::ItemDataManager::TotalCountByItemType(Network::ItemType::CardStory);
}

/// Red for a cost the keys do not cover, in the cost text's own alpha.
Color ShortRed(Color base) { return {1, 0, 0, base.a}; }

// An index outside the rows gives null, so callers test the row and not the bounds. UpdateUnlock
// relies on this when it asks for row -1 as the predecessor of story 0.
template <class Row>
Shared<Row> At(const Array<Shared<Row>>& rows, int index) {
  if (rows.IsNull() || index < 0 || index >= rows.size()) return nullptr;
  return rows[index];
}

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Detail::MessageBar)

void MessageBar::Awake() {
  UIBase::Awake();
  // Read before any tinting, because a row can be filled again for another card and must then find
  // its normal colours.
  if (textCostNum) costColor = textCostNum->color;
  nameColor = textName->color;
  messageColor = textMessage->color;
  const std::string more = Localize::LocalizeManager::Get("CARDSTORY_DETAIL_MORE");
  for (const Ref<Text>& label :
       {Ref<Text>(textUnlock), Ref<Text>(textUnlockUnread), Ref<Text>(textLock)}) {
    SetText(label, more);
  }
  SetButtonListener(buttonMore, {this, [this] {
                                   if (OnMore) OnMore(cardData, index);
                                 }});
}

void MessageBar::Init(Shared<CardData> card, int storyIndex) {
  cardData = std::move(card);
  index = storyIndex;
  if (!cardData || !cardData->responseCard || !cardData->masterCardStory) return;
  if (!At(cardData->responseCard->story, index)) return;
  if (const auto master = At(cardData->masterCardStory->story, index)) {
    SetText(textMessage, master->title);
    SetText(textName, master->messenger);
    SetText(textCostNum, Format("{0:#,0}", master->cost_item_count));
    if (textCostNum) SetColor(textCostNum, IsShortOfKeys() ? ShortRed(costColor) : costColor);
  }
  UpdateUnlock();
  // The first story opens by its conditions, never by keys.
  SetActive(goCostRoot, index != 0);
}

// Callers have already checked the card, its reply and its master data. With a cost of 3, holding
// 2 keys is short and holding 3 is not; a story already owned is never short.
bool MessageBar::IsShortOfKeys() const {
  const auto story = At(cardData->responseCard->story, index);
  const auto master = At(cardData->masterCardStory->story, index);
  return story && story->is_get == 0 && master && StoryKeys() < master->cost_item_count;
}

// The story at index must exist, as it is read without a check. The order of the tests matters:
// ownership first, then the first story's own conditions, then the predecessor, and the keys last.
// For story 2 at a cost of 5 with story 1 owned, 5 keys give UnlockUnread and 4 give Lock; with
// story 1 not owned it is Lock however many keys there are.
MessageBar::Label MessageBar::LabelOf() const {
  const auto& stories = cardData->responseCard->story;
  const auto story = At(stories, index);
  if (story->is_get != 0) return story->is_read != 0 ? Label::Unlock : Label::UnlockUnread;
  if (index == 0) return cardData->IsOpenable1() ? Label::UnlockUnread : Label::Lock;
  const auto previous = At(stories, index - 1);
  if (previous && previous->is_get == 0) return Label::Lock;
  const auto master = At(cardData->masterCardStory->story, index);
  return master && StoryKeys() >= master->cost_item_count ? Label::UnlockUnread : Label::Lock;
}

void MessageBar::UpdateUnlock() {
  // Cleared before the checks, so that a row whose data is missing does not keep the overlays of
  // the card it showed before.
  SetActive(goBlackFilter, false);
  SetActive(goCostClose, false);
  if (!cardData || !cardData->responseCard || !cardData->masterCardStory) return;
  const auto story = At(cardData->responseCard->story, index);
  if (!story) return;
  const Label label = LabelOf();
  SetActive(goCostClose, story->is_get != 0);
  const auto previous = At(cardData->responseCard->story, index - 1);
  // Darkens only a story whose predecessor is closed too. One that lacks nothing but keys gets the
  // Lock label without the filter.
  SetActive(goBlackFilter, story->is_get == 0 && index > 0 && previous && previous->is_get == 0);
  SetActive(textUnlock, label == Label::Unlock);
  SetActive(textUnlockUnread, label == Label::UnlockUnread);
  SetActive(textLock, label == Label::Lock);
  const bool locked = label == Label::Lock;
  SetColor(textName, locked ? kLockedName : nameColor);
  SetColor(textMessage, locked ? kLockedMessage : messageColor);
}

void MessageBar::UpdateCostNum() {
  if (!cardData || !cardData->responseCard || !cardData->masterCardStory) return;
  if (!At(cardData->responseCard->story, index)) return;
  if (textCostNum) SetColor(textCostNum, IsShortOfKeys() ? ShortRed(costColor) : costColor);
  UpdateUnlock();
}

}  // namespace TAVRO::SceneCardStory::Detail
