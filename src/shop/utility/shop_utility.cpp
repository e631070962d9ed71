/*
 * Answers the shop's questions about currency and price, and picks the dialog that shows what a
 * lineup gives. The currency tests read cached responses and master tables and send no request
 * themselves, so until the login response is cached the yen switch reads as off. Price texts start
 * from the store's own product data and share one formatter, which keeps the current and the
 * earlier price in the same style. The detail opener tests for a set, then a collection, then card
 * parts, then a plain item, and the first match wins.
 */
#include "shop/utility/shop_utility.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "net/api/shop.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "platform/purchasing/purchase_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Shop::Utility {

using Network::ItemType;
using Network::ResponseCache;

// True for any non-zero setting, so a value of 2 passes here and fails IsJpyModeSwitchOne.
bool IsJpyModeSwitch() {
  const auto login = ResponseCache::Get<Network::Api::UserLogin>();
  return login && login->user_config &&
         login->user_config->Get(Network::ConfigTypeId::JpyModeSwitch) != 0;
}

bool IsJpyModeSwitchOne() {
  const auto login = ResponseCache::Get<Network::Api::UserLogin>();
  return login && login->user_config &&
         login->user_config->Get(Network::ConfigTypeId::JpyModeSwitch) == 1;
}

// Three answers: paid, free, or none when the item is no currency or has no row. Callers must test
// for a value before reading it, because an engaged false means free, not unknown.
std::optional<bool> IsPaidCurrency(const Network::Response::MasterItem::List& master) {
  const auto& tables = ResponseCache::Tables();
  // Only these two item types have a table that tells paid from free; for any other type the null
  // pointer ends the search below.
  const auto* rows = master.item_type == ToInt(ItemType::NoctaCard) ? &tables.master_debit_card.list
                     : master.item_type == ToInt(ItemType::Virtual) ? &tables.master_coin.list
                                                                    : nullptr;
  if (!rows) return std::nullopt;
  // The first row with the item's id decides, null rows are skipped, and any is_paid other than 1
  // counts as free.
  for (const auto& row : *rows)
    if (row && row->item_id == master.item_id) return row->is_paid == 1;
  return std::nullopt;
}

std::string PaidTag(const Network::Response::MasterItem::List& master) {
  if (!IsJpyModeSwitch()) return "";
  const auto paid = IsPaidCurrency(master);
  // This tests whether there is an answer at all; the dereference below reads the answer itself. A
  // free currency therefore passes here and gets its own tag.
  if (!paid) return "";
  return Localize::LocalizeManager::Get(*paid ? "SHOP_PRODUCT_REWARD_PAID"
                                              : "SHOP_PRODUCT_REWARD_NO_PAID");
}

bool IsJpyProduct(const std::string& isoCurrencyCode) {
  std::string lower = isoCurrencyCode;
  // The cast to unsigned char matters: tolower is undefined for negative char values. "JPY" and
  // "Jpy" both become "jpy".
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return !lower.empty() && lower == "jpy";
}

std::string FormatStorePrice(const OrbisUtil::Price& price, bool isJpy) {
  constexpr int kCentDecimals = 2;
  return price.ToGrouped(isJpy ? 0 : kCentDecimals);
}

// The sign is taken from the store's localized text, while both amounts are formatted anew from
// the numeric price.
CurrencyUnitAndPrice GetCurrencyUnitAndPrice(const std::string& productId, int percentOffValue) {
  if (productId.empty()) return {};
  const auto product = Util::Purchasing::PurchaseManager::GetProduct(productId);
  if (!product) return {};
  const auto& metadata = product->metadata;
  const bool isJpy = IsJpyProduct(metadata.isoCurrencyCode);
  // The store's price is taken as the one after the discount, so the earlier price is worked back
  // from it.
  const OrbisUtil::Price origin =
      OrbisUtil::PriceBeforeDiscount(metadata.localizedPrice, percentOffValue, isJpy);
  return {.currencyStr = OrbisUtil::CurrencyOf(metadata.localizedPriceString),
          .priceStr = FormatStorePrice(metadata.localizedPrice, isJpy),
          .originPriceStr = FormatStorePrice(origin, isJpy)};
}

// The result is capped before it is narrowed to int. A cost of 2,000,000,000 after 50 percent off
// would have been 4,000,000,000, which does not fit, so 2,147,483,647 is stored.
void GetCostByBestValue(int costCount, int bestValue, int& originCostCount) {
  constexpr int64_t kLargest = std::numeric_limits<int>::max();
  originCostCount =
      static_cast<int>(std::min(OrbisUtil::CostBeforeDiscount(costCount, bestValue), kLargest));
}

namespace {

/// Whether the server's lineup of that id gives a set; false for a lineup the shop list lacks.
bool IsSetOnServer(int lineupId) {
  const auto shopList = ResponseCache::Get<Network::Api::ShopGetList>();
  const auto lineup = shopList ? shopList->GetLineup(lineupId, false) : nullptr;
  return lineup && lineup->IsSet();
}

/// Costumes show in the item dialog, other collections in the collection dialog. A collection the
/// master data lack is shown as an item: the collection dialog would have nothing to show.
bool UsesCollectionDialog(const Network::Response::MasterShop::List::Lineup& lineup) {
  // Reads the first collection without checking that there is one, so call this only once
  // IsCollectionReward has held.
  const auto row = ResponseCache::GetMasterCollection(lineup.reward_collection[0]->collection_id);
  return row && row->collection_type != ToInt(Network::CollectionType::Costume);
}

}  // namespace

void OpenItemDetailByLineup(Shared<Network::Response::MasterShop::List::Lineup> lineupMaster) {
  using ::TAVRO::Modal::ModalManager;
  if (!lineupMaster) return;
  // The set test must stay first: a set may also hold a collection or card parts, and the later
  // branches would show just that one reward.
  if (IsSetOnServer(lineupMaster->lineup_id)) {
    ModalManager::OpenItemDetailByLineup(lineupMaster, false);
    return;
  }
  if (lineupMaster->IsCollectionReward()) {
    ModalManager::OpenItemDetailByLineup(lineupMaster, UsesCollectionDialog(*lineupMaster));
    return;
  }
  // Guards the read of the first reward below; a lineup without items opens nothing.
  if (lineupMaster->reward_item.empty()) return;
  const int itemId = lineupMaster->reward_item[0]->item_id;
  if (lineupMaster->IsCardPartsReward()) {
    ModalManager::OpenCardPartsDetail(Data::CardDataManager::GetCardFragmentByItemId(itemId),
                                      nullptr, true);
    return;
  }
  // An item id that yields no item data opens nothing.
  if (const auto itemData = Data::ItemDataManager::Get(itemId))
    ModalManager::OpenItemDetail(itemData);
}

// Runs as a coroutine, and the callback may be empty. With the store already set up, it reports
// false and ends without a dialog.
engine::Step OpenGoogleAcountCheck(Action<bool> onGoSetting) {
  if (Util::Purchasing::PurchaseManager::IsInitialized()) {
    if (onGoSetting) onGoSetting(false);
    co_return;
  }
  using Localize::LocalizeManager;
  // Shared by both button actions and this coroutine, so it lives as long as any of them. It stays
  // 0 when the dialog goes away without either button, which then counts as not choosing the
  // settings.
  const auto answer = MakeShared<int>(0);
  constexpr int kCancelled = 1, kToSettings = 2;
  const Ref<TAVRO::Modal::ModalCommon> dialog = TAVRO::Modal::ModalManager::Open2Button(
      TAVRO::Modal::Size::M, LocalizeManager::Get("SHOP_GOOGLEACOUNT_CHECK_TITLE"),
      LocalizeManager::Get("SHOP_GOOGLEACOUNT_CHECK_SENTENCE"),
      LocalizeManager::Get("SHOP_GOOGLEACOUNT_BUTTON_CANCEL"),
      {kNoOwner, [answer] { *answer = kCancelled; }},
      LocalizeManager::Get("SHOP_GOOGLEACOUNT_BUTTON_OK"),
      {kNoOwner, [answer] { *answer = kToSettings; }});
  // The reference turns false once the dialog is destroyed, so this waits for the dialog to be
  // gone and not merely for a button press.
  co_await engine::While([dialog] { return static_cast<bool>(dialog); });
  // The device's own settings are the store's to open; a desktop has none, so the pause that
  // lets them come up is all that remains of that road here.
  constexpr float kSettingsSeconds = 1.0f;
  if (*answer == kToSettings) co_await engine::Seconds(kSettingsSeconds);
  // True here means that the dialog was shown, not that the player chose the settings: a cancel
  // reports true as well.
  if (onGoSetting) onGoSetting(true);
}

}  // namespace TAVRO::Shop::Utility
