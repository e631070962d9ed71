// The 32 layers of GameObjects, by number and by name. Cameras draw, and picking looks at, the
// layers of a mask.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/enum.h"

namespace engine {

/// Names for layers, written as an enumerator list: REGISTER(LayerNames, {"Collider = 13"}).
/// The engine names its own; a name may be registered again only with the same number.
struct LayerNames {
  EnumDeclaration declaration;
};

/// A set of layers. Layouts write one as names or numbers separated by blanks, as in
/// layers="UI Modal"; an unknown name fails the load rather than meaning layer 0.
struct LayerMask {
  static constexpr int kLayerCount = 32;

  /// -1 for a name that nobody registered.
  static int NameToLayer(std::string_view name);
  /// Empty for a layer that has no name.
  static std::string LayerToName(int layer);
  /// Throws for an unknown name: a misspelt one would silently match nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  /// A name, also written "@name", or a number from 0 to 31.
  static std::optional<int> ParseLayer(std::string_view text);
  static std::optional<LayerMask> Parse(std::string_view text);

  static bool Contains(int mask, int layer) {
    return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
  }
  bool Contains(int layer) const { return Contains(value, layer); }

  int value = 0;
};

}  // namespace engine
