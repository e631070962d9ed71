// Stands in until the card-story app is built.
#pragma once

#include "net/records/card_story.h"

namespace TAVRO::SceneCardStory::Data {

class CardStoryData {
 public:
  static void Init(const Network::Response::CardStory&) {}
  static void UpdateCardIsGet() {}
};

}  // namespace TAVRO::SceneCardStory::Data
