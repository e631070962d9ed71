#pragma once

#include <optional>
#include <stdexcept>

#include "core/prelude.h"

namespace OrbisUtil {

/// A display name for an enumerator. An enumeration that has some declares, beside itself,
/// `std::optional<AliasNameAttribute> AliasOf(Enum)`.
struct AliasNameAttribute {
  std::string AliasName;
};

}  // namespace OrbisUtil

class EnumExtension {
 public:
  template <class T, class Predicate, class Exception>
  static T ThrowIf(T value, Predicate predicate, const Exception& exception) {
    if (predicate(value)) throw exception;
    return value;
  }

  template <class Enum>
  static std::string ToAliasName(Enum value) {
    std::optional<OrbisUtil::AliasNameAttribute> alias;
    if constexpr (requires { AliasOf(value); }) alias = AliasOf(value);
    if (!alias) throw std::invalid_argument("AliasNameAttribtue属性が設定されていません");
    return alias->AliasName;
  }
};
