/*
 * Describes the items and the roles they can play. MasterItem has the name, text and icon code of
 * an item, and the other tables add facts for some items under the same item_id. An item's role is
 * therefore found by looking for its id in those tables, and its texts by going back to
 * MasterItem.
 */
#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

struct MasterItem : ResponseBase {
  struct List {
    int item_id = 0;
    // Goes into the icon paths: "abc" gives "IconItem/icon_item_abc", the same with "_1" added for
    // the plural icon, and "IconItemH/icon_item_H_abc" for the header.
    std::string item_code;
    int item_type = 0;
    std::string title;
    std::string detail;
    FIELDS(List, item_id, item_code, item_type, title, detail)

    std::string ItemIconPath() const { return "IconItem/icon_item_" + item_code; }
    std::string PluralItemIconPath() const { return ItemIconPath() + "_1"; }
    std::string ItemHeaderIconPath() const { return "IconItemH/icon_item_H_" + item_code; }
  };

  Array<Shared<List>> list;
  FIELDS(MasterItem, list)
};

/// Items that can be given in the touch scene.
struct MasterReactionItem : ResponseBase {
  struct List {
    int item_id = 0;
    int type = 0;          ///< ReactionItemType
    int special_type = 0;  ///< ReactionItemSpecialType
    int sort_no = 0;
    FIELDS(List, item_id, type, special_type, sort_no)
  };

  Array<Shared<List>> list;
  FIELDS(MasterReactionItem, list)
};

/// Items that cheer a character on in battle.
struct MasterSupportItem : ResponseBase {
  struct List {
    int item_id = 0;
    int character_id = 0;
    int is_event = 0;
    FIELDS(List, item_id, character_id, is_event)
  };

  Array<Shared<List>> list;
  FIELDS(MasterSupportItem, list)
};

// Shared by the coin and debit card tables, so a member added here appears in both. The tables are
// still separate types and separate lists.
struct CurrencyRow {
  int item_id = 0;
  int is_paid = 0;
  FIELDS(CurrencyRow, item_id, is_paid)
};

/// The items that count as coins.
struct MasterCoin : ResponseBase {
  using List = CurrencyRow;

  Array<Shared<List>> list;
  FIELDS(MasterCoin, list)
};

/// The items that count as paid currency.
struct MasterDebitCard : ResponseBase {
  using List = CurrencyRow;

  Array<Shared<List>> list;
  FIELDS(MasterDebitCard, list)
};

struct MasterEventItem : ResponseBase {
  struct List {
    int item_id = 0;
    // Ties the item to the event whose MasterEvent row has this id.
    int event_id = 0;
    FIELDS(List, item_id, event_id)
  };

  Array<Shared<List>> list;
  FIELDS(MasterEventItem, list)
};

}  // namespace TAVRO::Network::Response
