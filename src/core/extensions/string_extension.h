#pragma once

#include "core/prelude.h"

class StringExtension {
 public:
  /// Reads a server date, "2024-03-01 12:00:00 +09:00", as universal time. On failure `ret` is the
  /// earliest date-time.
  static bool TryDateTime(std::string_view str, DateTime& ret);
  /// An unreadable or empty text reads as the device's current time.
  static DateTime ToDateTime(std::string_view str);

  /// Six hexadecimal digits at `offset`; throws when fewer follow.
  static Color ParseColor24(std::string_view text, int offset);
  static Color ParseColor(std::string_view text, int offset) { return ParseColor24(text, offset); }
  /// Anything that is no digit counts as 15.
  static int HexToDecimal(char ch);

  /// Empty when there is no such piece.
  static std::string GetSplitString(std::string_view str, char separator, int index);
};
