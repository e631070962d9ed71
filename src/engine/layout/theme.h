#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/layout/markup.h"

namespace engine {

/// The named values and styles of assets/theme/*.xml.
class Theme {
 public:
  /// Takes "rose" or "rose/0.5"; throws for an unknown name.
  static Color GetColor(std::string_view name);

  /// Replaces each word "@name" or "@name/alpha" that the theme knows.
  static std::string Resolve(std::string_view text);
  /// Replaces the element's `style` attribute by what those styles hold. Its own attributes win
  /// over the styles', and a later style over an earlier one.
  static void ApplyStyles(Markup& element);
};

}  // namespace engine
