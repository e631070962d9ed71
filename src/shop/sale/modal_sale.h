#pragma once

#include <variant>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "net/enums/shop.h"
#include "shop/modal/modal_base.h"
#include "shop/ui/cost_info_ui.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Sale::UI {
class ItemSaleS;
class SaleLayoutSet;
}  // namespace TAVRO::Sale::UI

namespace TAVRO::Sale::Modal {

/// The one dialog of every sale: its banner, a warning, the goods of one lineup as up to five
/// icons (or a row per lineup for a sale of several), the prices before and after the discount,
/// the discount, the purchases and time left, and up to four buttons. The sale controllers decide
/// what shows and what the buttons do.
class ModalSale : public Shop::Modal::ModalBase {
 public:
  static constexpr int kMostIcons = 5;

  /// One of the goods still to be drawn as an icon; each kind carries its own fields.
  struct ItemData {
    NESTED_ENUM(Kind, Card = 0, CardFragment = 1, Item = 2, Costume = 3, Collection = 4)
    Kind kind = Kind::Item;
  };
  struct ItemDataCard : ItemData {
    int cardId = 0;
    int cardType = 0;
  };
  struct ItemDataCardFragment : ItemData {
    int itemId = 0;
    int count = 0;
  };
  struct ItemDataItem : ItemData {
    int itemId = 0;
    int count = 0;
    int lineupId = 0;
  };
  /// A costume or a collection reward: the kind tells which.
  struct ItemDataCollection : ItemData {
    int collectionId = 0;
  };
  using ItemDataEntry =
      std::variant<ItemDataCard, ItemDataCardFragment, ItemDataItem, ItemDataCollection>;

  void LoadSaleBannerTexture(const std::string& saleBannerPath);
  void LoadGuerillaBannerTexture(Network::SaleType saleType);
  /// The built-in banner of a guerrilla kind: "Sale/Banner_Sale_000002_English" for a level-up.
  static std::string GuerillaBannerPath(Network::SaleType saleType);

  // Each adds one icon to the row that `saleType` and `allItemCount` choose; null without its
  // template. The caller initialises and shows it.
  Ref<UI::ItemSaleS> CreateItemSaleS(Network::SaleType saleType, int allItemCount);
  Ref<GameObject> CreateCardPartsS(Network::SaleType saleType, int allItemCount);
  Ref<GameObject> CreateItemCostume(Network::SaleType saleType, int allItemCount);
  Ref<GameObject> CreateItemCollection(Network::SaleType saleType, int allItemCount);

  void SetCost(int itemId, int beforeCostCount, int afterCostCount);
  void SetCostByBestValue(int itemId, int costCount, int bestValue);
  void SetProductCost(const std::string& productId, int percentOffValue);

  void InitItemDatas() { itemDatas.clear(); }
  void AddCard(int cardId, int cardType);
  void AddFragment(int itemId, int count);
  void AddItem(int itemId, int count, int lineupId);
  void AddCostume(int collectionId);
  void AddCollection(int collectionId);
  /// Draws the goods listed so far, while fewer than five icons are in the dialog.
  void CreateIcons();

  int PopupId = 0;
  int IconCount() const { return iconCount; }
  Action<> closeAction;

  OptionalRef<::UI::TextButton> buttonClose;
  OptionalRef<::UI::TextButton> buttonShop;
  OptionalRef<::UI::TextButton> buttonWeb;
  OptionalRef<::UI::TextButton> buttonOK;
  OptionalRef<Text> textMessage;
  /// On the template; the sale flows show their prices in the texts below.
  OptionalRef<Shop::UI::CostInfoUI> costInfo;
  OptionalRef<GameObject> objSaleMark;
  OptionalRef<Text> textSaleNum;
  OptionalRef<Text> textSaleNumSub;
  OptionalRef<GameObject> timeLimitObj;
  OptionalRef<Text> textTimeLimit;
  OptionalRef<GameObject> objLimitNumTimes;
  OptionalRef<Text> textLimitNumTimes;
  OptionalRef<TAVRO::Modal::Button> eventTriggerBack;
  OptionalRef<GameObject> singleLayoutObj;
  OptionalRef<UI::SaleLayoutSet> saleLayoutSet;
  OptionalRef<GameObject> modalBuyPrefab;
  OptionalRef<GameObject> modalBuySetPrefab;
  OptionalRef<GameObject> modalGetPrefab;
  OptionalRef<GameObject> modalGetSetPrefab;
  OptionalRef<GameObject> modalAgeConfirmationPrefab;
  OptionalRef<GameObject> modalAgeErrorPrefab;
  OptionalRef<TAVRO::Modal::HideFilter> hideFilter;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  Step _Finish() override;

 private:
  /// The icon row and its template: the second row for a level-up or more than three goods.
  std::pair<Ref<GameObject>, Ref<GameObject>> IconRow(Network::SaleType saleType, int allItemCount);
  Ref<GameObject> AddIcon(const Ref<GameObject>& prefab, Network::SaleType saleType,
                          int allItemCount);
  void SetCostIcons(int itemId);
  // Each draws one of the goods, returning the icon's object (null without its template).
  Ref<GameObject> CreateIcon(const ItemDataCard& entry, int allItemCount);
  Ref<GameObject> CreateIcon(const ItemDataCardFragment& entry, int allItemCount);
  Ref<GameObject> CreateIcon(const ItemDataItem& entry, int allItemCount);
  Ref<GameObject> CreateIcon(const ItemDataCollection& entry, int allItemCount);

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<GameObject> objImageBannerDefault;
  OptionalRef<RawImage> imageBannerSale;
  OptionalRef<GameObject> beforeCostObj;
  OptionalRef<Text> textBeforeCost;
  OptionalRef<RawImage> imageBeforeCost;
  OptionalRef<Text> textBeforeCurrency;
  OptionalRef<Text> textAfterCost;
  OptionalRef<RawImage> imageAfterCost;
  OptionalRef<Text> textAfterCurrency;
  OptionalRef<GameObject> objLayout01;
  OptionalRef<GameObject> objItemSale01Clone;
  OptionalRef<GameObject> objLayout02;
  OptionalRef<GameObject> objItemSale02Clone;
  OptionalRef<GameObject> cardPartsSPrefab;
  OptionalRef<GameObject> itemCostumePrefab;
  OptionalRef<GameObject> itemSPrefab;
  FIELDS(ModalSale, canvas, animInOut, objImageBannerDefault, imageBannerSale, buttonClose,
         buttonShop, buttonWeb, buttonOK, textMessage, costInfo, beforeCostObj, textBeforeCost,
         imageBeforeCost, textBeforeCurrency, textAfterCost, imageAfterCost, textAfterCurrency,
         objSaleMark, textSaleNum, textSaleNumSub, timeLimitObj, textTimeLimit, objLimitNumTimes,
         textLimitNumTimes, eventTriggerBack, singleLayoutObj, objLayout01, objItemSale01Clone,
         objLayout02, objItemSale02Clone, saleLayoutSet, modalBuyPrefab, modalBuySetPrefab,
         modalGetPrefab, modalGetSetPrefab, cardPartsSPrefab, itemCostumePrefab,
         modalAgeConfirmationPrefab, modalAgeErrorPrefab, itemSPrefab, hideFilter)

  int iconCount = 0;
  int prevPhoneRenderType = -1;
  std::vector<ItemDataEntry> itemDatas;
};

}  // namespace TAVRO::Sale::Modal
