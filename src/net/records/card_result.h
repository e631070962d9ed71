#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// What came of granting a card. A duplicate gives items.
struct CardResult : ResponseBase {
  struct Item {
    int id = 0;
    int count = 0;
    FIELDS(Item, id, count)
  };

  int card_id = 0;
  int card_type = 0;
  int card_lv = 0;
  int result_type = 0;  ///< GachaResultType
  Array<Shared<Item>> item;
  FIELDS(CardResult, card_id, card_type, card_lv, result_type, item)
};

/// What came of composing a card from fragments.
struct ComposeResult : ResponseBase {
  int result_type = 0;
  Shared<CardResult> card_result;
  FIELDS(ComposeResult, result_type, card_result)
};

}  // namespace TAVRO::Network::Response
