// Immutable groups of two to five values. The standard tuple gives them their equality; this adds
// the text form and a hash that is the same in every run.
#pragma once

#include <cstdint>
#include <tuple>

#include "core/prelude.h"

namespace MathUtil {

template <class... Items>
requires(sizeof...(Items) >= 2 && sizeof...(Items) <= 5) class Tuple {
 public:
  explicit Tuple(Items... values) : items(std::move(values)...) {}

  const auto& Item1() const { return std::get<0>(items); }
  const auto& Item2() const { return std::get<1>(items); }
  const auto& Item3() const requires(sizeof...(Items) >= 3) { return std::get<2>(items); }
  const auto& Item4() const requires(sizeof...(Items) >= 4) { return std::get<3>(items); }
  const auto& Item5() const requires(sizeof...(Items) >= 5) { return std::get<4>(items); }

  bool operator==(const Tuple&) const = default;

  int GetHashCode() const {
    uint32_t hash = 17;
    std::apply(
        [&](const Items&... item) {
          ((hash = hash * 23 + static_cast<uint32_t>(std::hash<Items>()(item))), ...);
        },
        items);
    return static_cast<int>(hash);
  }

  std::string ToString() const requires(sizeof...(Items) == 2) {
    return Format("Tuple({0},{1})", Item1(), Item2());
  }

  /// Calls `action` with the items in order; the five-item tuple has no such call.
  template <class Function>
  void Unpack(Function action) const requires(sizeof...(Items) <= 4) {
    std::apply(action, items);
  }

 private:
  template <class... Targets>
  friend void Unpack(const Tuple<Targets...>& tuple, Targets&... targets);

  std::tuple<Items...> items;
};

template <class... Items>
Tuple<Items...> Create(Items... items) {
  return Tuple<Items...>(std::move(items)...);
}

template <class... Items>
void Unpack(const Tuple<Items...>& tuple, Items&... targets) {
  std::apply([&](const Items&... item) { ((targets = item), ...); }, tuple.items);
}

}  // namespace MathUtil
