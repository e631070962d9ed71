#include "shop/utility/shop_utility.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "content/localize/localize_manager.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "platform/purchasing/purchase_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Shop::Utility {

using Network::ItemType;
using Network::ResponseCache;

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

std::optional<bool> IsPaidCurrency(const Network::Response::MasterItem::List& master) {
  const auto& tables = ResponseCache::Tables();
  const auto* rows = master.item_type == ToInt(ItemType::NoctaCard) ? &tables.master_debit_card.list
                     : master.item_type == ToInt(ItemType::Virtual) ? &tables.master_coin.list
                                                                    : nullptr;
  if (!rows) return std::nullopt;
  for (const auto& row : *rows)
    if (row && row->item_id == master.item_id) return row->is_paid == 1;
  return std::nullopt;
}

std::string PaidTag(const Network::Response::MasterItem::List& master) {
  if (!IsJpyModeSwitch()) return "";
  const auto paid = IsPaidCurrency(master);
  if (!paid) return "";
  return Localize::LocalizeManager::Get(*paid ? "SHOP_PRODUCT_REWARD_PAID"
                                              : "SHOP_PRODUCT_REWARD_NO_PAID");
}

bool IsJpyProduct(const std::string& isoCurrencyCode) {
  std::string lower = isoCurrencyCode;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return !lower.empty() && lower == "jpy";
}

std::string FormatStorePrice(const OrbisUtil::Price& price, bool isJpy) {
  constexpr int kCentDecimals = 2;
  return price.ToGrouped(isJpy ? 0 : kCentDecimals);
}

CurrencyUnitAndPrice GetCurrencyUnitAndPrice(const std::string& productId, int percentOffValue) {
  if (productId.empty()) return {};
  const auto product = Util::Purchasing::PurchaseManager::GetProduct(productId);
  if (!product) return {};
  const auto& metadata = product->metadata;
  const bool isJpy = IsJpyProduct(metadata.isoCurrencyCode);
  const OrbisUtil::Price origin =
      OrbisUtil::PriceBeforeDiscount(metadata.localizedPrice, percentOffValue, isJpy);
  return {.currencyStr = OrbisUtil::CurrencyOf(metadata.localizedPriceString),
          .priceStr = FormatStorePrice(metadata.localizedPrice, isJpy),
          .originPriceStr = FormatStorePrice(origin, isJpy)};
}

void GetCostByBestValue(int costCount, int bestValue, int& originCostCount) {
  constexpr int64_t kLargest = std::numeric_limits<int>::max();
  originCostCount =
      static_cast<int>(std::min(OrbisUtil::CostBeforeDiscount(costCount, bestValue), kLargest));
}

engine::Step OpenGoogleAcountCheck(Action<bool> onGoSetting) {
  if (Util::Purchasing::PurchaseManager::IsInitialized()) {
    if (onGoSetting) onGoSetting(false);
    co_return;
  }
  using Localize::LocalizeManager;
  const auto answer = MakeShared<int>(0);
  constexpr int kCancelled = 1, kToSettings = 2;
  const Ref<TAVRO::Modal::ModalCommon> dialog = TAVRO::Modal::ModalManager::Open2Button(
      TAVRO::Modal::Size::M, LocalizeManager::Get("SHOP_GOOGLEACOUNT_CHECK_TITLE"),
      LocalizeManager::Get("SHOP_GOOGLEACOUNT_CHECK_SENTENCE"),
      LocalizeManager::Get("SHOP_GOOGLEACOUNT_BUTTON_CANCEL"),
      {kNoOwner, [answer] { *answer = kCancelled; }},
      LocalizeManager::Get("SHOP_GOOGLEACOUNT_BUTTON_OK"),
      {kNoOwner, [answer] { *answer = kToSettings; }});
  co_await engine::While([dialog] { return static_cast<bool>(dialog); });
  // The device's own settings are the store's to open; a desktop has none, so the pause that
  // lets them come up is all that remains of that road here.
  constexpr float kSettingsSeconds = 1.0f;
  if (*answer == kToSettings) co_await engine::Seconds(kSettingsSeconds);
  if (onGoSetting) onGoSetting(true);
}

}  // namespace TAVRO::Shop::Utility
