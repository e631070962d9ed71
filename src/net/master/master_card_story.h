/*
 * Lays out the response that ties cards to their stories: a List row names one card, its tags and
 * its Story entries, and each Story carries the cards and bond levels it requires. The second
 * array, recomend, holds bare card ids, so titles and stories for them have to be looked up in
 * list by card_id.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

struct MasterCardStory : ResponseBase {
  struct List {
    struct Tag {
      std::string title;
      FIELDS(Tag, title)

      std::string TagString() const { return "#" + title; }
    };

    struct Story {
      using NeedCard = IdRow;

      /// The bond level that the story needs with a character.
      struct Character {
        int id = 0;
        int need_ll = 0;
        FIELDS(Character, id, need_ll)
      };

      int id = 0;
      int no = 0;
      std::string messenger;
      std::string title;
      // Kept as text; the ReleaseDatetime property below is built on this member, so the two names
      // must stay in step.
      std::string release_datetime;
      Array<Shared<NeedCard>> need_card;
      Array<Shared<Character>> character;
      int cost_item_count = 0;
      FIELDS(Story, id, no, messenger, title, release_datetime, need_card, character,
             cost_item_count)

      DATE_PROPERTY(ReleaseDatetime, release_datetime)
    };

    int card_id = 0;
    int card_type = 0;
    std::string title;
    int size = 0;  ///< CardStorySize
    Array<Shared<Tag>> tag;
    Array<Shared<Story>> story;
    FIELDS(List, card_id, card_type, title, size, tag, story)
  };

  struct Recomend {
    // The same kind of key as List::card_id.
    int card_id = 0;
    FIELDS(Recomend, card_id)
  };

  Array<Shared<List>> list;
  Array<Shared<Recomend>> recomend;
  FIELDS(MasterCardStory, list, recomend)
};

}  // namespace TAVRO::Network::Response
