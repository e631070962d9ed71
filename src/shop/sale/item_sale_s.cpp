/*
 * Fills in the pictures, counts and prices of the goods in a sale dialog. ItemSaleS stands for a
 * single good, set up either from an item or from a card, while SaleLayoutSet copies a hidden
 * template row for each lineup and has ItemSaleSet fill it from the shop data and its master row.
 * Most pictures arrive later through a load, so a placeholder stands in until then. Taps look the
 * data up again by id or use the lineupData that ItemSaleSet::Init stored.
 */
#include "shop/sale/item_sale_s.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "net/response_cache.h"
#include "shop/utility/shop_utility.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Sale::UI {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::GeneralImageManager;

// Cards of this type are looked up as memory cards; every other cardType is taken for a character
// card.
constexpr int kMemoryCard = 2;
// Three lineups still use the first area; a fourth moves the whole list to the second.
constexpr int kRowsOfFirstArea = 3;
constexpr Color kSoldOutTint = Color::FromBytes(0x6A, 0x6A, 0x6A);

/// A picture into `image`, shown with its placeholder hidden once it has come.
void LoadInto(const Ref<UIBase>& owner, const std::string& path, const Ref<RawImage>& image,
              const Ref<GameObject>& placeholder) {
  // Without a texture the placeholder stays in view. ItemSaleSet::SetPrice has no placeholder and
  // passes null for it.
  GeneralImageManager::Load(path, {owner.get(), [image, placeholder](Ref<Texture> texture) {
                                     if (!texture) return;
                                     UIBase::SetTexture(image, texture);
                                     UIBase::SetActive(image, true);
                                     UIBase::SetActive(placeholder, false);
                                   }});
}

}  // namespace

COMPONENT(ItemSaleS)
COMPONENT(ItemSaleSet)
COMPONENT(SaleLayoutSet)

void ItemSaleS::InitByItem(int itemId, int count, int lineupId) {
  const auto item = Data::ItemDataManager::Get(itemId);
  if (!item) return;
  SetActive(imageIconItem, false);
  SetActive(imageIconDefault, true);
  const auto master = item->MasterData();
  if (master) LoadInto(this, master->ItemIconPath(), imageIconItem, imageIconDefault);
  SetText(textNum02, Format(LocalizeManager::Get("SALE_MODAL_PERIOD_LINEUP_COUNT"), count));
  SetActive(chargeText, false);
  // The tag needs yen mode and an item for which IsPaidCurrency has an answer: true gives the paid
  // text, false the other one, and no value leaves the tag hidden.
  if (master && Shop::Utility::IsJpyModeSwitch()) {
    if (const auto paid = Shop::Utility::IsPaidCurrency(*master)) {
      SetText(chargeText, LocalizeManager::Get(*paid ? "SHOP_PRODUCT_REWARD_PAID"
                                                     : "SHOP_PRODUCT_REWARD_NO_PAID"));
      SetActive(chargeText, true);
    }
  }
  SetButtonListener(
      button,
      {this, [lineupId, itemId] {
         // Looked up at the tap, so the closure keeps just the ids. For a card parts lineup the
         // tap opens the card behind the lineup's first reward; otherwise the item's own detail
         // opens.
         const auto lineup = Network::ResponseCache::Tables().GetLineupMaster(lineupId);
         if (!lineup) return;
         if (lineup->IsCardPartsReward() && !lineup->reward_item.empty()) {
           TAVRO::Modal::ModalManager::OpenCardPartsDetail(
               Data::CardDataManager::GetCardFragmentByItemId(lineup->reward_item[0]->item_id),
               nullptr, true);
         } else {
           TAVRO::Modal::ModalManager::OpenItemDetail(itemId);
         }
       }});
}

void ItemSaleS::InitByCard(int cardId, int cardType) {
  const bool memory = cardType == kMemoryCard;
  const Shared<Data::CardData> card =
      memory
          ? Shared<Data::CardData>(Data::CardDataManager::GetMemoryCardByCardID_NoUser(cardId, 1))
          : Shared<Data::CardData>(Data::CardDataManager::GetCharaCardByCardID_NoUser(cardId, 1));
  if (!card) return;
  // The view of an unowned card carries no code of its own: the master row names the picture.
  const auto& tables = Network::ResponseCache::Tables();
  // The card's code is read just when the tables hold its row; otherwise the loader gets an empty
  // code together with the image number.
  const bool known = memory ? static_cast<bool>(tables.GetMemoryCard(cardId))
                            : static_cast<bool>(tables.GetCharaCard(cardId));
  Common::Card::CardLoader::LoadCardSTexture(known ? card->master().card_code : "",
                                             card->row().image_no, imageIconItem, nullptr,
                                             imageIconDefault);
  SetActive(textNum02, false);
  SetButtonListener(button, {this, [this, cardId, cardType] {
                               StartCoroutine(OpenCardDetailModal(cardId, cardType));
                             }});
}

Step ItemSaleS::OpenCardDetailModal(int cardId, int cardType) {
  const bool memory = cardType == kMemoryCard;
  const auto memoryCard =
      memory ? Data::CardDataManager::GetMemoryCardByCardID_NoUser(cardId, 1) : nullptr;
  const auto charaCard =
      memory ? nullptr : Data::CardDataManager::GetCharaCardByCardID_NoUser(cardId, 1);
  // At most one of the two is set, as cardType picked which lookup ran. They stay separate so that
  // each reaches Init with its own type.
  if (!memoryCard && !charaCard) co_return;
  const Ref<TAVRO::Modal::CardInfoModal> dialog =
      Shop::Utility::InstantiateDialog<TAVRO::Modal::CardInfoModal>(modalDetailPrefab);
  if (!dialog) co_return;
  if (memoryCard)
    dialog->Init(memoryCard, nullptr, nullptr, true, false, nullptr, nullptr, false);
  else
    dialog->Init(charaCard, nullptr, nullptr, true, false, nullptr, nullptr, false);
  // Runs on until the dialog is gone, when its reference tests false.
  co_await While([dialog] { return static_cast<bool>(dialog); });
}

void ItemSaleSet::Init(int lineupId, bool isPickup) {
  lineupData = Data::ShopDataManager::GetLineup(lineupId);
  const auto master = lineupData ? lineupData->MasterData() : nullptr;
  // SetPrice and SetLimit read Data and MasterData without testing them and rely on this check.
  if (!lineupData || !lineupData->Data || !master) return;
  SetActive(imageIconItem, false);
  SetActive(imageIconDefaultObj, true);
  // A collection's icon is a copy placed under imageIconItem. That object must be active for the
  // copy to show, so just its own image component is switched off.
  if (master->IsCollectionReward() && !master->reward_collection.empty()) {
    SetActive(imageIconItem, true);
    if (imageIconItem) imageIconItem->SetEnabled(false);
    SetActive(imageIconDefaultObj, false);
    if (itemSPrefab) {
      const auto icon = Instantiate<Common::Item::ItemSUI>(itemSPrefab, imageIconItem->transform());
      if (icon) {
        icon->transform()->SetAsFirstSibling();
        icon->gameObject()->SetActive(true);
        icon->InitCollection(master->reward_collection[0]->collection_id);
      }
    }
  } else if (const std::string path = master->GetProductImagePath(); !path.empty()) {
    LoadInto(this, path, imageIconItem, imageIconDefaultObj);
  }
  SetPrice();
  constexpr int kOneLine = 1;
  if (textName)
    SetText(textName, Common::MessageUtility::GetEllipsis(master->lineup_title, textName,
                                                          textName->transform()->rect().size(),
                                                          kOneLine, false));
  SetActive(textName, true);
  const auto& row = *lineupData->Data;
  SetText(textNumSale, Format(LocalizeManager::Get("SALE_MODAL_DISCOUNT_NUM"), row.best_value));
  SetText(textNumSaleSub, LocalizeManager::Get("SALE_MODAL_DISCOUNT"));
  SetActive(saleMarkObj, row.IsOff());
  SetActive(pickupObj, isPickup);
  // Comes after the pick-up mark is set, because a sold-out lineup hides that mark again.
  SetLimit(isPickup);
  SetButtonListener(button, {this, [this] {
                               OnClick_Icon();
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                             }});
}

void ItemSaleSet::SetPrice() {
  SetActive(imageCost, false);
  SetActive(textCurrency, false);
  const auto& row = *lineupData->Data;
  const auto master = lineupData->MasterData();
  // A store product shows a currency sign and the store's price; anything else shows its cost
  // item's icon and a grouped count, such as 1,200 for 1200. The two forms share textCost, and the
  // lines above hide what belongs to just one of them.
  if (row.IsProduct()) {
    const auto price = Shop::Utility::GetCurrencyUnitAndPrice(row.product_id, row.best_value);
    SetText(textCurrency, price.currencyStr);
    SetActive(textCurrency, true);
    SetText(textCost, price.priceStr);
    SetActive(textCost, true);
    return;
  }
  if (const auto cost = Data::ItemDataManager::Get(master->cost_item_id);
      cost && cost->MasterData())
    LoadInto(this, cost->MasterData()->ItemHeaderIconPath(), imageCost, nullptr);
  SetText(textCost, Format("{0:#,0}", master->cost_count));
}

void ItemSaleSet::SetLimit(bool isPickup) {
  const auto master = lineupData->MasterData();
  SetActive(soldOutObj, false);
  SetActive(textLimitNumTimes, false);
  // A lineup without a limit keeps the pick-up mark as Init set it.
  if (!master->IsLimitCountProduct()) return;
  // With a limit of 3 and 1 bought, 2 are left and shown. At 3 bought the result is 0 and the
  // lineup counts as sold out, as it would below zero.
  const int left = master->limit_count - lineupData->Data->buy_count;
  if (left < 1) {
    SetColor(imageIconItem, kSoldOutTint);
    SetActive(soldOutObj, true);
    SetActive(pickupObj, false);
    return;
  }
  SetText(textLimitNumTimes, Format(LocalizeManager::Get("SALE_MODAL_LIMIT_NUMTIMES"), left));
  SetActive(textLimitNumTimes, true);
  SetActive(pickupObj, isPickup);
}

void ItemSaleSet::OnClick_Icon() {
  if (!lineupData) return;
  if (const auto master = lineupData->MasterData()) Shop::Utility::OpenItemDetailByLineup(master);
}

void SaleLayoutSet::Init(const Lineups& lineups, int pickupLineupId) {
  SetActive(objItemSale01SetClone, false);
  SetActive(objItemSale02SetClone, false);
  if (lineups.empty()) return;
  const bool second = static_cast<int>(lineups.size()) > kRowsOfFirstArea;
  SetActive(goLayout01, !second);
  SetActive(goLayout02, second);
  const Ref<GameObject> clone = second ? objItemSale02SetClone : objItemSale01SetClone;
  if (!clone) return;
  for (const auto& lineup : lineups) {
    if (!lineup) continue;
    // The copy starts inactive like its template and is switched on once filled, so no half-filled
    // row shows. Rows are added and none removed: a second Init would list the lineups again.
    const auto row = Instantiate<ItemSaleSet>(clone, clone->transform()->parent());
    if (!row) continue;
    row->Init(lineup->lineup_id, lineup->lineup_id == pickupLineupId);
    row->gameObject()->SetActive(true);
  }
}

}  // namespace TAVRO::Sale::UI
