#pragma once

#include "core/ui/ui_base.h"
#include "scenario/select/text/button.h"

namespace TAVRO::Adv::Select::Text {

/// Where a choice's buttons are made: copies of the two templates, beside them under one parent.
class View : public UIBase {
 public:
  Ref<Button> goSelectObj;
  /// The button of an answer with a price.
  Ref<Button> goSelectCostObj;
  /// The text of an answer chosen before.
  Color colorSelected = Color::FromBytes(66, 36, 87, 120);
  FIELDS(View, goSelectObj, goSelectCostObj, colorSelected)
};

}  // namespace TAVRO::Adv::Select::Text
