#pragma once

#include <map>
#include <vector>

#include "core/ui/text/text_button.h"
#include "options/root/view_base.h"

namespace TAVRO::Option {

/// The settings' first view: a menu of buttons that lead to the other views, to dialogs and to a
/// restart. A kind without a button in the layout is simply not offered.
class TopView : public ViewBase {
 public:
  NESTED_ENUM(ButtonKind, Notification = 0, System = 1, UserProfile = 2, Download = 3, Help = 4,
              ContactUs = 5, Inherit = 6, ClearCache = 7, ReturnTop = 8, Other = 9)

  std::string ViewTitleLocalizeLabel() const override { return "OPTION_TOP_TITLE"; }
  /// Labels every button and makes it report its kind.
  void SetButtons(Action<ButtonKind> onClick);

 private:
  static const std::map<ButtonKind, std::string_view>& buttonLocalizeLabels();

  std::vector<OptionalRef<::UI::TextButton>> buttons;  // Indexed by ButtonKind; `-` for none.
  FIELDS(TopView, buttons)
};

}  // namespace TAVRO::Option
