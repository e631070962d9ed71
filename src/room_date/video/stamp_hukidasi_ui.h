#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::RoomDate {

/// A speech bubble that shows a stamp for a moment, on a tile or by the player's widget. The stamp
/// is the built-in picture of its name: our pictures carry no name to search a list by.
class RoomDateVideoStampHukidasiUI : public UIBase {
 public:
  Step Open(std::string stampName);

 private:
  OptionalRef<Animation> anim;
  OptionalRef<RawImage> stampIcon;
  FIELDS(RoomDateVideoStampHukidasiUI, anim, stampIcon)
};

}  // namespace TAVRO::RoomDate
