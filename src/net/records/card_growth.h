/*
 * Holds what the server says of a card's growth: its attributes by level, the steps that raise its
 * level cap, and its enhance tree. CardLv and CardExceed look a row up by its key and not by its
 * position, while CardTree only carries its nodes. States arrive as plain numbers and are compared
 * with an enumeration where one is needed.
 */
#pragma once

#include "net/enums/card.h"
#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

/// A card's attributes at each level.
struct CardLv : ResponseBase {
  // Get matches `lv` itself, so Get(30) finds the row whose `lv` is 30 wherever it stands in the
  // list.
  struct List {
    int lv = 0;
    int param_glutony = 0;
    int param_lust = 0;
    int param_greed = 0;
    int param_wrath = 0;
    int param_sloth = 0;
    int param_pride = 0;
    int param_envy = 0;
    FIELDS(List, lv, param_glutony, param_lust, param_greed, param_wrath, param_sloth, param_pride,
           param_envy)
  };

  Array<Shared<List>> list;
  FIELDS(CardLv, list)

  Shared<List> Get(int lv) const { return FindRow(list, &List::lv, lv); }
};

/// The steps that raise one card's level cap.
struct CardExceed : ResponseBase {
  struct Exceed {
    // ItemCost has no `cost_no`, so a step needs a row type of its own.
    struct Cost {
      int cost_no = 0;
      int item_id = 0;
      int need_count = 0;
      FIELDS(Cost, cost_no, item_id, need_count)
    };

    int exceed_id = 0;
    int max_level = 0;
    int need_level = 0;
    int money = 0;
    Array<Shared<Cost>> cost;
    int unlock_status = 0;
    FIELDS(Exceed, exceed_id, max_level, need_level, money, cost, unlock_status)

    bool IsEnoughItem() const;
    bool IsEnoughMoney() const;
    bool UnlockStatusIs(UnlockStatus status) const { return Holds(unlock_status, status); }
  };

  int is_open = 0;
  int card_id = 0;
  int pin_position = 0;  ///< The `exceed_id` of the step the card stands at.
  // GetCurrentExceed gives null when no row here has `pin_position` as its `exceed_id`, as in a
  // default record, whose list is empty.
  Array<Shared<Exceed>> exceed;
  FIELDS(CardExceed, is_open, card_id, pin_position, exceed)

  Shared<Exceed> GetCurrentExceed() const {
    return FindRow(exceed, &Exceed::exceed_id, pin_position);
  }
};

/// One card's enhance tree.
struct CardTree : ResponseBase {
  struct Tree {
    using Cost = ItemCost;
    using Reward = ItemGain;

    struct SinBonus {
      int sin = 0;
      int bonus_count = 0;
      FIELDS(SinBonus, sin, bonus_count)
    };

    int node_id = 0;
    int node_no = 0;
    int node_type = 0;
    int need_level = 0;
    int need_skill_level = 0;
    int money = 0;
    // Cost and Reward are aliases of common rows, so a change to ItemCost or ItemGain reaches
    // every record that uses them.
    Array<Shared<Cost>> cost;
    Array<Shared<Reward>> reward;
    int collection_id = 0;
    Array<Shared<SinBonus>> sin_bonus;
    int unlock_status = 0;
    FIELDS(Tree, node_id, node_no, node_type, need_level, need_skill_level, money, cost, reward,
           collection_id, sin_bonus, unlock_status)
  };

  int is_open = 0;
  int card_id = 0;
  int pin_position = 0;
  Array<Shared<Tree>> tree;
  FIELDS(CardTree, is_open, card_id, pin_position, tree)
};

}  // namespace TAVRO::Network::Response
