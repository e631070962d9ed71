/*
 * Describes each gacha with the modes it can be drawn in, the lots it can yield and the rewards
 * for reaching a number of draws. A caller picks a List row, finds a mode or lot by its id, and
 * asks the mode how it is paid for. The ticket table below is joined by item_id when a mode's
 * filter is worked out.
 */
#pragma once

#include "net/enums/gacha.h"
#include "net/records/card_result.h"
#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

struct MasterGacha : ResponseBase {
  struct List {
    struct Mode {
      using Cost = ItemCost;

      int mode_id = 0;
      int mode_type = 0;  ///< GachaModeType
      // The raw value. GachaModeFilterType() reports it after checking it against the first cost,
      // so the two can differ.
      int gacha_mode_filter_type = 0;
      int is_free = 0;
      // The order matters: FirstCost takes entry 0 and the filter is judged by it, while IsVirtual
      // looks through the whole list.
      Array<Shared<Cost>> cost;
      int max_count = 0;  ///< 0 for no limit.
      FIELDS(Mode, mode_id, mode_type, gacha_mode_filter_type, is_free, cost, max_count)

      /// The way to pay that the mode shows and charges first; null for a mode without one.
      Shared<Cost> FirstCost() const { return cost.empty() ? nullptr : cost[0]; }
      /// Whether it costs the currency that is earned by playing.
      bool IsVirtual() const;
      /// The mode's filter, provided that its first cost is a ticket of that same class.
      Network::GachaModeFilterType GachaModeFilterType() const;
    };

    // Has room for both an item with its amount and a card with its type and level; card_type is
    // needed along with card_id to tell which card table is meant.
    struct Lot {
      int lot_id = 0;
      int weight = 0;
      int lot_type = 0;
      int item_id = 0;
      int get_count = 0;
      int card_id = 0;
      int card_type = 0;
      int card_lv = 0;
      Shared<CardResult> card_result;
      FIELDS(Lot, lot_id, weight, lot_type, item_id, get_count, card_id, card_type, card_lv,
             card_result)
    };

    // Has the item and card members of a Lot, plus a collection_id, and is keyed by need_count
    // instead of an id.
    struct CountReward {
      int need_count = 0;
      int item_id = 0;
      int get_count = 0;
      int card_id = 0;
      int card_type = 0;
      int card_lv = 0;
      int collection_id = 0;
      FIELDS(CountReward, need_count, item_id, get_count, card_id, card_type, card_lv,
             collection_id)
    };

    int gacha_id = 0;
    std::string gacha_code;
    int gacha_type = 0;
    std::string gacha_name;
    int sort_no = 0;
    int multipul_filter_type = 0;
    std::string message;
    int event_id = 0;
    Array<Shared<Mode>> mode;
    Array<Shared<Lot>> lot;
    Array<Shared<CountReward>> count_reward;
    FIELDS(List, gacha_id, gacha_code, gacha_type, gacha_name, sort_no, multipul_filter_type,
           message, event_id, mode, lot, count_reward)

    bool Is(GachaType gachaType) const { return Holds(gacha_type, gachaType); }
    // Searches by lot_id, not by position in the array, so the order of the lots is free to
    // change. GetMode works the same way with mode_id.
    Shared<Lot> GetLot(int lotId) const { return FindRow(lot, &Lot::lot_id, lotId); }
    Shared<Mode> GetMode(int modeId) const { return FindRow(mode, &Mode::mode_id, modeId); }
    std::string TopImagePath() const;
    std::string LogoImagePath() const;
    std::string PickupImagePath() const;
  };

  Array<Shared<List>> list;
  FIELDS(MasterGacha, list)
};

/// Gacha tickets.
struct MasterGachaItem : ResponseBase {
  struct List {
    int item_id = 0;
    // Read by Mode::GachaModeFilterType; a type other than SSR, UR or URPlus leads to no filter.
    int type = 0;  ///< GachaItemType
    FIELDS(List, item_id, type)
  };

  Array<Shared<List>> list;
  FIELDS(MasterGachaItem, list)
};

}  // namespace TAVRO::Network::Response
