/*
 * Describes the characters of the game, one row each, with lookups by two different keys. A caller
 * fetches a row through GetFromNo or GetFromId and then reads its texts or asks it for icon paths.
 */
#pragma once

#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

struct MasterCharacter : ResponseBase {
  struct List {
    int character_id = 0;
    std::string title;
    std::string short_title;
    std::string english_title;
    std::string japanese_title;
    std::string race;
    std::string lake;  ///< Likes.
    std::string hate;  ///< Dislikes.
    int birth_month = 0;
    int birth_day = 0;
    // Matched by GetFromNo. It is a separate number from character_id, so passing one where the
    // other is expected can find the wrong row.
    int no = 0;  ///< CharacterNo
    int student_no = 0;
    std::string catch_phrase;
    std::string introduction;
    std::string cv;  ///< The voice actor.
    int type = 0;    ///< CharacterType
    FIELDS(List, character_id, title, short_title, english_title, japanese_title, race, lake, hate,
           birth_month, birth_day, no, student_no, catch_phrase, introduction, cv, type)

    std::string SnsIconPath() const;
    std::string LittleIconPath() const;
    const std::string& CharacterNameForUI() const { return title; }
  };

  Array<Shared<List>> list;
  FIELDS(MasterCharacter, list)

  Shared<List> GetFromNo(int no) const { return FindRow(list, &List::no, no); }
  // Both lookups hand out the shared row itself, so a change made through the result is seen by
  // other holders of that row.
  Shared<List> GetFromId(int id) const { return FindRow(list, &List::character_id, id); }
};

}  // namespace TAVRO::Network::Response
