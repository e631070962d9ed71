/*
 * Shows a finished card order through the shared list page and reports how many cards it holds.
 * Init keeps a copy of the order and ends in UpdateList, which empties the list before it builds
 * anew. The owner's actions are looked up at the moment of a press, so they may be set after
 * Awake, but DidUpdate has to be set before Init to hear the first count.
 */
#include "card_story/hashtag/hashtag_result_view_controller.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::SceneCardStory::Hashtag {

COMPONENT(::TAVRO::SceneCardStory::Hashtag::HashtagResultViewController)

void HashtagResultViewController::Awake() {
  UIBase::Awake();
  SetText(textNone, Localize::LocalizeManager::Get("CARDSTORY_NOSTORY"));
  if (buttonTop) {
    // The button plays the select sound itself.
    buttonTop->Init("", {this, [this] {
                           if (OnTop) OnTop();
                         }});
  }
  list->OnSelect = {this, [this](Shared<CardData> card) {
                      if (OnSelect) OnSelect(std::move(card));
                    }};
}

void HashtagResultViewController::Init(const CardOrder& shown) {
  order = shown;
  if (buttonSortFilter) {
    buttonSortFilter->Init(CardOrder::GetSortText(CardOrder::CurrentSortType), {this, [this] {
                                                                                  if (OnSort)
                                                                                    OnSort();
                                                                                }});
  }
  UpdateList();
}

void HashtagResultViewController::RemoveAll() {
  list->RemoveAll();
  CardCount = 0;
}

void HashtagResultViewController::UpdateList() {
  RemoveAll();
  if (order.groups.empty()) {
    SetActive(textNone, true);
    if (DidUpdate) DidUpdate(0);
    return;
  }
  for (const CardOrder::Group& group : order.groups) {
    // Null entries are not counted, so a group of three with one null adds 2, and a card listed in
    // two groups counts twice.
    for (const auto& card : group.cards) CardCount += card ? 1 : 0;
  }
  list->SetOrder(order);
  if (DidUpdate) DidUpdate(CardCount);
  SetActive(textNone, false);
}

}  // namespace TAVRO::SceneCardStory::Hashtag
