// Patterns that are only known at run time, such as localised texts. Literal patterns use fmt.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/date_time.h"

namespace engine {

/// One value of a Format call. Enumerations appear by name.
class FormatArgument {
 public:
  template <class T>
  FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value_ = std::string(value ? "True" : "False");
    } else if constexpr (std::is_same_v<T, char>) {
      value_ = std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
      value_ = static_cast<int64_t>(value);
    } else if constexpr (std::is_enum_v<T>) {
      value_ = EnumToString(DescribeEnum(value), static_cast<int>(value));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      value_ = std::string(value);
    } else {
      value_ = value;
    }
  }

  std::string ToString(std::string_view specifier) const;

 private:
  std::variant<std::string, int64_t, float, double, DateTime> value_;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{index}", "{index:specifier}" and "{index,width}"; "{{" and "}}" are braces.
/// Numbers take D2, F1, N0, X2 and pictures such as "000", "#,0" and "0.##"; dates take the
/// patterns of DateTime::ToString. A placeholder that cannot be filled stays as it is, so that a
/// slip in a translation cannot end a screen.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine
