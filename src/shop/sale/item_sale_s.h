#pragma once

#include "core/ui/ui_base.h"
#include "data/shop/shop_data_manager.h"
#include "net/master/master_sale.h"

namespace TAVRO::Sale::UI {

/// One of a sale's goods: an item with its count and paid or free tag, or a card; a tap shows its
/// details.
class ItemSaleS : public UIBase {
 public:
  void InitByItem(int itemId, int count, int lineupId);
  void InitByCard(int cardId, int cardType);

 private:
  Step OpenCardDetailModal(int cardId, int cardType);

  OptionalRef<RawImage> imageIconItem;
  OptionalRef<GameObject> imageIconDefault;
  OptionalRef<Text> textNum02;
  OptionalRef<Text> chargeText;
  OptionalRef<Button> button;
  /// The card detail dialog a card's tap opens.
  OptionalRef<GameObject> modalDetailPrefab;
  FIELDS(ItemSaleS, imageIconItem, imageIconDefault, textNum02, chargeText, button,
         modalDetailPrefab)
};

/// One lineup of a sale of several: its picture, name, price, discount, purchases left and the
/// pick-up mark. A tap shows the lineup's details; buying goes through the shop.
class ItemSaleSet : public UIBase {
 public:
  void Init(int lineupId, bool isPickup);
  void OnClick_Icon();

 private:
  void SetPrice();
  void SetLimit(bool isPickup);

  OptionalRef<GameObject> itemSPrefab;
  OptionalRef<RawImage> imageIconItem;
  OptionalRef<GameObject> soldOutObj;
  OptionalRef<GameObject> imageIconDefaultObj;
  OptionalRef<Button> button;
  OptionalRef<GameObject> pickupObj;
  OptionalRef<Text> textCost;
  OptionalRef<RawImage> imageCost;
  OptionalRef<Text> textCurrency;
  OptionalRef<GameObject> saleMarkObj;
  OptionalRef<Text> textNumSale;
  OptionalRef<Text> textNumSaleSub;
  OptionalRef<Text> textName;
  OptionalRef<Text> textLimitNumTimes;
  FIELDS(ItemSaleSet, itemSPrefab, imageIconItem, soldOutObj, imageIconDefaultObj, button,
         pickupObj, textCost, imageCost, textCurrency, saleMarkObj, textNumSale, textNumSaleSub,
         textName, textLimitNumTimes)

  Shared<Data::LineupData> lineupData;
};

/// The rows of a sale of several lineups: one area for up to three, another for more.
class SaleLayoutSet : public UIBase {
 public:
  using Lineups = Array<Shared<Network::Response::MasterSale::List::Lineup>>;
  void Init(const Lineups& lineups, int pickupLineupId);

 private:
  OptionalRef<GameObject> goLayout01;
  OptionalRef<GameObject> goLayout02;
  OptionalRef<GameObject> objItemSale01SetClone;
  OptionalRef<GameObject> objItemSale02SetClone;
  FIELDS(SaleLayoutSet, goLayout01, goLayout02, objItemSale01SetClone, objItemSale02SetClone)
};

}  // namespace TAVRO::Sale::UI
