#pragma once

#include <string>
#include <string_view>

namespace Crypt {

class MD5 {
 public:
  /// The digest of a UTF-8 text or a byte block, as 32 lower-case hexadecimal digits.
  static std::string Hash(std::string_view data);
};

}  // namespace Crypt
