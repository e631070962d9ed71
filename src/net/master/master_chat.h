#pragma once

#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

struct MasterChat : ResponseBase {
  struct List {
    int collection_id = 0;
    std::string title;
    int scenario_id = 0;
    int room_id = 0;
    int is_photo = 0;
    int is_movie = 0;
    int is_voice_message = 0;
    std::string default_message;
    std::string last_message;
    FIELDS(List, collection_id, title, scenario_id, room_id, is_photo, is_movie, is_voice_message,
           default_message, last_message)

    /// The preview of the chat's opening message, or of its last one when it was skipped.
    std::string GetDefaultMessage(bool bLast, bool bSkip) const {
      return GetChatMessage(bSkip ? last_message : default_message, bLast);
    }
    /// The preview of a message written "<character number> <text>": its first page, or its last.
    /// Pictures, movies and stamps are described instead.
    static std::string GetChatMessage(const std::string& msg, bool bLast);
  };

  Array<Shared<List>> list;
  FIELDS(MasterChat, list)
};

struct MasterPhone : ResponseBase {
  struct List {
    int phone_id = 0;
    int character_id = 0;
    int room_id = 0;
    int collection_id = 0;
    int scenario_id = 0;
    std::string title;
    int phone_type = 0;
    FIELDS(List, phone_id, character_id, room_id, collection_id, scenario_id, title, phone_type)
  };

  Array<Shared<List>> list;
  FIELDS(MasterPhone, list)
};

/// The messenger's rooms.
struct MasterSnsRoom : ResponseBase {
  struct List {
    struct Character {
      int character_id = 0;
      int sort_no = 0;
      int is_right = 0;
      FIELDS(Character, character_id, sort_no, is_right)
    };

    int room_id = 0;
    std::string title;
    Array<Shared<Character>> character;
    FIELDS(List, room_id, title, character)

    /// Whether the player is peeking into someone else's room: a character sits on the right.
    bool IsNozoki() const {
      return HasRow(character, [](const Character& member) {
        return member.character_id != 0 && member.is_right != 0;
      });
    }
  };

  Array<Shared<List>> list;
  FIELDS(MasterSnsRoom, list)
};

}  // namespace TAVRO::Network::Response
