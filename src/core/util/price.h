#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OrbisUtil {

/// An amount of money, kept exact: a whole number of units at a number of decimals, so that 999
/// at 2 decimals is 9.99. No amount of money passes through floating point.
class Price {
 public:
  /// The most decimals an amount holds; a quotient is rounded half away from zero there.
  static constexpr int kMostDecimals = 8;

  constexpr Price() = default;
  /// Throws std::invalid_argument for decimals outside 0 to kMostDecimals.
  Price(int64_t units, int decimals);
  /// Digits with at most one decimal point and an optional leading "-", as "1200" or "9.99";
  /// nothing for any other text.
  static std::optional<Price> Parse(std::string_view text);

  int64_t units() const { return units_; }
  int decimals() const { return decimals_; }
  /// The whole part, cut toward zero.
  int64_t whole() const;

  /// This × `numerator` ÷ `denominator`, with as many more decimals as the exact result needs.
  /// Throws std::invalid_argument for a denominator of 0, std::overflow_error past 64 bits.
  Price Scaled(int64_t numerator, int64_t denominator) const;
  /// To a whole amount, toward minus infinity.
  Price Floor() const;
  /// To `decimals` places, half away from zero.
  Price Rounded(int decimals) const;

  /// With "," between thousands and `decimals` places: the patterns "#,0" and "#,0.00".
  std::string ToGrouped(int decimals) const;
  /// Every decimal it holds, without grouping: "2.4975".
  std::string ToString() const;

  std::strong_ordering operator<=>(const Price& other) const;
  bool operator==(const Price& other) const { return *this <=> other == 0; }

 private:
  int64_t units_ = 0;
  int decimals_ = 0;
};

/// What a cost was before `percentOff` came off it: floor(cost × 100 ÷ (100 − percentOff)), in 64
/// bits. A discount of 100 or more leaves nothing to divide by and gives the cost itself.
int64_t CostBeforeDiscount(int64_t cost, int percentOff);
/// The same for a store price: cut to a whole amount for a currency without minor units (`whole`,
/// as yen), exact otherwise.
Price PriceBeforeDiscount(const Price& price, int percentOff, bool whole);
/// The currency of a store's price text: the text without its digits, ASCII or full-width, commas
/// and periods. "¥1,200" gives "¥"; other characters, blanks too, stay.
std::string CurrencyOf(std::string_view priceText);

}  // namespace OrbisUtil
