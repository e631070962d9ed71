/*
 * Turns the text of an enumerator list into names and values and converts between the two.
 * Enumerators caches the parsed list, which both conversions search, and ValueOfName serves
 * parsing and lookup alike, so either accepts a name or a number.
 */
#include "engine/reflect/enum.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "engine/base/strings.h"

namespace engine {
namespace {

std::optional<int> ValueOfName(const std::vector<Enumerator>& enumerators, std::string_view name) {
  for (const Enumerator& enumerator : enumerators) {
    if (enumerator.name == name) return enumerator.value;
  }
  return ParseInt(name);
}

std::vector<Enumerator> ParseEnumerators(std::string_view text) {
  std::vector<Enumerator> enumerators;
  for (const std::string& item : Split(Replace(text, " ", ""), ',')) {
    // A trailing comma leaves an empty item.
    if (item.empty()) continue;
    const std::vector<std::string> sides = Split(item, '=');
    // "S, M, L = 5, XL = L" gives 0, 1, 5 and 5; a name must precede its use as a value.
    const std::optional<int> value = sides.size() > 1      ? ValueOfName(enumerators, sides[1])
                                     : enumerators.empty() ? 0
                                                           : enumerators.back().value + 1;
    if (!value) throw std::logic_error(fmt::format("ENUM needs a plain decimal value in {}", item));
    enumerators.push_back({sides[0], *value});
  }
  return enumerators;
}

}  // namespace

const std::vector<Enumerator>& Enumerators(EnumDeclaration declaration) {
  static std::mutex mutex;
  // Keyed by the pointer, not the characters, so the text must outlive the map. Later insertions
  // do not move map entries, so returned references stay valid after the lock is released.
  static std::map<const char*, std::vector<Enumerator>> parsed;
  const std::lock_guard lock(mutex);
  std::vector<Enumerator>& enumerators = parsed[declaration.text];
  if (enumerators.empty()) enumerators = ParseEnumerators(declaration.text);
  return enumerators;
}

std::string EnumToString(EnumDeclaration declaration, int value) {
  for (const Enumerator& enumerator : Enumerators(declaration)) {
    if (enumerator.value == value) return enumerator.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumFromString(EnumDeclaration declaration, std::string_view name) {
  return ValueOfName(Enumerators(declaration), name);
}

}  // namespace engine
