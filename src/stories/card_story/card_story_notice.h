// Stands in until the card-story app is built.
#pragma once

namespace TAVRO::SceneCardStory::Data {

class CardStoryNotice {
 public:
  static void Notice1stStory() {}
  static void NoticeByItem() {}
};

}  // namespace TAVRO::SceneCardStory::Data
