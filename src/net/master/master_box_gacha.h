/*
 * Holds the box gachas as a tree: a gacha has boxes, and a box has rewards. Lookups go down it by
 * id, from GetBoxGacha to GetBox to GetReward, and each level searches only its own rows.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

struct MasterBoxGacha : ResponseBase {
  struct List {
    using Cost = ItemCost;

    struct Box {
      struct Reward {
        int reward_id = 0;
        // Flags arrive as numbers, and any value but zero counts as set: 1 and 2 both make
        // IsSpecial true.
        int is_special = 0;
        int max_count = 0;  ///< How many times a full box holds it.
        int item_id = 0;
        int get_count = 0;
        int card_id = 0;
        int card_type = 0;
        int card_lv = 0;
        int collection_id = 0;
        std::string detail;
        FIELDS(Reward, reward_id, is_special, max_count, item_id, get_count, card_id, card_type,
               card_lv, collection_id, detail)

        bool IsSpecial() const { return is_special != 0; }
      };

      // GetBox matches box_id, not box_no.
      int box_id = 0;
      int box_no = 0;
      Array<Shared<Reward>> reward;
      FIELDS(Box, box_id, box_no, reward)

      Shared<Reward> GetReward(int rewardId) const {
        return FindRow(reward, &Reward::reward_id, rewardId);
      }
      // Tells what the box is defined to hold, not what is left in it; false for a box without
      // rewards.
      bool ExistSpecial() const {
        return HasRow(reward, [](const Reward& row) { return row.IsSpecial(); });
      }
    };

    int box_gacha_id = 0;
    std::string box_gacha_code;
    std::string name;
    int is_loop = 0;
    int effect_type = 0;
    std::string texture;
    Array<Shared<Cost>> cost;
    Array<Shared<Box>> box;
    FIELDS(List, box_gacha_id, box_gacha_code, name, is_loop, effect_type, texture, cost, box)

    bool IsLoop() const { return is_loop != 0; }
    Shared<Box> GetBox(int boxId) const { return FindRow(box, &Box::box_id, boxId); }
    /// Searches every box.
    Shared<Box::Reward> GetReward(int rewardId) const {
      // The reward's id alone decides, so where two boxes might share one, take the box with
      // GetBox first and ask that.
      return FindInRows(box, [&](const Box& row) { return row.GetReward(rewardId); });
    }
    std::string BgImagePath() const;
    std::string BannerImagePath() const;
    std::string LogoImagePath() const;
  };

  Array<Shared<List>> list;
  FIELDS(MasterBoxGacha, list)

  Shared<List> GetBoxGacha(int boxGachaId) const {
    return FindRow(list, &List::box_gacha_id, boxGachaId);
  }
};

}  // namespace TAVRO::Network::Response
