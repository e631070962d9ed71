#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneQuest::Coma {

/// The card a panel's battle drops, with its speech bubble. The quest map keeps it hidden.
class CardInfoButtonUI : public UIBase {
 private:
  OptionalRef<Animation> animationMessageWindow;
  OptionalRef<Button> buttonCardInfo;
  OptionalRef<RawImage> imageCardIcon;
  OptionalRef<RawImage> imageFrame;
  FIELDS(CardInfoButtonUI, animationMessageWindow, buttonCardInfo, imageCardIcon, imageFrame)
};

}  // namespace TAVRO::SceneQuest::Coma
