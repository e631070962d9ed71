// How the VIP page writes the store price of a course.
#pragma once

#include <optional>
#include <string>

#include "core/util/price.h"
#include "net/enums/account.h"

namespace TAVRO::Shop::Vip {

struct VipPrice {
  /// The store's price text without its digits, commas and periods.
  std::string currency;
  OrbisUtil::Price price;
  bool isJpy = false;

  /// "#,0" in yen, every decimal it holds otherwise.
  std::string Number(const OrbisUtil::Price& amount) const;
  std::string Number() const { return Number(price); }
};

/// None when the store does not sell `productId`.
std::optional<VipPrice> VipPriceOf(const std::string& productId);

/// A number setting of the server; 0 when the server sent none.
int SettingValue(Network::ServerSettingType type);
/// The experience rate the pass gives: its setting is kept in hundredths.
float ExpBonus();

/// The player's VIP expiry in local time; none without one.
std::optional<DateTime> LocalVipExpiry();

/// "{0}", "{1}", "{2}" of `key` filled with the date's year, month and day.
std::string FormatDate(std::string_view key, const DateTime& date);

}  // namespace TAVRO::Shop::Vip
