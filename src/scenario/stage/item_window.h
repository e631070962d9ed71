#pragma once

#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/raw_image.h"
#include "scenario/stage/window_still.h"

namespace TAVRO::Adv {

/// A picture in a frame over the story, at the left, the centre or the right. The frame moves to
/// the anchor of its place and opens and closes by its own clips.
class ItemWindow : public UIBase {
 public:
  /// Shows the server picture `image`; the call returns at once and the window opens by itself
  /// (`IsOn`). A picture that cannot be loaded leaves the frame open without its picture.
  void On(std::string image, WindowStillPos pos);
  void Off();
  void SetPos(WindowStillPos pos);
  bool IsOn() const { return bOn; }
  const std::string& ImageName() const { return imageName; }
  WindowStillPos Pos() const { return pos; }

 protected:
  void Awake() override;

 private:
  Step _On(std::string image);
  Step _Off();
  Ref<Transform> Anchor(WindowStillPos pos) const;

  Ref<Transform> transItem;
  Ref<RawImage> imageIcon;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Transform> transCenter;
  OptionalRef<Transform> transLeft;
  OptionalRef<Transform> transRight;
  /// What the template's picture element shows before any picture is loaded.
  Ref<Texture> textureDefault;
  std::string imageName;
  WindowStillPos pos = WindowStillPos::Center;
  bool bOn = false;
  FIELDS(ItemWindow, transItem, imageIcon, animInOut, transCenter, transLeft, transRight)
};

}  // namespace TAVRO::Adv
