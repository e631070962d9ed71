// How script arguments read as numbers and flags.
#pragma once

#include <optional>
#include <string_view>

namespace TAVRO::Adv {

/// A 32-bit integer with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text);
/// "." is the decimal point.
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any case, with blanks around it.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace TAVRO::Adv
