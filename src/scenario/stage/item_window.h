#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/raw_image.h"

namespace TAVRO::Adv {

ENUM(WindowStillSize, Small = 0, Big = 1)
ENUM(WindowStillDepth, Front = 0, Back = 1)
ENUM(WindowStillPos, Center = 0, Left = 1, Right = 2, Invalid = 3)

/// A picture in a frame over the story, at the left, the centre or the right.
class ItemWindow : public UIBase {
 public:
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float SideOffset = 560;

  /// Shows the server picture `image`; without it the frame opens empty.
  Step On(std::string image, WindowStillPos pos);
  Step Off();
  bool IsOn() const { return bOn; }
  const std::string& ImageName() const { return imageName; }
  WindowStillPos Pos() const { return pos; }

 private:
  Ref<RawImage> imageIcon;
  std::string imageName;
  WindowStillPos pos = WindowStillPos::Center;
  bool bOn = false;
  FIELDS(ItemWindow, imageIcon)
};

}  // namespace TAVRO::Adv
