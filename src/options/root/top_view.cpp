/*
 * Fills the settings menu by walking a fixed table of button kinds and text keys, giving each
 * button found in the layout its label and a click that reports its kind.
 */
#include "options/root/top_view.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Option {

COMPONENT(TopView)

const std::map<TopView::ButtonKind, std::string_view>& TopView::buttonLocalizeLabels() {
  static const std::map<ButtonKind, std::string_view> labels = {
      {ButtonKind::Notification, "OPTION_NOTIFICATION_TITLE"},
      {ButtonKind::System, "OPTION_SYSTEM_TITLE"},
      {ButtonKind::UserProfile, "OPTION_PROFILE_TITLE"},
      {ButtonKind::Download, "OPTION_DOWNLOAD_TITLE"},
      {ButtonKind::Help, "OPTION_HELP_TITLE"},
      {ButtonKind::ContactUs, "OPTION_CONTACTS_TITLE"},
      {ButtonKind::Inherit, "OPTION_INHERIT_TITLE"},
      {ButtonKind::ClearCache, "OPTION_CACHECLEAR_TITLE"},
      {ButtonKind::ReturnTop, "OPTION_RETURNTOP_TITLE"},
      {ButtonKind::Other, "OPTION_OTHER_TITLE"},
  };
  return labels;
}

void TopView::SetButtons(Action<ButtonKind> onClick) {
  for (const auto& [kind, label] : buttonLocalizeLabels()) {
    // The enum's number is the position in the layout's list: ClearCache is 7, so it needs
    // buttons[7]. A list of seven entries ends at 6, and the kind is skipped, as it is for an
    // empty entry.
    const int index = ToInt(kind);
    if (index >= std::ssize(buttons) || !buttons[index]) continue;
    buttons[index]->Init(Localize::LocalizeManager::Get(std::string(label)),
                         {this, [onClick, kind] { onClick(kind); }});
  }
}

}  // namespace TAVRO::Option
