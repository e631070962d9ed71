#pragma once

#include <string_view>

#include "engine/ui/graphics/image.h"

namespace TAVRO::Adv::Direction {

/// The story's full-screen overlay, which the fades, blinds, flashes and the colour overlay share:
/// whichever effect sets it last is seen.
class ScreenFilter : public Image {
 public:
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  /// The plain look, without the material that an effect before left on it.
  void SetDefaultMaterial() { material = nullptr; }
  /// Sets a number of the material it draws with; nothing on the plain look.
  void SetFloat(std::string_view nameId, float value) {
    if (material) material->SetFloat(nameId, value);
  }

  FIELDS(ScreenFilter)
};

}  // namespace TAVRO::Adv::Direction
