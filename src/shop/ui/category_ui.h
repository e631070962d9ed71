#pragma once

#include <string>

#include "core/ui/ui_base.h"

namespace TAVRO::Shop::UI {

/// The title over one group of product cards.
class CategoryUI : public UIBase {
 public:
  void Init(std::string title);
  /// Where the heading lies, for lists that scroll to a group.
  Ref<Transform> GetRect() const { return transform(); }

 private:
  OptionalRef<Text> titleText;
  FIELDS(CategoryUI, titleText)
};

}  // namespace TAVRO::Shop::UI
