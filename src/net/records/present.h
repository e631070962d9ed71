#pragma once

#include <optional>

#include "net/records/card_result.h"
#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// The presents in the post box.
struct Present : ResponseBase {
  struct List {
    using RewardItem = ItemCount;
    using RewardCollection = CollectionRow;

    int id = 0;
    int type = 0;
    std::string title;
    std::string message;
    std::string sent_time;
    /// Empty for no limit; a present that leaves it out has none told, which is no lack of one.
    std::optional<std::string> limit_time;
    Array<Shared<RewardItem>> reward_item;
    int card_id = 0;
    int card_type = 0;
    int card_lv = 0;
    Array<Shared<RewardCollection>> reward_collection;
    int is_get = 0;
    Shared<CardResult> card_result;
    FIELDS(List, id, type, title, message, sent_time, limit_time, reward_item, card_id, card_type,
           card_lv, reward_collection, is_get, card_result)

    DATE_PROPERTY(SentTime, sent_time)
    /// A limit left out reads as the current time, as any text that is no date does.
    DateTime LimitTime() const { return ParseServerDate(limit_time.value_or("")); }
    void SetLimitTime(DateTime moment) { limit_time = FormatServerDate(moment); }
    bool HasNoLimit() const { return limit_time && limit_time->empty(); }
  };

  Array<Shared<List>> list;
  FIELDS(Present, list)

  void Cache() const;
};

/// What the received presents gave.
struct PresentResult : ResponseBase {
  struct List {
    using RewardItem = ItemCount;
    using RewardCollection = CollectionRow;

    int id = 0;
    Array<Shared<RewardItem>> reward_item;
    Shared<CardResult> card_result;
    Array<Shared<RewardCollection>> reward_collection;
    FIELDS(List, id, reward_item, card_result, reward_collection)
  };

  Array<Shared<List>> list;
  FIELDS(PresentResult, list)

  Shared<List> getPresentByID(int id) const { return FindRow(list, &List::id, id); }
  void Cache() const;
};

struct PresentCount : ResponseBase {
  int count = 0;
  FIELDS(PresentCount, count)
};

struct RewardHistory : ResponseBase {
  struct List {
    using Item = ItemCount;
    using Collection = CollectionRow;

    std::string datetime;
    std::string title;
    Array<Shared<Item>> item;
    int card_id = 0;
    int card_type = 0;
    int card_lv = 0;
    Shared<CardResult> card_result;
    Array<Shared<Collection>> collection;
    FIELDS(List, datetime, title, item, card_id, card_type, card_lv, card_result, collection)

    DATE_PROPERTY(Datetime, datetime)
  };

  Array<Shared<List>> list;
  FIELDS(RewardHistory, list)
};

}  // namespace TAVRO::Network::Response
