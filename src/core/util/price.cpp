/*
 * Works on money in integers alone: an amount is a count of units and a power of ten that scales
 * them. Products are formed in 128 bits, and Narrow brings results back to 64, throwing when they
 * do not fit. DivideRounded and DivideFloor settle which way a remainder goes, Scaled and Rounded
 * build on the first, and the text forms build on Rounded.
 */
#include "core/util/price.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/code_points.h"
#include "engine/base/strings.h"

namespace OrbisUtil {
namespace {

using Wide = __int128;

constexpr int64_t kPowersOfTen[] = {1,       10,        100,        1'000,      10'000,
                                    100'000, 1'000'000, 10'000'000, 100'000'000};
// Decimals index this table directly, so it needs an entry for each count from 0 to kMostDecimals.
static_assert(std::size(kPowersOfTen) == Price::kMostDecimals + 1);

int64_t Narrow(Wide value) {
  if (value > INT64_MAX || value < INT64_MIN) throw std::overflow_error("an amount past 64 bits");
  return static_cast<int64_t>(value);
}

/// `value` ÷ `divisor` (positive), half away from zero.
Wide DivideRounded(Wide value, Wide divisor) {
  // Integer division cuts toward zero, so half is added to the magnitude and the sign put back: 5
  // ÷ 10 gives 1 and -5 ÷ 10 gives -1.
  const Wide half = divisor / 2;
  return value >= 0 ? (value + half) / divisor : -((-value + half) / divisor);
}

/// `value` ÷ `divisor` (positive), toward minus infinity.
Wide DivideFloor(Wide value, Wide divisor) {
  const Wide quotient = value / divisor;
  // The cut quotient lies too high only for a negative inexact value: -7 ÷ 2 gives -3, and -6 > -7
  // makes it -4.
  return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

Price::Price(int64_t units, int decimals) : units_(units), decimals_(decimals) {
  if (decimals < 0 || decimals > kMostDecimals) {
    throw std::invalid_argument("an amount holds 0 to 8 decimals");
  }
}

std::optional<Price> Price::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == text.npos ? "" : text.substr(point + 1);
  const auto isDigits = [](std::string_view digits) {
    return digits.find_first_not_of("0123456789") == digits.npos;
  };
  // A digit is required on both sides of a point, so ".5" and "9." fail; a second point lands in
  // the fraction and fails as a non-digit.
  if (whole.empty() || !isDigits(whole) || !isDigits(fraction) ||
      (point != text.npos && fraction.empty()) || fraction.size() > kMostDecimals) {
    return std::nullopt;
  }
  Wide units = 0;
  for (const char digit : std::string(whole) + std::string(fraction)) {
    units = units * 10 + (digit - '0');
    // Checked after each digit, so even a very long text cannot overflow the 128-bit sum.
    if (units > INT64_MAX) return std::nullopt;
  }
  return Price(static_cast<int64_t>(negative ? -units : units), static_cast<int>(fraction.size()));
}

int64_t Price::whole() const { return units_ / kPowersOfTen[decimals_]; }

Price Price::Scaled(int64_t numerator, int64_t denominator) const {
  if (denominator == 0) throw std::invalid_argument("an amount divided by 0");
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const Wide product = static_cast<Wide>(units_) * numerator;
  // Takes the fewest decimals that divide evenly: 9.99 × 1 ÷ 4 tries 999, 9990, then 99900, giving
  // 24975 at 4 decimals.
  for (int decimals = decimals_; decimals < kMostDecimals; ++decimals) {
    const Wide shifted = product * kPowersOfTen[decimals - decimals_];
    if (shifted % denominator == 0) return Price(Narrow(shifted / denominator), decimals);
  }
  const Wide shifted = product * kPowersOfTen[kMostDecimals - decimals_];
  return Price(Narrow(DivideRounded(shifted, denominator)), kMostDecimals);
}

Price Price::Floor() const {
  return Price(Narrow(DivideFloor(units_, kPowersOfTen[decimals_])), 0);
}

Price Price::Rounded(int decimals) const {
  if (decimals >= decimals_) {
    return Price(Narrow(static_cast<Wide>(units_) * kPowersOfTen[decimals - decimals_]), decimals);
  }
  return Price(Narrow(DivideRounded(units_, kPowersOfTen[decimals_ - decimals])), decimals);
}

std::string Price::ToGrouped(int decimals) const {
  const Price rounded = Rounded(decimals);
  // Widened before negation, because the lowest 64-bit value has no positive counterpart in 64
  // bits.
  const Wide magnitude = rounded.units_ < 0 ? -static_cast<Wide>(rounded.units_) : rounded.units_;
  const auto whole = static_cast<uint64_t>(magnitude / kPowersOfTen[decimals]);
  std::string digits = std::to_string(whole);
  // Working from the right keeps the remaining positions valid: "1234567" becomes "1234,567", then
  // "1,234,567".
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<size_t>(at), ",");
  }
  if (decimals > 0) {
    digits +=
        fmt::format(".{:0{}}", static_cast<uint64_t>(magnitude % kPowersOfTen[decimals]), decimals);
  }
  // The sign comes from the rounded amount, so -0.004 at 2 places reads "0.00".
  return (rounded.units_ < 0 ? "-" : "") + digits;
}

std::string Price::ToString() const { return engine::Replace(ToGrouped(decimals_), ",", ""); }

std::strong_ordering Price::operator<=>(const Price& other) const {
  // Both sides are brought to the finer scale, so 1.5 and 1.50 compare equal though their texts
  // differ.
  const int decimals = std::max(decimals_, other.decimals_);
  return static_cast<Wide>(units_) * kPowersOfTen[decimals - decimals_] <=>
         static_cast<Wide>(other.units_) * kPowersOfTen[decimals - other.decimals_];
}

int64_t CostBeforeDiscount(int64_t cost, int percentOff) {
  if (percentOff >= 100) return cost;
  // A cost of 50 after 30 percent off gives 5000 ÷ 70, cut to 71.
  return Narrow(DivideFloor(static_cast<Wide>(cost) * 100, 100 - percentOff));
}

Price PriceBeforeDiscount(const Price& price, int percentOff, bool whole) {
  if (percentOff >= 100) return price;
  const Price before = price.Scaled(100, 100 - percentOff);
  return whole ? before.Floor() : before;
}

std::string CurrencyOf(std::string_view priceText) {
  static const engine::CodePointRegex kNumberMarks("[0-9０-９,.]");
  return kNumberMarks.Replace(priceText, "");
}

}  // namespace OrbisUtil
