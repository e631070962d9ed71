/*
 * Declares the requests about characters: reading their chats, calls, lines, room dates, card
 * stories and collections, and sending the player's choices. The reading requests bring
 * Response::Character along with their own records, and so does giving a present. The other
 * writing requests nest no ResponseData, so they name no records to get back. Lists of ids are
 * sent as Response::IdRow rows.
 */
#pragma once

#include <optional>
#include <vector>

#include "net/records/card_story.h"
#include "net/records/character.h"
#include "net/records/chat.h"
#include "net/records/collection.h"
#include "net/records/common_rows.h"
#include "net/records/friend.h"
#include "net/records/item.h"
#include "net/records/room_date.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

// Reads the chats. It declares no PostData of its own, so a caller has only what ListRequest
// provides.
struct CharacterGetChat : ListRequest<CharacterGetChat> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Chat> chat;
    Shared<Response::Character> character;
    Shared<Response::Item> item;
    RECORDS(chat, character, item)
  };
  OPERATION("character/getChat")
};

// Reads the phone calls. Unlike the chat reply, this one also has friend_status, so receiving it
// can bring friend data as well as character data.
struct CharacterGetPhone : ListRequest<CharacterGetPhone> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Phone> phone;
    Shared<Response::Character> character;
    Shared<Response::Item> item;
    Shared<Response::FriendStatus> friend_status;
    RECORDS(phone, character, item, friend_status)
  };
  OPERATION("character/getPhone")
};

// Reads the lines, with the same companion records as CharacterGetPhone, but built on Request and
// not on ListRequest.
struct CharacterGetLine : Request<CharacterGetLine> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Line> line;
    Shared<Response::Character> character;
    Shared<Response::Item> item;
    Shared<Response::FriendStatus> friend_status;
    RECORDS(line, character, item, friend_status)
  };
  OPERATION("character/getLine")
};

// Reads the room dates. Its ResponseData is also the reply type of CharacterPresentRoomDate, so a
// change to it affects both.
struct CharacterGetRoomDate : Request<CharacterGetRoomDate> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::RoomDate> room_date;
    Shared<Response::Character> character;
    Shared<Response::Item> item;
    RECORDS(room_date, character, item)
  };
  OPERATION("character/getRoomDate")
};

/// Gives a present on a room date.
struct CharacterPresentRoomDate : Request<CharacterPresentRoomDate> {
  struct PostData : PostBase {
    int character_id = 0;
    int item_id = 0;
    FIELDS(PostData, character_id, item_id)
  };
  using ResponseData = CharacterGetRoomDate::ResponseData;
  OPERATION("character/presentRoomDate")
};

// Reads the card stories that belong to characters; the stories' favorite marks are set by the
// card requests.
struct CharacterGetCardStory : ListRequest<CharacterGetCardStory> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::CardStory> card_story;
    Shared<Response::Character> character;
    Shared<Response::Item> item;
    RECORDS(card_story, character, item)
  };
  OPERATION("character/getCardStory")
};

// Reads the collection items. No character id is posted, so the request itself does not narrow the
// reply to one character.
struct CharacterGetCollection : Request<CharacterGetCollection> {
  struct ResponseData : ApiResponseBase {
    Shared<Response::Collection> collection;
    Shared<Response::Character> character;
    RECORDS(collection, character)
  };
  OPERATION("character/getCollection")
};

/// Marks collection items as seen.
struct CharacterSelectCollection : Request<CharacterSelectCollection> {
  using Collection = Response::IdRow;
  // The list has three states: null, empty and filled. The optional is what keeps null apart from
  // empty, so a plain vector would not do here.
  struct PostData : PostBase {
    int collection_id = 0;
    /// Starts empty; the dress-up app sends it null when it has no ids.
    std::optional<std::vector<Collection>> collection = std::vector<Collection>();
    FIELDS(PostData, collection_id, collection)
  };
  OPERATION("character/selectCollection")
};

/// Chooses the home character and his look.
struct CharacterSetCharacter : Request<CharacterSetCharacter> {
  using Collection = Response::IdRow;
  // The list here is a plain vector, so having no ids gives an empty list and never null, unlike
  // in CharacterSelectCollection.
  struct PostData : PostBase {
    int character_id = 0;
    std::vector<Collection> collection;
    FIELDS(PostData, character_id, collection)
  };
  OPERATION("character/setCharacter")
};

// Sets one collection item for one character. CharacterSetCharacter sends a list of such ids
// instead.
struct CharacterSetCollection : Request<CharacterSetCollection> {
  struct PostData : PostBase {
    int character_id = 0;
    int collection_id = 0;
    FIELDS(PostData, character_id, collection_id)
  };
  OPERATION("character/setCollection")
};

/// Names the chat that is being read.
struct CharacterSetCurrentChat : Request<CharacterSetCurrentChat> {
  using Colllection = Response::IdRow;
  struct PostData : PostBase {
    int collection_id = 0;
    std::vector<Colllection> colllection;  // The server spells it so.
    // The triple l has to be repeated here, since the name must match the member above.
    FIELDS(PostData, collection_id, colllection)
  };
  OPERATION("character/setCurrentChat")
};

// Posts a chat by its collection_id. The operation name has a capital I, unlike its neighbors, so
// a case-sensitive search for insertChat misses it.
struct CharacterInsertChat : Request<CharacterInsertChat> {
  struct PostData : PostBase {
    int collection_id = 0;
    FIELDS(PostData, collection_id)
  };
  OPERATION("character/InsertChat")
};

}  // namespace TAVRO::Network::Api
