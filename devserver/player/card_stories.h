// The card stories a player has opened and the cards they like.
#pragma once

#include <algorithm>
#include <vector>

#include "devserver/api/call.h"

namespace devserver {

/// The stories the player has opened and the cards they like, with each card's likes.
struct CardStories {
  static constexpr std::string_view kDocument = "card_stories";
  struct Like {
    int cardId = 0;
    int count = 0;
    FIELDS(Like, cardId, count)
  };
  std::vector<int> opened;
  std::vector<int> liked;
  Array<Shared<Like>> likes;
  FIELDS(CardStories, opened, liked, likes)

  bool IsOpened(int storyId) const { return std::ranges::find(opened, storyId) != opened.end(); }
  bool IsLiked(int cardId) const { return std::ranges::find(liked, cardId) != liked.end(); }
  int& Likes(int cardId) { return RowFor(likes, &Like::cardId, cardId).count; }
};

}  // namespace devserver
