#pragma once

#include "net/enums/shop.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/server_date.h"
#include "net/records/shop_reward_item.h"

namespace TAVRO::Network::Response {

/// What is on sale to this player. Titles, costs and limits are in MasterShop.
struct Shop : ResponseBase {
  struct List {
    struct Lineup {
      using RewardItem = ShopRewardItem;

      int id = 0;
      int sort_no = 0;
      int buy_count = 0;
      std::string close;
      int is_new = 0;
      int is_ongoing = 0;
      int is_purchase = 0;
      int is_display = 0;
      std::string product_id;
      int yen_price = 0;
      int event_id = 0;
      int best_type = 0;  ///< ShopBestType
      int best_value = 0;
      Array<Shared<RewardItem>> reward_item;
      FIELDS(Lineup, id, sort_no, buy_count, close, is_new, is_ongoing, is_purchase, is_display,
             product_id, yen_price, event_id, best_type, best_value, reward_item)

      DATE_PROPERTY(Close, close)

      bool IsDisplay() const { return is_display == 1; }
      bool IsOnGoing() const { return is_ongoing == 1; }
      bool IsPurchase() const { return is_purchase == 1; }
      bool IsNew() const { return is_new == 1; }
      bool IsBonus() const { return Holds(best_type, ShopBestType::Bonus); }
      bool IsOff() const { return Holds(best_type, ShopBestType::Off); }
      /// Whether it is bought with real money.
      bool IsProduct() const { return !product_id.empty(); }
      /// Whether the store knows the product.
      bool IsValidProduct() const;
      bool IsLimitedTimeProduct() const { return !close.empty(); }
      bool IsCloseTimeOver() const { return HasCome(close); }
      /// Whether the player has bought as many as the master allows.
      bool IsLimitedBuyCount() const;
      /// Whether it gives different goods, not a pack of one kind.
      bool IsSet() const;
      bool IsRewardsNullOrEmpty() const { return reward_item.empty(); }
      bool IsPrulal() const { return GetRewardCount() > 1; }
      int GetRewardCount() const;
      int GetRewardCount(ItemType itemType) const;
    };

    int id = 0;
    int sort_no = 0;
    int shop_type = 0;
    int subscription_free_status = 0;
    Array<Shared<Lineup>> lineup;
    FIELDS(List, id, sort_no, shop_type, subscription_free_status, lineup)

    Shared<Lineup> Get(int lineupId) const { return FindRow(lineup, &Lineup::id, lineupId); }
  };

  struct Banner {
    int banner_id = 0;
    FIELDS(Banner, banner_id)
  };

  Array<Shared<List>> list;
  Array<Shared<Banner>> banner;
  int pay_sum = 0;  ///< Yen paid so far, held against the age bracket's limit.
  int age_id = 0;
  std::string age_update;
  FIELDS(Shop, list, banner, pay_sum, age_id, age_update)

  DATE_PROPERTY(AgeUpdate, age_update)

  Shared<List> Get(int id) const { return FindRow(list, &List::id, id); }
  Array<Shared<List>> GetByShopType(ShopType shop_type) const {
    return SelectRows(list, &List::shop_type, shop_type);
  }
  /// Every lineup that is bought in the store; null when there are no shops.
  Array<Shared<List::Lineup>> GetProductIdLineups() const;
  void Cache() const;
};

/// The revenue steps that a purchase passed.
struct ShopResult : ResponseBase {
  struct CustomeRevenueList {
    int custome_revenue = 0;
    FIELDS(CustomeRevenueList, custome_revenue)
  };

  Array<Shared<CustomeRevenueList>> custome_revenue_list;
  FIELDS(ShopResult, custome_revenue_list)
};

struct SubscriptionResult : ResponseBase {
  int status = 0;
  FIELDS(SubscriptionResult, status)
};

}  // namespace TAVRO::Network::Response
