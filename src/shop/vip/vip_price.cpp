/*
 * Turns store products and server settings into the values the VIP page and dialogs print. Missing
 * data becomes an empty optional or 0, so callers choose what to show instead.
 */
#include "shop/vip/vip_price.h"

#include "content/localize/localize_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/service/user_manager.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/utility/shop_utility.h"

namespace TAVRO::Shop::Vip {

std::string VipPrice::Number(const OrbisUtil::Price& amount) const {
  // In yen 2000 becomes "2,000"; other currencies keep their decimals.
  return isJpy ? amount.ToGrouped(0) : amount.ToString();
}

std::optional<VipPrice> VipPriceOf(const std::string& productId) {
  if (productId.empty()) return std::nullopt;
  const auto product = Util::Purchasing::PurchaseManager::GetProduct(productId);
  if (!product) return std::nullopt;
  const auto& metadata = product->metadata;
  // The symbol comes from the store's price text, but the yen test uses the ISO code, since a
  // symbol alone can stand for several currencies.
  return VipPrice{.currency = OrbisUtil::CurrencyOf(metadata.localizedPriceString),
                  .price = metadata.localizedPrice,
                  .isJpy = Utility::IsJpyProduct(metadata.isoCurrencyCode)};
}

int SettingValue(Network::ServerSettingType type) {
  const auto row = Data::ServerSettingManager::Get(type);
  return row ? row->value : 0;
}

float ExpBonus() {
  constexpr float kHundredths = 100.0f;
  // A setting of 150 gives 1.5; a missing one gives 0.
  return static_cast<float>(SettingValue(Network::ServerSettingType::SubscriptionBonusExp)) /
         kHundredths;
}

std::optional<DateTime> LocalVipExpiry() {
  const auto expiry = Data::UserManager::TryGetVipExpiresDateTime();
  if (!expiry) return std::nullopt;
  // For display only; comparisons with the clock use the unconverted value.
  return expiry->ToLocalTime();
}

std::string FormatDate(std::string_view key, const DateTime& date) {
  return Format(Localize::LocalizeManager::Get(key), date.Year(), date.Month(), date.Day());
}

}  // namespace TAVRO::Shop::Vip
