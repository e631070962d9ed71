#pragma once

#include "engine/reflect/enum.h"
#include "net/enums/shop.h"
#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/shop_reward_item.h"

namespace TAVRO::Network::Response {

struct MasterShop : ResponseBase {
  struct List {
    struct Lineup {
      /// The amounts of paid currency above which its picture changes.
      NESTED_ENUM(NoctaCardThreshold, Normal = 0, Gold = 200, Black = 1000)

      using RewardItem = ShopRewardItem;
      using RewardCollection = CollectionRow;

      int lineup_id = 0;
      std::string lineup_title;
      std::string lineup_code;
      int display_type = 0;
      int badge_type = 0;       ///< ShopBadgeType
      int background_type = 0;  ///< ShopLineupBackgroundType
      int is_vip = 0;
      int is_pickup = 0;
      int best_type = 0;  ///< ShopBestType
      int best_value = 0;
      int limit_count = 0;
      int cost_type = 0;  ///< ShopCostType
      int cost_item_id = 0;
      int cost_count = 0;
      int original_count = 0;  ///< The cost before the discount.
      int is_free = 0;
      std::string product_id;
      std::string detail;
      std::string image;
      int subscription_type = 0;
      Array<Shared<RewardItem>> reward_item;
      int card_id = 0;
      int card_type = 0;
      int card_lv = 0;
      int collection_id = 0;
      Array<Shared<RewardCollection>> reward_collection;
      FIELDS(Lineup, lineup_id, lineup_title, lineup_code, display_type, badge_type,
             background_type, is_vip, is_pickup, best_type, best_value, limit_count, cost_type,
             cost_item_id, cost_count, original_count, is_free, product_id, detail, image,
             subscription_type, reward_item, card_id, card_type, card_lv, collection_id,
             reward_collection)

      bool IsPickup() const { return is_pickup != 0; }
      bool IsVipProduct() const { return is_vip == 1; }
      bool IsLimitCountProduct() const { return limit_count > 0; }
      bool IsSet() const { return reward_item.size() + reward_collection.size() > 1; }
      bool IsRewardsNullOrEmpty() const { return reward_item.empty(); }
      /// Whether it gives paid currency and no other item.
      bool isNoctaCard() const;
      bool IsAllRainbowCylyum() const;
      /// Whether it gives one kind of card fragment and nothing else.
      bool IsCardPartsReward() const;
      /// Whether it gives one collection and nothing else.
      bool IsCollectionReward() const;
      /// Whether it gives an item of that type. Several items count only with `isSet`.
      bool IsMatchByItemType(ItemType itemType, bool isSet) const;
      /// The first item's type; battle-recovery items are listed as `Cheering`.
      ItemType GetLineupItemType() const;

      std::string ShopLineupImagePath() const { return "IconItem/" + image; }
      // These are empty when the lineup gives no item that they could show.
      std::string GetProductImagePath() const;
      std::string GetProductPrulalImagePath() const;
      std::string GetNoctaCardImagePath(int count) const;
    };

    int shop_id = 0;
    int shop_type = 0;
    std::string shop_title;
    Array<Shared<Lineup>> lineup;
    FIELDS(List, shop_id, shop_type, shop_title, lineup)

    Shared<Lineup> Get(int lineupId) const { return FindRow(lineup, &Lineup::lineup_id, lineupId); }
    bool IsLineupNullOrEmpty() const { return lineup.empty(); }
    /// The lineups that pass IsMatchByItemType; null when the shop has none at all.
    Array<Shared<Lineup>> GetTradeLineupByItemType(ItemType itemType, bool isSet) const;
  };

  Array<Shared<List>> list;
  FIELDS(MasterShop, list)

  Shared<List> Get(int shop_id) const { return FindRow(list, &List::shop_id, shop_id); }
  /// Null when there are no shops at all.
  Array<Shared<List>> GetByShopType(ShopType shop_type) const;
  bool IsLineupListNullOrEmpty() const { return list.empty(); }
  /// The lowest type among the shops that sell the lineup; `Special` when none does.
  ShopType GetShopType(int lineupId) const;
  /// The trade lineups of every shop.
  Array<Shared<List::Lineup>> GetLineupByItemType(ItemType itemType, bool isSet) const;
};

/// The shop's banners.
struct MasterBanner : ResponseBase {
  struct List {
    int bannar_id = 0;
    std::string banner_code;
    int sort_no = 0;
    int lineup_id = 0;
    FIELDS(List, bannar_id, banner_code, sort_no, lineup_id)

    std::string BannerImagePath() const;
  };

  Array<Shared<List>> list;
  FIELDS(MasterBanner, list)
};

/// Age brackets, with what each may pay in a month.
struct MasterAge : ResponseBase {
  struct List {
    int age_id = 0;
    int age = 0;
    int limited_pay = 0;
    FIELDS(List, age_id, age, limited_pay)
  };

  Array<Shared<List>> list;
  FIELDS(MasterAge, list)
};

}  // namespace TAVRO::Network::Response
