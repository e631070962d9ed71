#pragma once

#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// The stories of the player's cards, and the tabs they are listed under.
struct CardStory : ResponseBase {
  struct List {
    struct Story {
      struct NeedCard {
        int id = 0;
        int is_get = 0;
        FIELDS(NeedCard, id, is_get)
      };

      int id = 0;
      int scenario_id = 0;
      int no = 0;
      int is_get = 0;
      int is_read = 0;
      Array<Shared<NeedCard>> need_card;
      std::string update;
      FIELDS(Story, id, scenario_id, no, is_get, is_read, need_card, update)

      DATE_PROPERTY(Update, update)
    };

    int card_id = 0;
    int card_type = 0;
    int character_id = 0;
    int sort_no = 0;
    int is_like = 0;
    int good_count = 0;
    int is_new = 0;
    Array<Shared<Story>> story;
    FIELDS(List, card_id, card_type, character_id, sort_no, is_like, good_count, is_new, story)

    bool IsNew() const { return is_new != 0; }
    bool IsLike() const { return is_like != 0; }
    /// A change also moves `good_count`, and is sent to the server without waiting.
    void SetIsLike(bool like);
    /// Whether the card has a full set of stories, all unlocked.
    bool IsComplete() const;
  };

  struct Tab {
    int character_id = 0;
    int card_type = 0;
    int sort_no = 0;
    FIELDS(Tab, character_id, card_type, sort_no)
  };

  Array<Shared<List>> list;
  Array<Shared<Tab>> tab;
  FIELDS(CardStory, list, tab)

  void Cache() const;
};

}  // namespace TAVRO::Network::Response
