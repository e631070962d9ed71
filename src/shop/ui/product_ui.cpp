/*
 * Fills a shop card from a lineup and its master row, then keeps it current. Init stores both
 * rows, resets the view, fills the card part by part and sets the buy action last. UpdateInfo
 * later takes both rows afresh from the response cache and redoes price, marks, timers and limits,
 * but not title or icon. The closing countdown, the VIP countdown and the sighting run as steps on
 * the scene manager's host, so ReturnPoolProc has to stop them by their handles when the card is
 * recycled or destroyed.
 */
#include "shop/ui/product_ui.h"

#include <cmath>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/rect_transform_extension.h"
#include "data/characters/character_manager.h"
#include "data/service/user_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/utility/shop_utility.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/icons/icon_chara.h"
#include "ui_common/items/costume_icon_loader.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Shop::UI {
namespace {

using Localize::LocalizeManager;
using Network::ResponseCache;
using OrbisUtil::GeneralImageManager;
using OrbisUtil::Scene::SceneManager;

constexpr int kVipTitleLines = 1;
constexpr int kTitleLines = 2;
// From this many whole days left, the closing text counts in days; below it, in hours, minutes and
// seconds. The VIP text has its own, lower threshold.
constexpr int kCountDownDays = 2;
constexpr int kVipCountDownDays = 1;
constexpr float kCountWaitSeconds = 1;
constexpr float kCountSeconds = 1;

std::string Grouped(int count) { return Format("{0:#,0}", count); }

/// The paid currency reads in the plural for 0 and for more than 1.
bool IsPluralCount(int count) { return count == 0 || count > 1; }

/// The card's background for its kind of lineup, by the name of its template.
std::string_view BackgroundPath(int backgroundType, std::string_view name) {
  using Network::ShopLineupBackgroundType;
  // Searched for rather than compared, since a card's name goes on after its template's: a
  // template "Item_Bar_S" gives a card "Item_Bar_S_120" for lineup 120.
  const bool small = name.find("Item_Bar_S") != std::string_view::npos;
  const bool large = name.find("Item_Bar_M") != std::string_view::npos ||
                     name.find("Item_Bar_L") != std::string_view::npos;
  if (backgroundType == ToInt(ShopLineupBackgroundType::Sale)) {
    if (small) return "Shop/Texture/Item_Base_01_02";
    if (large) return "Shop/Texture/Item_Base_02_02";
  }
  if (backgroundType == ToInt(ShopLineupBackgroundType::RainbowPsyllium)) {
    if (small || name.find("CyalumeInShop") != std::string_view::npos)
      return "Shop/Texture/Item_Base_01_03";
    if (large) return "Shop/Texture/Item_Base_02_03";
  }
  // Also reached by a sale or rainbow lineup whose card name matches none of the sizes;
  // SetBackground then leaves the background hidden.
  return "";
}

/// What the player holds of that one item, paid and free: a soft-currency reward counts its own
/// kind, not all soft currency together.
int HeldCount(const Shared<Data::ItemData>& item) {
  return item && item->Data ? item->Data->TotalCount() : 0;
}

std::string ItemIconPath(int itemId) {
  const auto master = ResponseCache::GetMasterItem(itemId);
  return master ? master->ItemHeaderIconPath() : "";
}

/// Whether any corner of `card` lies in `area`. Every card of a long list asks in every frame until
/// it is seen, so its parent's place in the world is worked out once a frame for all of them, not
/// from the root up for each card.
bool IsCardInArea(const Ref<Transform>& card, const Rect& area) {
  struct ParentPlace {
    int64_t frame = -1;
    const Transform* parent = nullptr;
    Mat4 matrix{1};
    Rect rect;
  };
  // One entry shared by all cards, holding just the last parent asked about. Cards under two
  // parents asking in turn work it out anew each time, and a parent moved after the first question
  // of a frame is seen at its new place in the next frame.
  static ParentPlace place;
  const Ref<Transform> parent = card->parent();
  // With no parent there is nothing to share, so the general helper does the whole test.
  if (!parent) return RectTransformExtension::IsVisibleCorner(card, area);
  if (place.frame != Time::frameCount() || place.parent != parent.get())
    place = {Time::frameCount(), parent.get(), parent->localToWorldMatrix(), parent->rect()};
  // The card's rectangle depends on its parent's, so it is resolved against the cached parent
  // rectangle; the matrix below then takes its corners through the parent into the world.
  const Rect own = card->RectIn(place.rect);
  const Mat4 matrix = place.matrix * card->LocalMatrixIn(place.rect);
  const Vec2 max = own.max();
  // Corners alone are tested: a card so large that it covers the area with all four corners
  // outside does not count as lying in it.
  for (const Vec2 corner : {own.min(), Vec2(own.x, max.y), max, Vec2(max.x, own.y)}) {
    if (area.Contains(Vec2(matrix * Vec4(corner, 0, 1)))) return true;
  }
  return false;
}

}  // namespace

COMPONENT(ProductCostUI)
COMPONENT(SaleProductCostUI)
COMPONENT(SaleMarkUI)
COMPONENT(BonusMarkUI)
COMPONENT(ProductUI)
COMPONENT(CharaIconUI)

void CharaIconUI::Init(const Network::Response::MasterCharacter::List& charaData) {
  if (!charaImage) return;
  // The default picture stands in until the character's arrives, and stays if the load brings no
  // texture.
  SetActive(charaImage, false);
  SetActive(charaImageDefaultObj, true);
  GeneralImageManager::Load(charaData.LittleIconPath(), {this, [this](Ref<Texture> texture) {
                                                           if (!texture) return;
                                                           SetTexture(charaImage, texture);
                                                           SetActive(charaImage, true);
                                                           SetActive(charaImageDefaultObj, false);
                                                         }});
}

void ProductCostUI::Init(int itemId, int cost) {
  // The member holds the path wanted now, while the load below keeps a copy of the path it asked
  // for. Left empty for an unknown item, it also turns away an answer still on its way for the
  // item before.
  iconPath = iconImage && ResponseCache::GetMasterItem(itemId) ? ItemIconPath(itemId) : "";
  if (!iconPath.empty()) {
    // A recycled card may be given another item before the last one's icon arrives.
    GeneralImageManager::Load(iconPath, {this, [this, path = iconPath](Ref<Texture> texture) {
                                           if (texture && path == iconPath)
                                             SetTexture(iconImage, texture);
                                         }});
  }
  if (costText) SetText(costText, Grouped(cost));
  if (iconObj) iconObj->SetActive(true);
}

void ProductCostUI::Init(const std::string& currencyUnit, const std::string& price) {
  // The price is text already, so it is joined to its unit as it stands, without grouping. The
  // icon is hidden here and shown again by the other overload when a recycled card goes back to an
  // item cost.
  if (costText) SetText(costText, currencyUnit + price);
  if (iconObj) iconObj->SetActive(false);
}

void SaleProductCostUI::Init(int costItemId, int beforeCostCount, int afterCostCount) {
  if (beforeCostUI) beforeCostUI->Init(costItemId, beforeCostCount);
  if (afterCostUI) afterCostUI->Init(costItemId, afterCostCount);
  SetActive(beforeCostUI, true);
  SetActive(afterCostUI, true);
}

void SaleProductCostUI::Init(const std::string& currencyUnit, const std::string& price,
                             const std::string& originPrice) {
  // Mind the argument order: this overload takes the present price first and the original second,
  // while the item overload takes the cost before the sale first.
  if (beforeCostUI) beforeCostUI->Init(currencyUnit, originPrice);
  if (afterCostUI) afterCostUI->Init(currencyUnit, price);
  SetActive(beforeCostUI, true);
  SetActive(afterCostUI, true);
}

void SaleMarkUI::Init(int value) {
  if (numText) SetText(numText, Format(LocalizeManager::Get("SHOP_SALE_DISCOUNT_NUM"), value));
  if (percentText) SetText(percentText, LocalizeManager::Get("SHOP_SALE_DISCOUNT_NUM_FMT"));
  if (offText) SetText(offText, LocalizeManager::Get("SHOP_SALE_DISCOUNT"));
}

void BonusMarkUI::Init(int value, bool isNoctaCard) {
  if (numBonusText) SetText(numBonusText, Format(LocalizeManager::Get("SHOP_BONUS_NUM"), value));
  // The NoctaCard wording has two forms: a value of 1 takes the singular, 0 or 20 the plural. The
  // other wording does not depend on the value.
  if (numBonusFormatText) {
    SetText(numBonusFormatText,
            isNoctaCard ? LocalizeManager::Get("SHOP_BONUS_NUM_FMT_2", IsPluralCount(value))
                        : LocalizeManager::Get("SHOP_BONUS_NUM_FMT"));
  }
  if (offText) SetText(offText, LocalizeManager::Get("SHOP_BONUS"));
}

int ProductUI::LineupId() const {
  // The master row is asked first because UpdateInfo drops `lineup` when the shop list no longer
  // has it; the card can still tell its id afterwards. With neither row the answer is -1.
  if (lineupMaster) return lineupMaster->lineup_id;
  return lineup ? lineup->id : -1;
}

bool ProductUI::OnSale() const { return lineup && lineup->IsOff(); }

void ProductUI::Init(Shared<Lineup> _lineup, Shared<MasterLineup> _lineupMaster,
                     Action<> _onClick_Buy, bool /*isExchange*/, bool isActiveCharaImage) {
  // Both rows go into the members before anything is drawn, since ResetView and the Set methods
  // below read them from there.
  lineup = std::move(_lineup);
  lineupMaster = std::move(_lineupMaster);
  // A card that stops early must not buy the lineup it showed before.
  onClick_Buy = nullptr;
  // The first reward stands for the whole lineup here: its item decides the held count and whether
  // SetIcon takes the NoctaCard picture.
  itemData = lineupMaster && !lineupMaster->reward_item.empty()
                 ? Data::ItemDataManager::Get(lineupMaster->reward_item[0]->item_id)
                 : nullptr;
  ResetView();
  if (lineupMaster) {
    SetTitle();
    SetContents();
    SetNoctaPointInfo();
    SetAmount();
    // Leaving here skips the listeners as well. A recycled card's button may still have its old
    // one, but OnClick_Buy then finds no action to run.
    if (!SetIcon()) return;
    SetCharaImages(isActiveCharaImage);
    SetBackground();
    const bool onSale = OnSale();
    SetCost(onSale);
    SetSaleMark(onSale);
    SetBonusMark(lineup && lineup->IsBonus());
    SetLockMark(lineupMaster->IsVipProduct(), Data::UserManager::IsVipUser(), onSale);
  }
  if (haveText) {
    // The held count is shown for a single reward of at most one piece. One ticket shows it; ten
    // of the same ticket, or a set of two items, hide it.
    const bool shown =
        lineup && lineup->reward_item.size() == 1 && lineup->reward_item[0]->count <= 1;
    haveText->gameObject()->SetActive(shown);
    if (shown) {
      // Kept as the starting point from which UpdateHaveItem counts to the next amount.
      oldHaveCount = HeldCount(itemData);
      SetHaveItem(oldHaveCount);
    }
  }
  if (lineup) {
    if (lineupMaster && lineupMaster->IsVipProduct() && lineup->IsLimitedBuyCount())
      UpdateVipRecoveryTime();
    UpdateCloseTime();
  }
  SetLimitProduct();
  if (buttonItem) SetButtonListener(buttonItem, {this, &ProductUI::OnClick_Item});
  if (button) SetButtonListener(button, {this, &ProductUI::OnClick_Buy});
  onClick_Buy = std::move(_onClick_Buy);
}

void ProductUI::ResetView() {
  SetCost(false);
  SetSaleMark(false);
  SetBonusMark(false);
  // The master row may be null here, unlike in the later call from Init, so it is tested first.
  SetLockMark(lineupMaster && lineupMaster->IsVipProduct(), Data::UserManager::IsVipUser(), false);
  // Has to come before SetLimitProduct, which can hide a sold-out card but does not show one
  // again. The other order would bring such a card back into view.
  SetDisplay(IsDisplay());
  SetLimitProduct();
  SetActive(goIconUserRoot, false);
  SetActive(WallStill, false);
  SetActive(charaIcon ? charaIcon->gameObject() : nullptr, false);
  SetActive(goMarkMovie, false);
}

void ProductUI::SetTitle() {
  if (!titleText) return;
  const int lines = lineupMaster->IsVipProduct() ? kVipTitleLines : kTitleLines;
  // The cut is made for the text box's size at this moment; a box resized later keeps the title as
  // it was cut.
  SetText(titleText,
          Common::MessageUtility::GetEllipsis(lineupMaster->lineup_title, titleText,
                                              titleText->transform()->rect().size(), lines, false));
}

void ProductUI::SetContents() {
  if (!contentsText) return;
  std::string lines;
  if (lineup) {
    for (const auto& reward : lineup->reward_item) {
      const auto master = ResponseCache::GetMasterItem(reward->item_id);
      // A reward that the master data does not know gets no line, and the rest are still listed.
      if (!master) continue;
      const bool paid = master->item_type == ToInt(Network::ItemType::NoctaCard);
      const std::string key = paid ? "SHOP_PRODUCT_REWARD_INFO_2" : "SHOP_PRODUCT_REWARD_INFO";
      // The flag picks the plural text and can be true for NoctaCard rewards alone; for other
      // items it is false whatever the count.
      lines += Format(LocalizeManager::Get(key, paid && IsPluralCount(reward->count)),
                      master->title + Utility::PaidTag(*master), reward->count) +
               "\n";
    }
  }
  // Collections are read from the master row, not from the lineup, so they are listed even when
  // `lineup` is null.
  for (const auto& reward : lineupMaster->reward_collection) {
    if (const auto row =
            reward ? ResponseCache::GetMasterCollection(reward->collection_id) : nullptr)
      lines += row->title + "\n";
  }
  SetText(contentsText, lines);
}

// Paid currency that the law asks to show split: each side's amount, its label only above 0.
void ProductUI::SetNoctaPointInfo() {
  if (!noctaPointInfo) return;
  // Hidden until a reward below proves to be paid or free currency, so that each early return
  // leaves no split from an earlier lineup.
  SetActive(noctaPointInfo, false);
  if (!lineup || lineup->reward_item.empty()) return;
  SetText(chargeTextRoot, LocalizeManager::Get("SHOP_PRODUCT_REWARD_INFO_PAID"));
  SetText(freeTextRoot, LocalizeManager::Get("SHOP_PRODUCT_REWARD_INFO_NO_PAID"));
  SetActive(chargeTextRoot, false);
  SetActive(freeTextRoot, false);
  if (!Utility::IsJpyModeSwitch()) return;
  for (const auto& reward : lineup->reward_item) {
    const auto master = ResponseCache::GetMasterItem(reward->item_id);
    if (!master || master->item_type != ToInt(Network::ItemType::NoctaCard)) continue;
    // Three answers are possible: paid, free, or none at all, in which case the reward belongs to
    // neither side and is passed over.
    const auto paid = Utility::IsPaidCurrency(*master);
    if (!paid) continue;
    SetActive(noctaPointInfo, true);
    SetText(*paid ? chargeText : freeText,
            Format(LocalizeManager::Get("SHOP_PRODUCT_REWARD_NUM_2", IsPluralCount(reward->count)),
                   reward->count));
    // With a count of 0 the amount is still written, but its label stays hidden.
    SetActive(*paid ? chargeTextRoot : freeTextRoot, reward->count > 0);
  }
}

void ProductUI::SetAmount() {
  if (!itemNumText) return;
  // Collections and sets are sold as one piece however much they hold, so both show the amount 1.
  const auto one = [] { return Format(LocalizeManager::Get("SHOP_PRODUCT_REWARD_NUM"), 1); };
  if (lineupMaster->IsCollectionReward()) {
    SetText(itemNumText, one());
    return;
  }
  if (!lineup) return;
  if (lineupMaster->isNoctaCard()) {
    // Paid and free parts are added up: rewards of 100 and 20 read as 120. Items missing from the
    // master data are left out of the sum.
    int total = 0;
    for (const auto& reward : lineup->reward_item)
      if (ResponseCache::GetMasterItem(reward->item_id)) total += reward->count;
    SetText(itemNumText,
            Format(LocalizeManager::Get("SHOP_PRODUCT_REWARD_NUM_2", IsPluralCount(total)), total));
    return;
  }
  if (lineup->IsSet()) {
    SetText(itemNumText, one());
    return;
  }
  // What is left is a plain lineup, and its first reward alone gives the amount.
  if (lineup->reward_item.empty()) return;
  const auto& first = lineup->reward_item[0];
  const auto master = ResponseCache::GetMasterItem(first->item_id);
  const bool paid = master && master->item_type == ToInt(Network::ItemType::NoctaCard);
  SetText(
      itemNumText,
      paid ? Format(LocalizeManager::Get("SHOP_PRODUCT_REWARD_NUM_2", IsPluralCount(first->count)),
                    first->count)
           : Format(LocalizeManager::Get("SHOP_PRODUCT_REWARD_NUM"), first->count));
}

// The first case that fits picks the picture, so their order is a ranking: a set that holds
// NoctaCard still gets the set's picture. True means that Init may go on, even where no picture
// was put up; false comes from SetCollectionIcon alone.
bool ProductUI::SetIcon() {
  if (!itemIconImage) return true;
  if (lineupMaster->IsCardPartsReward() && !lineupMaster->reward_item.empty()) {
    if (!cardPartsSPrefab || !parentCardParts) return true;
    const Ref<GameObject> made = Instantiate(cardPartsSPrefab, parentCardParts);
    if (const auto parts = made->GetComponent<Common::Card::CardPartsSUI>())
      parts->Init(lineupMaster->reward_item[0]->item_id);
    made->SetActive(true);
    SetActive(parentCardParts, true);
    return true;
  }
  if (lineupMaster->IsCollectionReward()) return SetCollectionIcon();
  if (lineup && lineup->IsSet()) {
    LoadImage(lineupMaster->GetProductImagePath(), "");
    return true;
  }
  if (itemData && itemData->ItemType() == ToInt(Network::ItemType::NoctaCard)) {
    const int count = lineup ? lineup->GetRewardCount(Network::ItemType::NoctaCard) : 0;
    // The picture depends on how many NoctaCard the lineup gives; the plain product picture is the
    // fallback if that one does not load.
    LoadImage(lineupMaster->GetNoctaCardImagePath(count), lineupMaster->GetProductImagePath());
    return true;
  }
  if (lineup && lineup->IsPrulal()) {
    // An image named in the master row is tried before the plural picture. Without one the plural
    // picture goes first and the product picture is the fallback.
    if (lineupMaster->image.empty()) {
      LoadImage(lineupMaster->GetProductPrulalImagePath(), lineupMaster->GetProductImagePath());
    } else {
      LoadImage(lineupMaster->GetProductImagePath(), lineupMaster->GetProductPrulalImagePath());
    }
    return true;
  }
  LoadImage(lineupMaster->GetProductImagePath(), "");
  return true;
}

// An unknown collection stops the card after its amount: no price, marks, timers or buy action,
// so what the master data cannot name is not sold.
bool ProductUI::SetCollectionIcon() {
  const auto& first = lineupMaster->reward_collection[0];
  const auto row = first ? ResponseCache::GetMasterCollection(first->collection_id) : nullptr;
  if (!row) return false;
  using Network::CollectionType;
  const CollectionType type{row->collection_type};
  // A wallpaper's preview is asked for before its kind's picture; a still's character is put up
  // before that picture, and its preview after it.
  if (type == CollectionType::Image)
    Utility::loadStill(*row, WallStillImage, WallStill, itemIconImageDefaultObj);
  if (type == CollectionType::Still)
    Common::ShowCollectionChara(charaIcon, type, row->GetCharaId());
  if (const std::string_view path = Common::CollectionKindPicture(type); !path.empty())
    LoadImage(std::string(path), "");
  if (type != CollectionType::Still)
    Common::ShowCollectionChara(charaIcon, type, row->GetCharaId());
  SetCollectionPicture(*row);
  return true;
}

void ProductUI::SetCollectionPicture(const Network::Response::MasterCollection::List& row) {
  using Network::CollectionType;
  switch (CollectionType{row.collection_type}) {
    case CollectionType::Costume:
      Utility::LoadCostumeImage(row.collection_id, itemIconImage, itemIconImageDefaultObj);
      return;
    case CollectionType::Image:
      SetActive(goMarkMovie, Common::IsMovingBackground(row.collection_id));
      return;
    case CollectionType::Still:
      // FillProductCard switches the card on after Init; a still does so here already, so the card
      // itself is on when loadStill runs.
      gameObject()->SetActive(true);
      Utility::loadStill(row, WallStillImage, WallStill, itemIconImageDefaultObj);
      return;
    case CollectionType::Icon:
      Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Small, row.collection_id,
                                   {this, [this](Ref<Texture> texture) {
                                      // ResetView hid the icon's root, and it stays hidden unless
                                      // a picture really comes.
                                      if (!texture) return;
                                      SetTexture(imageIconUser, texture);
                                      SetActive(goIconUserRoot, true);
                                    }});
      return;
    case CollectionType::Frame:
      Common::UserIconFrameLoader::Load(Common::UserIconFrameLoader::IconType::Item,
                                        row.collection_id, itemIconImage, itemIconImageDefaultObj);
      return;
    // Other types keep the kind's picture that SetCollectionIcon asked for, if they have one.
    default:
      return;
  }
}

void ProductUI::SetCharaImages(bool isActiveCharaImage) {
  if (!charaIconUI) return;
  const Ref<Transform> parent = charaIconUI->transform()->parent();
  bool show = isActiveCharaImage;
  const auto& supportItems = ResponseCache::Tables().master_support_item.list;
  if (show && !supportItems.IsNull() && !lineupMaster->reward_item.empty()) {
    // From here on `show` means that a character has been found. The characters are those whose
    // support item is the lineup's first reward; if there is none, the icons end up hidden.
    show = false;
    const int itemId = lineupMaster->reward_item[0]->item_id;
    for (const auto& row : supportItems) {
      if (!row || row->item_id != itemId) continue;
      const auto chara = Data::CharacterManager::GetById(row->character_id);
      const auto master = chara ? chara->MasterCharacter() : nullptr;
      if (!master) continue;
      // The first match uses the icon already on the card, each later one a copy beside it. Three
      // matches give the original and two copies.
      const Ref<CharaIconUI> icon =
          show ? Instantiate(charaIconUI->gameObject(), parent)->GetComponent<CharaIconUI>()
               : Ref<CharaIconUI>(charaIconUI);
      icon->Init(*master);
      show = true;
    }
  }
  // If the support table is missing or the lineup has no reward item, this is still the caller's
  // own choice.
  SetCharaImage(show);
}

void ProductUI::SetCharaImage(bool show) {
  if (!charaIconUI) return;
  // Switching the parent hides or shows the original icon and its copies together.
  if (const Ref<Transform> parent = charaIconUI->transform()->parent())
    parent->gameObject()->SetActive(show);
}

// Only a lineup of its own look has a background; the others keep the template's, which has none.
// The background is hidden first: a card taken back from a sale lineup would keep its look.
void ProductUI::SetBackground() {
  if (!baseImage) return;
  SetActive(baseImage, false);
  // The object's name must be set before Init, as FillProductCard does, or the size cannot be told
  // from it.
  const std::string_view path = BackgroundPath(lineupMaster->background_type, gameObject()->name);
  if (path.empty()) return;
  const auto texture = Resources::Load<Texture>(path);
  if (!texture) return;
  SetTexture(baseImage, texture);
  SetActive(baseImage, true);
}

void ProductUI::LoadImage(std::string iconPath, std::string nextIconPath) {
  // The default picture shows while the load runs, and remains if neither path gives a texture.
  SetActive(itemIconImage, false);
  SetActive(itemIconImageDefaultObj, true);
  // A recycled card may ask for another lineup's icon before the last one's arrives.
  requestedIconPath = iconPath;
  GeneralImageManager::Load(iconPath,
                            {this,
                             [this, iconPath, nextIconPath](Ref<Texture> texture) {
                               // If path A is asked for and then path B, A's answer is dropped
                               // here, whether it brought a texture or not; it must not start A's
                               // fallback either. ReturnPoolProc empties the requested path to the
                               // same end.
                               if (iconPath != requestedIconPath) return;
                               if (texture) {
                                 SetActive(itemIconImage, true);
                                 SetActive(itemIconImageDefaultObj, false);
                                 SetTexture(itemIconImage, texture);
                               } else if (!nextIconPath.empty()) {
                                 // The fallback is asked for with no further fallback, so at most
                                 // two paths are tried. The call also makes this path the
                                 // requested one, so that its own answer passes the test above.
                                 LoadImage(nextIconPath, "");
                               }
                             }},
                            GeneralImageManager::LoadType::LoadOrDownload,
                            std::string(Utility::kGeneralImageTag));
}

void ProductUI::SetCost(bool onSale) {
  // Lacking either row, the method leaves the price parts as they are, including which of them are
  // on show.
  if (!lineupMaster || !lineup) return;
  if (lineupMaster->cost_type == ToInt(Network::ShopCostType::Product)) {
    // Product lineups are priced in money, looked up by product id, so the texts for unit, price
    // and original price come from there and not from the master row.
    const auto price = Utility::GetCurrencyUnitAndPrice(lineup->product_id, lineup->best_value);
    if (onSale && saleCostUI)
      saleCostUI->Init(price.currencyStr, price.priceStr, price.originPriceStr);
    if (!onSale && costUI) costUI->Init(price.currencyStr, price.priceStr);
  } else if (onSale && saleCostUI) {
    int originCostCount = 0;
    // The master's `cost_count` is what the player pays now. The amount before the sale is worked
    // out from it and `best_value`, and goes into the "before" side.
    Utility::GetCostByBestValue(lineupMaster->cost_count, lineup->best_value, originCostCount);
    saleCostUI->Init(lineupMaster->cost_item_id, originCostCount, lineupMaster->cost_count);
  } else if (!onSale && costUI) {
    costUI->Init(lineupMaster->cost_item_id, lineupMaster->cost_count);
  }
  // The sale and normal sides are switched together, so one is on exactly when the other is off.
  SetActive(saleObj, onSale);
  SetActive(saleCostUI, onSale);
  SetActive(normalObj, !onSale);
  SetActive(costUI, !onSale);
}

void ProductUI::SetSaleMark(bool onSale) {
  // `best_value` has two uses: the discount here and the bonus in SetBonusMark. Whether the lineup
  // answers IsOff or IsBonus decides which mark shows it.
  if (onSale && saleMarkUI) saleMarkUI->Init(lineup ? lineup->best_value : 0);
  SetActive(saleMarkUI, onSale);
}

void ProductUI::SetBonusMark(bool isBonus) {
  if (isBonus && bonusMarkUI) {
    const bool nocta = lineup && !lineup->IsSet() && lineupMaster &&
                       lineupMaster->GetLineupItemType() == Network::ItemType::NoctaCard;
    bonusMarkUI->Init(lineup ? lineup->best_value : 0, nocta);
  }
  SetActive(bonusMarkUI, isBonus);
}

void ProductUI::SetLockMark(bool isVip, bool isVipUser, bool onSale) {
  // Both locks go off first, because a refresh can move the card into or out of a sale and the
  // other lock would stay on.
  SetActive(lockMarkObj, false);
  SetActive(lockMarkSaleObj, false);
  if (!isVip || isVipUser) return;
  SetActive(onSale ? lockMarkSaleObj : lockMarkObj, true);
}

std::string ProductUI::HaveItemText(int count) {
  // Larger holdings read as the limit itself.
  return Format(LocalizeManager::Get("SHOP_ITEM_HAVE_NUM"), std::min(count, kHaveCountLimit));
}

void ProductUI::SetHaveItem(int count) {
  if (haveText) SetText(haveText, HaveItemText(count));
}

void ProductUI::SetDisplay(bool shown) { SetActive(rootObj, shown); }

void ProductUI::DestroyCard() { Destroy(gameObject()); }

void ProductUI::EnableParticleS(bool shown) { SetActive(particleSizeS, shown); }
void ProductUI::EnableParticleL(bool shown) { SetActive(particleSizeL, shown); }

void ProductUI::SetLimitProduct() {
  SetActive(limitNumTimesText, false);
  SetActive(soldOutObj, false);
  SetActive(soldOutSaleObj, false);
  // Switched on again first: the same card may have been sold out or without a lineup before.
  SetButtonInteractable(button, true);
  if (!lineup || !lineupMaster) {
    SetButtonInteractable(button, false);
    return;
  }
  // A limit of 0 or less means that purchases are not counted at all.
  if (lineupMaster->limit_count <= 0) return;
  // With a limit of 3, one purchase leaves 2 and shows that number; three or more leave 0 or less,
  // and the card is sold out.
  const int left = lineupMaster->limit_count - lineup->buy_count;
  if (left > 0) {
    SetText(limitNumTimesText, Format(LocalizeManager::Get("SHOP_PRODUCT_BUY_LIMIT"), left));
    SetActive(limitNumTimesText, true);
    return;
  }
  SetButtonInteractable(button, false);
  const bool isVip = lineupMaster->IsVipProduct();
  // For a player without VIP the button is off but no sold-out mark appears; SetLockMark already
  // shows such a card as locked.
  if (isVip && !Data::UserManager::IsVipUser()) return;
  SetActive(lineup->IsOff() ? soldOutSaleObj : soldOutObj, true);
  // A sold-out card stays on show, marked, if it has a closing time or is a VIP product. Other
  // sold-out cards are hidden altogether.
  if (!isVip && lineup->close.empty()) SetDisplay(false);
}

void ProductUI::UpdateInfo() {
  const auto shopList = ResponseCache::Get<Network::Api::ShopGetList>();
  const auto fresh = lineup && shopList ? shopList->GetLineup(lineup->id, false) : nullptr;
  if (!fresh) {
    // The id to search by goes with the row, so later refreshes end here too; Init is what brings
    // the card back.
    lineup = nullptr;
    SetDisplay(false);
    return;
  }
  lineup = fresh;
  // A card made without its master lineup was never filled in: a refresh leaves it hidden.
  if (lineupMaster) lineupMaster = ResponseCache::Tables().GetLineupMaster(lineup->id);
  if (!lineupMaster) {
    SetDisplay(false);
    return;
  }
  itemData = lineupMaster->reward_item.empty()
                 ? nullptr
                 : Data::ItemDataManager::Get(lineupMaster->reward_item[0]->item_id);
  const bool onSale = OnSale();
  SetCost(onSale);
  SetSaleMark(onSale);
  SetBonusMark(lineup->IsBonus());
  SetLockMark(lineupMaster->IsVipProduct(), Data::UserManager::IsVipUser(), onSale);
  if (lineupMaster->IsVipProduct()) UpdateVipRecoveryTime();
  UpdateCloseTime();
  UpdateHaveItem();
  SetDisplay(IsDisplay());
  SetLimitProduct();
}

void ProductUI::UpdateHaveItem() {
  // Whether the text is active records the choice Init made, so a card that shows no held count
  // skips the work.
  if (!haveText || !haveText->gameObject()->activeSelf() || !lineupMaster ||
      lineupMaster->reward_item.empty())
    return;
  const int now = HeldCount(Data::ItemDataManager::Get(lineupMaster->reward_item[0]->item_id));
  if (now == oldHaveCount) return;
  StartCoroutine(CountTo(oldHaveCount, now));
  // Stored at once, not when the count ends, so a refresh in the meantime compares with the new
  // amount and does not start the same count again.
  oldHaveCount = now;
}

Step ProductUI::CountTo(int from, int to) {
  co_await Seconds(kCountWaitSeconds);
  for (float elapsed = 0; elapsed <= kCountSeconds;) {
    elapsed += Time::deltaTime();
    // The time is advanced before it is used and may overshoot, so it is held to 1. Going from 10
    // to 20, half a second gives 15; a falling amount works the same way with a negative
    // difference.
    const float t = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
    const int shown =
        static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t);
    SetHaveItem(shown);
    // One away is close enough: the count lands on the new value at this step.
    if (std::abs(to - shown) <= 1) break;
    co_await NextFrame();
  }
  SetHaveItem(to);
}

// The latest date in any zone falls in the calendar's last year.
bool ProductUI::NeverCloses(const std::string& text) {
  if (text.empty()) return true;
  const std::optional<DateTime> close = DateTime::ParseZoned(text);
  // A date that cannot be read counts as never closing, as does the earliest date, so such a
  // lineup shows no countdown.
  return !close || *close <= DateTime::MinValue() || close->Year() >= DateTime::MaxValue().Year();
}

std::string ProductUI::CloseTimeText(TimeSpan remaining) {
  // Whole days are rounded down: 2 days and 5 hours read as 2 days. Below the threshold the total
  // hours are used, so 1 day, 23 hours and 30 minutes give 47, 30 and 0 rather than losing the
  // day.
  const int days = static_cast<int>(std::floor(remaining.TotalDays()));
  if (days >= kCountDownDays) return LocalizeManager::FormatPlural("SHOP_PRODUCT_LIMIT_TIME", days);
  return Format(LocalizeManager::Get("SHOP_PRODUCT_LIMIT_TIME_OVER"),
                static_cast<int>(std::floor(remaining.TotalHours())), remaining.Minutes(),
                remaining.Seconds());
}

// The countdowns and the sighting run on the scene manager's host: a card's own steps would end
// whenever its tab is hidden, and could not start while the list is built hidden. The card stops
// them when it goes.
void ProductUI::UpdateCloseTime() {
  // Two countdowns would write to the same text, so the last one is stopped before another starts.
  std::exchange(closeCountdown, nullptr).Stop();
  closeCountdown = SceneManager::StartCoroutineByInstance(CloseCountdown(lineup));
}

// Holds the lineup itself, since UpdateInfo may replace or drop the member while these steps run.
Step ProductUI::CloseCountdown(Shared<Lineup> watched) {
  if (!watched || NeverCloses(watched->close)) {
    SetActive(limitTimeText, false);
    co_return;
  }
  SetActive(limitTimeText, true);
  const DateTime close = watched->Close();
  // No remaining time gives -1, so the first step writes the text. After that it is rebuilt when
  // the whole second changes, not in each frame.
  int64_t lastShown = -1;
  const Ref<ProductUI> self = this;
  while (self && App::GameTimer::Now() < close) {
    const TimeSpan remaining = close - App::GameTimer::Now();
    const auto whole = static_cast<int64_t>(remaining.TotalSeconds());
    if (whole != lastShown) {
      SetText(limitTimeText, CloseTimeText(remaining));
      lastShown = whole;
    }
    co_await NextFrame();
  }
  // The loop also ends when the card is gone, so the card is tested once more before it is
  // touched.
  if (self) OnClosedTime();
}

void ProductUI::OnClosedTime() {
  // Only the text goes to zero; the card stays on show and its button is left as it was.
  SetText(limitTimeText, Format(LocalizeManager::Get("SHOP_PRODUCT_LIMIT_TIME_OVER"), 0, 0, 0));
}

std::string ProductUI::VipRecoveryTimeText(TimeSpan remaining) {
  const int days = static_cast<int>(std::floor(remaining.TotalDays()));
  // Days are used from one day up, earlier than in CloseTimeText: with 30 hours left this says 1
  // day, where the closing text would say 30 hours.
  if (days >= kVipCountDownDays)
    return LocalizeManager::FormatPlural("SHOP_VIP_PRODUCT_RECOVERY_TIME", days);
  return Format(LocalizeManager::Get("SHOP_VIP_PRODUCT_RECOVERY_TIME2"),
                static_cast<int>(std::floor(remaining.TotalHours())), remaining.Minutes(),
                remaining.Seconds());
}

void ProductUI::UpdateVipRecoveryTime() {
  // The old countdown is ended and its text hidden before anything is tested, so the early return
  // below leaves nothing ticking.
  if (vipCountdown.IsRunning()) {
    std::exchange(vipCountdown, nullptr).Stop();
    OnFinishVipRecoveryTime();
  }
  if (!lineup || !lineup->IsLimitedBuyCount()) return;
  const auto expiry = Data::UserManager::GetVipExpiresDateTimeString().empty()
                          ? std::nullopt
                          : Data::UserManager::TryGetVipExpiresDateTime();
  // No expiry, either end of the calendar, or a moment already past all mean there is nothing to
  // count down to, and the text is hidden.
  if (!expiry || *expiry <= DateTime::MinValue() || *expiry >= DateTime::MaxValue() ||
      App::GameTimer::Now() >= *expiry) {
    OnFinishVipRecoveryTime();
    return;
  }
  vipCountdown = SceneManager::StartCoroutineByInstance(VipCountdown(*expiry));
}

Step ProductUI::VipCountdown(DateTime expiry) {
  int64_t lastShown = -1;
  const Ref<ProductUI> self = this;
  while (App::GameTimer::Now() < expiry) {
    if (!self) co_return;
    const TimeSpan remaining = expiry - App::GameTimer::Now();
    const auto whole = static_cast<int64_t>(remaining.TotalSeconds());
    if (whole != lastShown) {
      SetText(recoveryTimeText, VipRecoveryTimeText(remaining));
      // Switched on together with its first text, so the zeros left by OnFinishVipRecoveryTime do
      // not show.
      SetActive(recoveryTimeText, true);
      lastShown = whole;
    }
    co_await NextFrame();
  }
  if (!self) co_return;
  UpdateInfo();
  OnFinishVipRecoveryTime();
}

void ProductUI::OnFinishVipRecoveryTime() {
  SetText(recoveryTimeText,
          Format(LocalizeManager::Get("SHOP_VIP_PRODUCT_RECOVERY_TIME2"), 0, 0, 0));
  SetActive(recoveryTimeText, false);
}

void ProductUI::StartProductVisibleCheck(Ref<Transform> viewport, Action<int> onNotify) {
  // A refilled card must report its new lineup alone, so the check for the one before is dropped,
  // even when no viewport is given.
  std::exchange(visibleCheck, nullptr).Stop();
  if (!viewport) return;
  visibleCheck = SceneManager::StartCoroutineByInstance(
      VisibleCheck(std::move(viewport), std::move(onNotify)));
}

// The viewport is measured once, but only once its list is on show and laid out: a list is built
// hidden, and a hidden viewport has no place yet.
// A card destroyed before it was ever shown never hears of it, so the steps on the host test it
// themselves.
Step ProductUI::VisibleCheck(Ref<Transform> viewport, Action<int> onNotify) {
  const Ref<ProductUI> self = this;
  while (self && !gameObject()->activeInHierarchy()) co_await NextFrame();
  co_await NextFrame();
  // Either may have been destroyed during the waits above, so both are tested before the viewport
  // is measured.
  if (!self || !viewport) co_return;
  const Rect area = RectTransformExtension::GetWorldRect(viewport);
  // A card hidden again, say with its tab, is not seen; the check goes on waiting and tests its
  // place once it is back.
  while (!gameObject()->activeInHierarchy() || !IsCardInArea(transform(), area)) {
    co_await NextFrame();
    if (!self) co_return;
  }
  // Reported once, after which the steps end; another report needs another
  // StartProductVisibleCheck.
  if (onNotify) onNotify(LineupId());
}

void ProductUI::OnClick_Buy() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  // Empty after an early stop in Init or after ReturnPoolProc; the tap then makes its sound and
  // nothing more.
  if (onClick_Buy) onClick_Buy();
}

void ProductUI::OnClick_Item() {
  if (lineupMaster) Utility::OpenItemDetailByLineup(lineupMaster);
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
}

void ProductUI::ReturnPoolProc() {
  std::exchange(closeCountdown, nullptr).Stop();
  std::exchange(vipCountdown, nullptr).Stop();
  std::exchange(visibleCheck, nullptr).Stop();
  // This ends the card's own steps, such as CountTo. Those on the scene manager's host are out of
  // its reach and are stopped through their handles above.
  StopAllCoroutines();
  requestedIconPath.clear();
  onClick_Buy = nullptr;
}

void ProductUI::OnDestroy() {
  // Destroyed cards need the same as pooled ones, or the steps on the host would run on without
  // their card.
  ReturnPoolProc();
  UIBase::OnDestroy();
}

}  // namespace TAVRO::Shop::UI
