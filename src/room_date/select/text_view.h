#pragma once

#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::RoomDate::Select::Text {

class RoomDateSelectTextButton;

/// Where a text block's buttons are made: copies of the two templates, under their parent.
class RoomDateSelectTextView : public UIBase {
 public:
  /// Destroys the buttons shown and forgets them.
  void Clear();

  Ref<RoomDateSelectTextButton> goSelectObj;
  /// The button of a choice with a price.
  Ref<RoomDateSelectTextButton> goSelectCostObj;
  std::vector<Ref<RoomDateSelectTextButton>> buttons;
  FIELDS(RoomDateSelectTextView, goSelectObj, goSelectCostObj)
};

}  // namespace TAVRO::RoomDate::Select::Text
