#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "data/items/item_data_manager.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "net/master/master_character.h"
#include "net/master/master_collection.h"
#include "net/master/master_shop.h"
#include "net/records/shop.h"

namespace TAVRO {
class IconChara;
}

namespace TAVRO::Shop::UI {

/// One price: an item's icon and a count, or a store price with its currency.
class ProductCostUI : public UIBase {
 public:
  void Init(int itemId, int cost);
  void Init(const std::string& currencyUnit, const std::string& price);

 private:
  OptionalRef<GameObject> iconObj;
  OptionalRef<RawImage> iconImage;
  OptionalRef<Text> costText;
  FIELDS(ProductCostUI, iconObj, iconImage, costText)

  std::string iconPath;
};

/// A sale's price beside the price before it.
class SaleProductCostUI : public UIBase {
 public:
  void Init(int costItemId, int beforeCostCount, int afterCostCount);
  void Init(const std::string& currencyUnit, const std::string& price,
            const std::string& originPrice);

 private:
  OptionalRef<ProductCostUI> beforeCostUI;
  OptionalRef<ProductCostUI> afterCostUI;
  FIELDS(SaleProductCostUI, beforeCostUI, afterCostUI)
};

/// The discount of a sale.
class SaleMarkUI : public UIBase {
 public:
  void Init(int value);

 private:
  OptionalRef<Text> numText;
  OptionalRef<Text> percentText;
  OptionalRef<Text> offText;
  FIELDS(SaleMarkUI, numText, percentText, offText)
};

/// The bonus that comes with a lineup.
class BonusMarkUI : public UIBase {
 public:
  void Init(int value, bool isNoctaCard);

 private:
  OptionalRef<Text> numBonusText;
  OptionalRef<Text> numBonusFormatText;
  OptionalRef<Text> offText;
  FIELDS(BonusMarkUI, numBonusText, numBonusFormatText, offText)
};

/// A little icon of a character whom a lineup's item belongs to.
class CharaIconUI : public UIBase {
 public:
  void Init(const Network::Response::MasterCharacter::List& charaData);

 private:
  OptionalRef<RawImage> charaImage;
  OptionalRef<GameObject> charaImageDefaultObj;
  FIELDS(CharaIconUI, charaImage, charaImageDefaultObj)
};

/// The product card with which every shop lineup is shown: title, contents, icon, price, marks,
/// the count held, the closing time and the purchases left. A tap on its buy button goes to the
/// list that made it, which decides what it does.
class ProductUI : public UIBase {
 public:
  using Lineup = Network::Response::Shop::List::Lineup;
  using MasterLineup = Network::Response::MasterShop::List::Lineup;
  static constexpr int kHaveCountLimit = 99999999;

  void Init(Shared<Lineup> _lineup, Shared<MasterLineup> _lineupMaster, Action<> _onClick_Buy,
            bool isExchange, bool isActiveCharaImage);
  void UpdateInfo();
  void SetDisplay(bool shown);
  void DestroyCard();
  /// Stops what the card runs and drops its buy callback, as it goes back to its list's pool.
  void ReturnPoolProc();
  void EnableParticleS(bool shown);
  void EnableParticleL(bool shown);

  const Shared<MasterLineup>& LineupMaster() const { return lineupMaster; }
  const Shared<Data::ItemData>& ItemData() const { return itemData; }
  Ref<Transform> RectTransformSelf() const { return transform(); }
  int LineupId() const;
  bool IsDisplay() const { return lineup && lineup->IsDisplay(); }
  bool IsNew() const { return lineup && lineup->IsNew(); }
  /// The count held, at most kHaveCountLimit.
  void SetHaveItem(int count);
  /// Reports the card's lineup once, when a corner of it first shows inside `viewport`.
  void StartProductVisibleCheck(Ref<Transform> viewport, Action<int> onNotify);
  /// The text of the closing countdown for `remaining`: days from two days on, else hours,
  /// minutes and seconds.
  static std::string CloseTimeText(TimeSpan remaining);
  /// The same for the VIP recovery countdown, whose days start at one.
  static std::string VipRecoveryTimeText(TimeSpan remaining);
  /// A closing date that means "never", for which no countdown shows: none, the earliest date or
  /// one in the calendar's last year. A text that is no date counts as none too: read as the
  /// current time it would show the card closed at once.
  static bool NeverCloses(const std::string& close);
  /// The text of the count held, at most kHaveCountLimit.
  static std::string HaveItemText(int count);

 protected:
  void OnDestroy() override;

 private:
  void ResetView();
  void SetTitle();
  void SetContents();
  void SetNoctaPointInfo();
  void SetAmount();
  /// False when a collection reward's collection is unknown: its icon is left out.
  bool SetCollectionIcon();
  /// The pictures a collection reward shows besides its icon.
  void SetCollectionPicture(const Network::Response::MasterCollection::List& row);
  /// False when a collection reward's collection is unknown: the card then stops there.
  bool SetIcon();
  void SetCharaImages(bool isActiveCharaImage);
  /// Shows or hides the row of character icons.
  void SetCharaImage(bool show);
  void SetBackground();
  void LoadImage(std::string iconPath, std::string nextIconPath);
  void SetCost(bool onSale);
  void SetSaleMark(bool onSale);
  void SetBonusMark(bool isBonus);
  void SetLockMark(bool isVip, bool isVipUser, bool onSale);
  void SetLimitProduct();
  void UpdateHaveItem();
  void UpdateCloseTime();
  Step CloseCountdown(Shared<Lineup> watched);
  Step CountTo(int from, int to);
  void OnClosedTime();
  void UpdateVipRecoveryTime();
  Step VipCountdown(DateTime expiry);
  void OnFinishVipRecoveryTime();
  Step VisibleCheck(Ref<Transform> viewport, Action<int> onNotify);
  void OnClick_Buy();
  void OnClick_Item();
  bool OnSale() const;

  OptionalRef<GameObject> rootObj;
  OptionalRef<Button> button;
  OptionalRef<RawImage> itemIconImage;
  OptionalRef<GameObject> itemIconImageDefaultObj;
  OptionalRef<Text> titleText;
  OptionalRef<Text> contentsText;
  OptionalRef<Text> limitNumTimesText;
  OptionalRef<Text> limitTimeText;
  OptionalRef<Text> haveText;
  OptionalRef<Text> itemNumText;
  OptionalRef<GameObject> normalObj;
  OptionalRef<GameObject> saleObj;
  OptionalRef<ProductCostUI> costUI;
  OptionalRef<SaleProductCostUI> saleCostUI;
  OptionalRef<BonusMarkUI> bonusMarkUI;
  OptionalRef<SaleMarkUI> saleMarkUI;
  OptionalRef<Button> buttonItem;
  OptionalRef<GameObject> particleSizeS;
  OptionalRef<GameObject> particleSizeL;
  OptionalRef<GameObject> lockMarkObj;
  OptionalRef<GameObject> lockMarkSaleObj;
  OptionalRef<GameObject> soldOutObj;
  OptionalRef<GameObject> soldOutSaleObj;
  OptionalRef<Text> recoveryTimeText;
  OptionalRef<GameObject> noctaPointInfo;
  OptionalRef<Text> chargeTextRoot;
  OptionalRef<Text> chargeText;
  OptionalRef<Text> freeTextRoot;
  OptionalRef<Text> freeText;
  OptionalRef<GameObject> cardPartsSPrefab;
  OptionalRef<Transform> parentCardParts;
  OptionalRef<CharaIconUI> charaIconUI;
  OptionalRef<RawImage> baseImage;
  /// The background or still of an image or still reward, and the player icon of an icon reward.
  OptionalRef<GameObject> WallStill;
  OptionalRef<RawImage> WallStillImage;
  OptionalRef<GameObject> goIconUserRoot;
  OptionalRef<RawImage> imageIconUser;
  /// The character a call, chat, voice or still reward belongs to, and the mark of a moving
  /// background.
  OptionalRef<IconChara> charaIcon;
  OptionalRef<GameObject> goMarkMovie;

  Shared<Lineup> lineup;
  Shared<MasterLineup> lineupMaster;
  Shared<Data::ItemData> itemData;
  int oldHaveCount = 0;
  std::string requestedIconPath;
  Coroutine closeCountdown;
  Coroutine vipCountdown;
  Coroutine visibleCheck;
  Action<> onClick_Buy;
  FIELDS(ProductUI, rootObj, button, itemIconImage, itemIconImageDefaultObj, titleText,
         contentsText, limitNumTimesText, limitTimeText, haveText, itemNumText, normalObj, saleObj,
         costUI, saleCostUI, bonusMarkUI, saleMarkUI, buttonItem, particleSizeS, particleSizeL,
         lockMarkObj, lockMarkSaleObj, soldOutObj, soldOutSaleObj, recoveryTimeText, noctaPointInfo,
         chargeTextRoot, chargeText, freeTextRoot, freeText, cardPartsSPrefab, parentCardParts,
         charaIconUI, baseImage, WallStill, WallStillImage, goIconUserRoot, imageIconUser,
         charaIcon, goMarkMovie)
};

}  // namespace TAVRO::Shop::UI
