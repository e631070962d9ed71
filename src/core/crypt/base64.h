#pragma once

#include <string>
#include <string_view>

namespace Crypt {

/// Standard Base64 with '=' padding.
std::string Base64Encode(std::string_view bytes);
/// Padding may be left out; an empty text for one that does not decode.
std::string Base64Decode(std::string text);

}  // namespace Crypt
