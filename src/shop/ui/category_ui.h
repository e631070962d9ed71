#pragma once

#include <string>

#include "core/ui/ui_base.h"

namespace TAVRO::Shop::UI {

/// The title over one group of product cards.
class CategoryUI : public UIBase {
 public:
  void Init(std::string title);

 private:
  OptionalRef<Text> textTitle;
  FIELDS(CategoryUI, textTitle)
};

}  // namespace TAVRO::Shop::UI
