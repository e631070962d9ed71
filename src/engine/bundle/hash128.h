#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit digest, written as 32 hexadecimal digits. All zeros stands for none.
struct Hash128 {
  uint64_t high = 0;
  uint64_t low = 0;

  // Takes digits in either case; nothing for any other text.
  static std::optional<Hash128> Parse(std::string_view digits);
  // Lower-case digits.
  std::string ToString() const;
  bool isValid() const { return high != 0 || low != 0; }
  bool operator==(const Hash128&) const = default;
};

}  // namespace engine
