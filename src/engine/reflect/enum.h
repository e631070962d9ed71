// Enumerations that know their names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The text of an enumerator list, as written. Values are integers or earlier names.
struct EnumDeclaration {
  const char* text;
};

struct Enumerator {
  std::string name;
  int value;
};

const std::vector<Enumerator>& Enumerators(EnumDeclaration declaration);
/// The first name with that value, or the number when there is none.
std::string EnumToString(EnumDeclaration declaration, int value);
std::optional<int> EnumFromString(EnumDeclaration declaration, std::string_view name);

template <class Enum>
concept NamedEnum = requires(Enum value) { DescribeEnum(value); };

template <NamedEnum Enum>
std::string EnumName(Enum value) {
  return EnumToString(DescribeEnum(value), static_cast<int>(value));
}

/// Takes a name, in its exact case, or a number.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumFromString(DescribeEnum(Enum{}), name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// In declared order.
template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const Enumerator& enumerator : Enumerators(DescribeEnum(Enum{}))) {
    values.push_back(static_cast<Enum>(enumerator.value));
  }
  return values;
}

/// Whether a number, such as one from the server, is one of the enumerators.
template <NamedEnum Enum>
bool IsDefined(int value) {
  return EnumName(static_cast<Enum>(value)) != std::to_string(value);
}

template <class Enum>
  requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
  return static_cast<int>(value);
}

}  // namespace engine

/// `ENUM(Size, S, M, L = 5)` declares `enum class Size : int` at namespace scope.
#define ENUM(Name, ...)                  \
  enum class Name : int { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr ::engine::EnumDeclaration DescribeEnum(Name) { return {#__VA_ARGS__}; }

/// ENUM inside a class.
#define NESTED_ENUM(Name, ...)                                                     \
  enum class Name : int { __VA_ARGS__ };                                           \
  [[maybe_unused]] friend constexpr ::engine::EnumDeclaration DescribeEnum(Name) { \
    return {#__VA_ARGS__};                                                         \
  }
