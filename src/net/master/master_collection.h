#pragma once

#include "net/enums/card.h"
#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// Everything the player can unlock. Each type has a table of its own with the details.
struct MasterCollection : ResponseBase {
  struct List {
    struct Characters {
      int chara_id = 0;
      FIELDS(Characters, chara_id)
    };

    int collection_id = 0;
    int collection_type = 0;
    std::string collection_code;
    std::string title;
    int card_id = 0;
    int card_type = 0;
    std::string release_datetime;
    std::string close_datetime;
    Array<Shared<Characters>> characters;
    FIELDS(List, collection_id, collection_type, collection_code, title, card_id, card_type,
           release_datetime, close_datetime, characters)

    DATE_PROPERTY(ReleaseDatetime, release_datetime)
    DATE_PROPERTY(CloseDatetime, close_datetime)

    Network::CardType CardType() const { return static_cast<Network::CardType>(card_type); }
    /// The code of the card it belongs to; empty when the master lacks that card.
    std::string GetCardCode() const;
    /// `card_id`, or 0 when the master has no such card of `card_type`.
    int GetCardId() const;
    bool IsHaveCard() const;
    /// The first character; 0 when there is none, and for a group chat.
    int GetCharaId() const;
    bool IsValid(DateTime date) const {
      return Period{release_datetime, close_datetime}.Contains(date);
    }
  };

  Array<Shared<List>> list;
  FIELDS(MasterCollection, list)
};

struct MasterCostume : ResponseBase {
  struct List {
    int collection_id = 0;
    int character_id = 0;
    int touch_type = 0;  ///< CostumeTouchType
    FIELDS(List, collection_id, character_id, touch_type)
  };

  Array<Shared<List>> list;
  FIELDS(MasterCostume, list)
};

struct CharacterCollectionRow {
  int collection_id = 0;
  int character_id = 0;
  FIELDS(CharacterCollectionRow, collection_id, character_id)
};

struct MasterVoice : ResponseBase {
  using List = CharacterCollectionRow;

  Array<Shared<List>> list;
  FIELDS(MasterVoice, list)
};

struct MasterStill : ResponseBase {
  using List = CharacterCollectionRow;

  Array<Shared<List>> list;
  FIELDS(MasterStill, list)
};

struct MasterMovieStill : ResponseBase {
  struct List {
    int collection_id = 0;
    int movie_still_type = 0;
    FIELDS(List, collection_id, movie_still_type)
  };

  Array<Shared<List>> list;
  FIELDS(MasterMovieStill, list)
};

struct MasterIcon : ResponseBase {
  struct List {
    int id = 0;
    int collection_id = 0;
    std::string icon_code;
    int character_id = 0;
    FIELDS(List, id, collection_id, icon_code, character_id)
  };

  Array<Shared<List>> list;
  FIELDS(MasterIcon, list)
};

struct MasterFrame : ResponseBase {
  struct List {
    int id = 0;
    int collection_id = 0;
    std::string frame_code;
    int is_effect = 0;
    FIELDS(List, id, collection_id, frame_code, is_effect)

    bool IsEffect() const { return is_effect != 0; }
  };

  Array<Shared<List>> list;
  FIELDS(MasterFrame, list)
};

}  // namespace TAVRO::Network::Response
