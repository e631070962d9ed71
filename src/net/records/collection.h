/*
 * Holds the dress-up items the server lists for each character, and the ones chosen for that
 * character. Collection carries the items with their flags, grouped by kind, while CollectionSet
 * carries one chosen id per kind. The two are separate records, each with its own Cache, and Get
 * finds a character's choices by `id`.
 */
#pragma once

#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

// One row type serves costumes, home images, home music and movie stills, so a field added here
// appears in all four lists.
struct DressupItem {
  int id = 0;
  int is_get = 0;
  int is_set = 0;
  int is_view = 0;
  FIELDS(DressupItem, id, is_get, is_set, is_view)
};

/// The dress-up items of each character.
struct Collection : ResponseBase {
  struct List {
    using CostumeList = DressupItem;
    using HomeImageList = DressupItem;
    using HomeBgmList = DressupItem;

    // Voices have no `is_set`, and CollectionSet has no field for a chosen voice.
    struct VoiceList {
      int id = 0;
      int is_get = 0;
      int is_view = 0;
      FIELDS(VoiceList, id, is_get, is_view)
    };

    using MovieStillList = DressupItem;

    int id = 0;
    Array<Shared<CostumeList>> costume_list;
    Array<Shared<HomeImageList>> home_image_list;
    Array<Shared<HomeBgmList>> home_bgm_list;
    Array<Shared<VoiceList>> voice_list;
    Array<Shared<MovieStillList>> movie_still_list;
    FIELDS(List, id, costume_list, home_image_list, home_bgm_list, voice_list, movie_still_list)
  };

  Array<Shared<List>> list;
  FIELDS(Collection, list)

  void Cache() const;
};

/// What the player has chosen for each character.
struct CollectionSet : ResponseBase {
  // Get gives null for a character without a row, so check the result before reading a choice.
  struct List {
    int id = 0;
    int set_costume_id = 0;
    int set_home_image_id = 0;
    int set_home_bgm_id = 0;
    int set_movie_still_id = 0;
    int set_still_id = 0;
    FIELDS(List, id, set_costume_id, set_home_image_id, set_home_bgm_id, set_movie_still_id,
           set_still_id)
  };

  Array<Shared<List>> list;
  FIELDS(CollectionSet, list)

  Shared<List> Get(int id) const { return FindRow(list, &List::id, id); }
  void Cache() const;
};

}  // namespace TAVRO::Network::Response
