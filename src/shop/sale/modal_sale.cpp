/*
 * Runs the sale dialog: its banner, its rows of goods icons, its prices and its closing. Goods can
 * be queued with the Add methods and shown together by CreateIcons, or made one at a time with the
 * Create methods; both ways go through AddIcon and so share iconCount. SetCost, SetCostByBestValue
 * and SetProductCost write the same price labels, so a later call replaces an earlier one. What
 * Awake changes on the phone frame is put back in OnDestroy, and OnDisable takes off the back
 * action.
 */
#include "shop/sale/modal_sale.h"

#include "content/images/general_image_manager.h"
#include "core/input/back_button_manager.h"
#include "data/items/item_data_manager.h"
#include "data/save/save_data.h"
#include "engine/assets/resources.h"
#include "net/api/notice.h"
#include "shop/sale/item_sale_s.h"
#include "shop/utility/shop_utility.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/item_costumes_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::Sale::Modal {
namespace {

using Network::SaleType;
using OrbisUtil::GeneralImageManager;

/// Up to this many goods fit the first icon row.
constexpr int kFirstRowMost = 3;

std::string Grouped(int count) { return Format("{0:#,0}", count); }

}  // namespace

COMPONENT(ModalSale)

void ModalSale::Awake() {
  SetUp(canvas, nullptr);
  // Kept for OnDestroy, which hands it to RestorePhoneFrame.
  prevPhoneRenderType = DrawPhoneFrameOverDialog();
  // AddIcon switches a row on when its first icon needs it; the two clones remain hidden
  // templates.
  for (const Ref<GameObject>& hidden :
       {Ref<GameObject>(singleLayoutObj), Ref<GameObject>(objLayout01),
        Ref<GameObject>(objLayout02), Ref<GameObject>(objItemSale01Clone),
        Ref<GameObject>(objItemSale02Clone)})
    SetActive(hidden, false);
  SetActive(saleLayoutSet, false);
  SetActive(objImageBannerDefault, true);
  SetActive(imageBannerSale, false);
}

void ModalSale::OnDisable() {
  ModalBase::OnDisable();
  if (closeAction) BackButtonManager::DelBackAction(closeAction);
}

void ModalSale::OnDestroy() {
  ModalBase::OnDestroy();
  RestorePhoneFrame(prevPhoneRenderType);
  SetTexture(imageBannerSale, nullptr);
  closeAction = nullptr;
}

// A home pop-up closed with its toggle on is not shown again.
Step ModalSale::_Finish() {
  // The request goes out just when the toggle is in view and on and there is a PopupId; 0 stands
  // for no pop-up to report.
  if (hideFilter && hideFilter->gameObject()->activeSelf() && hideFilter->IsOn() && PopupId != 0) {
    const auto request = New<Network::Api::InfoClosePopup>();
    request->post_data.popup_id = PopupId;
    request->Send(Network::QueueType::Sync);
  }
  if (animInOut) {
    co_await animInOut->Out();
  } else {
    co_await NextFrame();
  }
}

std::string ModalSale::GuerillaBannerPath(SaleType saleType) {
  // The level-up sale has its own picture and every other type shares one. The language name ends
  // the path, so a level-up sale gives Sale/Banner_Sale_000002_ followed by that name.
  return Format("Sale/{0}_{1}",
                saleType == SaleType::GuerillaLvup ? "Banner_Sale_000002" : "Banner_Sale_000001",
                EnumName(Data::SaveData::Instance().userData.LanguageId()));
}

void ModalSale::LoadSaleBannerTexture(const std::string& saleBannerPath) {
  // The default banner covers the time of the load or download and stays if no texture comes.
  SetActive(imageBannerSale, false);
  SetActive(objImageBannerDefault, true);
  GeneralImageManager::Load(saleBannerPath,
                            {this,
                             [this](Ref<Texture> texture) {
                               if (!texture) return;
                               SetTexture(imageBannerSale, texture);
                               SetActive(imageBannerSale, true);
                               SetActive(objImageBannerDefault, false);
                             }},
                            GeneralImageManager::LoadType::LoadOrDownload, "", true);
}

void ModalSale::LoadGuerillaBannerTexture(SaleType saleType) {
  // Loaded in place, with no callback to wait for. If the picture is missing, the banner already
  // showing stays.
  const Ref<Texture> texture = Resources::Load<Texture>(GuerillaBannerPath(saleType));
  if (!texture) return;
  SetTexture(imageBannerSale, texture);
  SetActive(imageBannerSale, true);
  SetActive(objImageBannerDefault, false);
}

std::pair<Ref<GameObject>, Ref<GameObject>> ModalSale::IconRow(SaleType saleType,
                                                               int allItemCount) {
  // In a normal sale 3 goods take the first row and 4 the second. A level-up sale takes the second
  // row even with a count of 0, which is what GuerillaOffer passes.
  if (saleType == SaleType::GuerillaLvup || allItemCount > kFirstRowMost)
    return {objLayout02, objItemSale02Clone};
  return {objLayout01, objItemSale01Clone};
}

// The count goes up even when the copy fails, so that the limit of five holds whatever happens.
Ref<GameObject> ModalSale::AddIcon(const Ref<GameObject>& prefab, SaleType saleType,
                                   int allItemCount) {
  const auto [row, clone] = IconRow(saleType, allItemCount);
  if (row && !row->activeSelf()) row->SetActive(true);
  ++iconCount;
  if (!prefab || !clone) return nullptr;
  // The copy goes beside the row's template, not under it. A copy of the template itself starts
  // inactive, since Awake hid it, so callers switch it on after filling it.
  return Instantiate(prefab, clone->transform()->parent());
}

Ref<UI::ItemSaleS> ModalSale::CreateItemSaleS(SaleType saleType, int allItemCount) {
  // The template doubles as the prefab here. AddIcon works out the row again from the same
  // arguments, so template and parent match.
  const auto [row, clone] = IconRow(saleType, allItemCount);
  const Ref<GameObject> icon = AddIcon(clone, saleType, allItemCount);
  return icon ? icon->GetComponent<UI::ItemSaleS>() : nullptr;
}

Ref<GameObject> ModalSale::CreateCardPartsS(SaleType saleType, int allItemCount) {
  const Ref<GameObject> icon = AddIcon(cardPartsSPrefab, saleType, allItemCount);
  if (icon)
    if (const auto parts = icon->GetComponentInChildren<Common::Card::CardPartsSUI>(true))
      parts->SetDetailViewEnabled(true);
  return icon;
}

Ref<GameObject> ModalSale::CreateItemCostume(SaleType saleType, int allItemCount) {
  return AddIcon(itemCostumePrefab, saleType, allItemCount);
}

Ref<GameObject> ModalSale::CreateItemCollection(SaleType saleType, int allItemCount) {
  return AddIcon(itemSPrefab, saleType, allItemCount);
}

void ModalSale::AddCard(int cardId, int cardType) {
  // The Add methods just queue goods in order; their icons are made when CreateIcons runs.
  itemDatas.push_back(ItemDataCard{{ItemData::Kind::Card}, cardId, cardType});
}
void ModalSale::AddFragment(int itemId, int count) {
  itemDatas.push_back(ItemDataCardFragment{{ItemData::Kind::CardFragment}, itemId, count});
}
void ModalSale::AddItem(int itemId, int count, int lineupId) {
  itemDatas.push_back(ItemDataItem{{ItemData::Kind::Item}, itemId, count, lineupId});
}
void ModalSale::AddCostume(int collectionId) {
  itemDatas.push_back(ItemDataCollection{{ItemData::Kind::Costume}, collectionId});
}
void ModalSale::AddCollection(int collectionId) {
  itemDatas.push_back(ItemDataCollection{{ItemData::Kind::Collection}, collectionId});
}

// The row follows the number of goods listed, not the number of icons that fit.
void ModalSale::CreateIcons() {
  // Six goods pick the second row although five icons at most are made. Passing the running number
  // of icons instead would start in the first row and split the goods over both.
  const int all = static_cast<int>(itemDatas.size());
  for (const ItemDataEntry& entry : itemDatas) {
    // Icons made directly with the Create methods have raised iconCount too and use up the same
    // limit.
    if (iconCount >= kMostIcons) break;
    SetActive(std::visit([this, all](const auto& data) { return CreateIcon(data, all); }, entry),
              true);
  }
}

Ref<GameObject> ModalSale::CreateIcon(const ItemDataCard& entry, int allItemCount) {
  // SaleType::Normal leaves the choice of row to the count alone.
  const auto icon = CreateItemSaleS(SaleType::Normal, allItemCount);
  if (!icon) return nullptr;
  icon->InitByCard(entry.cardId, entry.cardType);
  return icon->gameObject();
}

Ref<GameObject> ModalSale::CreateIcon(const ItemDataCardFragment& entry, int allItemCount) {
  const Ref<GameObject> shown = CreateCardPartsS(SaleType::Normal, allItemCount);
  if (shown)
    if (const auto parts = shown->GetComponentInChildren<Common::Card::CardPartsSUI>(true))
      parts->Init(entry.itemId, nullptr, nullptr, nullptr, entry.count, -1, -1, false, false, "",
                  false, true);
  return shown;
}

Ref<GameObject> ModalSale::CreateIcon(const ItemDataItem& entry, int allItemCount) {
  const auto icon = CreateItemSaleS(SaleType::Normal, allItemCount);
  if (!icon) return nullptr;
  icon->InitByItem(entry.itemId, entry.count, entry.lineupId);
  return icon->gameObject();
}

Ref<GameObject> ModalSale::CreateIcon(const ItemDataCollection& entry, int allItemCount) {
  // Costumes and collections share one entry type, so kind tells them apart; they differ in prefab
  // and in the component that takes the id.
  if (entry.kind == ItemData::Kind::Costume) {
    const Ref<GameObject> shown = CreateItemCostume(SaleType::Normal, allItemCount);
    if (shown)
      if (const auto costume = shown->GetComponentInChildren<Common::Item::ItemCostumesUI>(true))
        costume->Init(entry.collectionId);
    return shown;
  }
  const Ref<GameObject> shown = CreateItemCollection(SaleType::Normal, allItemCount);
  if (shown)
    if (const auto item = shown->GetComponentInChildren<Common::Item::ItemSUI>(true))
      item->InitCollection(entry.collectionId);
  return shown;
}

void ModalSale::SetCostIcons(int itemId) {
  // An item price has no currency sign, so texts shown by SetProductCost are hidden. The icons
  // appear once the texture has come; for an unknown item they stay as they were.
  SetActive(textBeforeCurrency, false);
  SetActive(textAfterCurrency, false);
  const auto item = Data::ItemDataManager::Get(itemId);
  if (!item || !item->MasterData()) return;
  GeneralImageManager::Load(item->MasterData()->ItemHeaderIconPath(),
                            {this, [this](Ref<Texture> texture) {
                               if (!texture) return;
                               SetTexture(imageBeforeCost, texture);
                               SetTexture(imageAfterCost, texture);
                               SetActive(imageBeforeCost, true);
                               SetActive(imageAfterCost, true);
                             }});
}

void ModalSale::SetCost(int itemId, int beforeCostCount, int afterCostCount) {
  SetCostIcons(itemId);
  SetText(textBeforeCost, Grouped(beforeCostCount));
  SetText(textAfterCost, Grouped(afterCostCount));
  // A count of 0 means there is no earlier price to compare with: 0 and 500 show just 500.
  SetActive(beforeCostObj, beforeCostCount > 0);
}

void ModalSale::SetCostByBestValue(int itemId, int costCount, int bestValue) {
  SetCostIcons(itemId);
  int originCostCount = 0;
  // Fills originCostCount with the price before the discount. With a bestValue of 0 that label is
  // still written, but its object is hidden below.
  Shop::Utility::GetCostByBestValue(costCount, bestValue, originCostCount);
  SetText(textBeforeCost, Grouped(originCostCount));
  SetText(textAfterCost, Grouped(costCount));
  SetActive(beforeCostObj, bestValue > 0);
}

void ModalSale::SetProductCost(const std::string& productId, int percentOffValue) {
  // The counterpart of SetCostIcons: a store price has currency signs in place of item icons, so
  // the icons go and the signs come.
  SetActive(imageBeforeCost, false);
  SetActive(imageAfterCost, false);
  const auto price = Shop::Utility::GetCurrencyUnitAndPrice(productId, percentOffValue);
  SetText(textBeforeCurrency, price.currencyStr);
  SetText(textAfterCurrency, price.currencyStr);
  SetActive(textBeforeCurrency, true);
  SetActive(textAfterCurrency, true);
  SetText(textBeforeCost, price.originPriceStr);
  SetText(textAfterCost, price.priceStr);
  // Unlike the two item forms, this one shows the earlier price whatever percentOffValue is, 0
  // included.
  SetActive(beforeCostObj, true);
}

}  // namespace TAVRO::Sale::Modal
