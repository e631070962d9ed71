/*
 * Describes the mission board as a tree of plain data: tabs, their missions, and the orders in
 * each mission. Rewards and conditions belong to the orders, while a mission mostly carries its
 * look, its texts and the character or card it is about. There are no lookups here, so a caller
 * walks down from tab to find an order.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The mission board: tabs hold missions, and missions hold orders (their tasks).
struct MasterMission : ResponseBase {
  struct Tab {
    struct Mission {
      // The link type for a mission. Order declares an alias with the same name that hides this
      // one inside it, so the two access arrays hold different types.
      struct Access {
        int access_type = 0;
        int id = 0;
        FIELDS(Access, access_type, id)
      };

      struct Order {
        using RewardItem = ItemCount;
        using RewardCollection = CollectionRow;
        using Access = AccessRow;

        int order_id = 0;
        int order_type = 0;
        int sort_no = 0;
        int is_charge = 0;
        std::string order_title;
        // 64 bits wide, so a goal can go beyond 2,147,483,647, the limit of a 32-bit int. Progress
        // compared with it should be kept as wide.
        int64_t need_value = 0;
        Array<Shared<RewardItem>> reward_item;
        int card_id = 0;
        int card_type = 0;
        // A single collection id that stands beside the reward_collection array; code that gathers
        // collections from an order has two places to look.
        int collection_id = 0;
        Array<Shared<RewardCollection>> reward_collection;
        int lv = 0;
        int reward_rp = 0;
        // AccessRow entries, by the alias above, not Mission::Access.
        Array<Shared<Access>> access;
        FIELDS(Order, order_id, order_type, sort_no, is_charge, order_title, need_value,
               reward_item, card_id, card_type, collection_id, reward_collection, lv, reward_rp,
               access)
      };

      int mission_id = 0;
      int mission_type = 0;
      int event_mission_type = 0;
      std::string mission_code;
      std::string mission_title;
      int background_type = 0;
      int effect_type = 0;
      std::string texture;
      int character_id = 0;
      int card_id = 0;
      // Tells which kind of card card_id refers to, so the two have to be read together.
      int card_type = 0;
      int card_lv = 0;
      int collection_id = 0;
      std::string text_period_color;
      std::string order_color;
      std::string clear_order_color;
      std::string detail;
      Array<Shared<Access>> access;
      Array<Shared<Order>> order;
      FIELDS(Mission, mission_id, mission_type, event_mission_type, mission_code, mission_title,
             background_type, effect_type, texture, character_id, card_id, card_type, card_lv,
             collection_id, text_period_color, order_color, clear_order_color, detail, access,
             order)
    };

    std::string title;
    int id = 0;
    std::string tab_code;
    int tab_type = 0;
    int is_select = 0;
    Array<Shared<Mission>> mission;
    FIELDS(Tab, title, id, tab_code, tab_type, is_select, mission)
  };

  Array<Shared<Tab>> tab;
  FIELDS(MasterMission, tab)
};

}  // namespace TAVRO::Network::Response
