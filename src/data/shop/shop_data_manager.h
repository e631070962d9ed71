#pragma once

#include "data/rows.h"
#include "net/enums/shop.h"
#include "net/master/master_shop.h"
#include "net/records/shop.h"

namespace TAVRO::Data {

class ShopData : public RowView<Response::Shop::List> {
 public:
  using RowView::RowView;

  int ShopId() const { return FieldOf(Data, &Row::id, -1); }
  int ShopType() const { return FieldOf(Data, &Row::shop_type, -1); }
  int SortNo() const { return FieldOf(Data, &Row::sort_no, -1); }
  Shared<Response::MasterShop::List> MasterData() const;
  void Refresh() { masterData.Forget(); }

 private:
  CachedRow<Response::MasterShop::List> masterData;
};

/// One offer of a shop.
class LineupData : public RowView<Response::Shop::List::Lineup> {
 public:
  using RowView::RowView;

  int LineupId() const { return FieldOf(Data, &Row::id, -1); }
  bool IsOnGoing() const { return Data && Data->IsOnGoing(); }
  bool IsPurchase() const { return Data && Data->IsPurchase(); }
  Shared<Response::MasterShop::List::Lineup> MasterData() const;
  void Refresh() { masterData.Forget(); }

 private:
  CachedRow<Response::MasterShop::List::Lineup> masterData;
};

/// The shops, and the offers of all of them. Entries keep their identity when new rows arrive.
class ShopDataManager {
 public:
  static void Set(const Response::Shop& shop);
  /// Takes only the offers of one shop.
  static void Set(const Response::Shop::List& shopList);
  /// Makes every entry forget its master row.
  static void Refresh();
  static void Reset();

  static Shared<ShopData> Get(int shopId);
  /// Whether no shop list has come yet.
  static bool IsEmpty();
  static Rows<ShopData> GetByShopType(Network::ShopType shopType);
  static Shared<LineupData> GetLineup(int lineupId);
  /// Something new can be bought: the badge of the shop icon.
  static bool IsExistNewLineup();
  /// After, when there is no VIP shop.
  static Network::SubscriptionFreeStatus GetSubscriptionFreeStatus();
};

}  // namespace TAVRO::Data
