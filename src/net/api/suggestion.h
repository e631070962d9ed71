/*
 * Declares the three calls of a meeting: one starts it, one reports each touch, and one gives it
 * up. They name the meeting by the same suggestion_id, and their replies each carry the suggestion
 * save, so the client's state can be renewed after any step.
 */
#pragma once

#include "net/records/card.h"
#include "net/records/character.h"
#include "net/records/item.h"
#include "net/records/suggestion.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct SuggestionStart : Request<SuggestionStart> {
  struct PostData : PostBase {
    int suggestion_id = 0;
    FIELDS(PostData, suggestion_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Character> character;
    Shared<Response::SuggestionSave> suggestion_save;
    Shared<Response::Suggestion> suggestion;
    RECORDS(item, character, suggestion_save, suggestion)
  };
  OPERATION("suggestion/start")
};

/// Reports one touch of the meeting that follows a battle.
struct SuggestionTouch : Request<SuggestionTouch> {
  struct PostData : PostBase {
    // Repeated on each touch, since the body is complete in itself and doesn't refer back to the
    // start call.
    int suggestion_id = 0;
    int input_type = 0;  // SuggestionInputType
    int parts_type = 0;  // SuggestionPartsType
    // Stays 0 unless the caller assigns an item.
    int item_id = 0;
    int ll = 0;  // Relation points of the reaction.
    std::string motion;
    FIELDS(PostData, suggestion_id, input_type, parts_type, item_id, ll, motion)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Character> character;
    Shared<Response::SuggestionSave> suggestion_save;
    // The outcome of this touch. The fragment and card records beside it let a touch hand out
    // goods too.
    Shared<Response::SuggestionResult> suggestion_result;
    Shared<Response::Fragment> fragment;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    RECORDS(item, character, suggestion_save, suggestion_result, fragment, chara_card, memory_card)
  };
  OPERATION("suggestion/touch")
};

struct SuggestionRetire : Request<SuggestionRetire> {
  struct PostData : PostBase {
    int suggestion_id = 0;
    FIELDS(PostData, suggestion_id)
  };
  // Returns the save alone, with no item or character records.
  struct ResponseData : ApiResponseBase {
    Shared<Response::SuggestionSave> suggestion_save;
    RECORDS(suggestion_save)
  };
  OPERATION("suggestion/retire")
};

}  // namespace TAVRO::Network::Api
