#pragma once

#include <vector>

#include "data/cards/card_story_data.h"

namespace TAVRO::SceneCardStory::Data {

/// Raises an in-game notice once when a card's first story becomes openable, and once when a later
/// story becomes affordable with story keys. A story that is open or affordable when first seen
/// never raises one.
class CardStoryNotice {
 public:
  struct NoticeData {
    int cardStoryId = 0;
    Shared<CardData> cardData;
    int storyIndex = 0;
    Shared<Network::Response::MasterCardStory::List::Story> masterStory;
    bool bNoticed = false;

    /// Story 0: the card's first story can be opened; a later one: all before it are got.
    bool IsOpenable() const;
  };

  /// Adds the stories not seen before; those seen keep whether they were noticed.
  static void SetCard(const std::vector<Shared<CardData>>& cards);
  static void Notice1stStory();
  static void NoticeByItem();
  static void Reset();
};

}  // namespace TAVRO::SceneCardStory::Data
