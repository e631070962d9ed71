/*
 * Converts a digest between two 64-bit halves and its text, the high half first.
 */
#include "engine/bundle/hash128.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

constexpr size_t kHalfDigits = 16;

std::optional<uint64_t> ParseHalf(std::string_view digits) {
  uint64_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // from_chars stops at the first character that is no digit, so the end must be checked too.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view digits) {
  if (digits.size() != 2 * kHalfDigits || digits.find_first_of("+-") != digits.npos) return {};
  const std::optional<uint64_t> high = ParseHalf(digits.substr(0, kHalfDigits));
  const std::optional<uint64_t> low = ParseHalf(digits.substr(kHalfDigits));
  if (!high || !low) return std::nullopt;
  return Hash128{*high, *low};
}

// Padding keeps both halves at 16 digits, so 1 and 2 give fifteen zeros, "1", fifteen zeros, "2",
// which Parse reads back.
std::string Hash128::ToString() const { return fmt::format("{:016x}{:016x}", high, low); }

}  // namespace engine
