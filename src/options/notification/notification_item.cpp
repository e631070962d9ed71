/*
 * Fills one notification row with localized texts and sets its switch.
 */
#include "options/notification/notification_item.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Option::Notification {

COMPONENT(Option::Notification::NotificationItem)

void NotificationItem::Init(std::string_view titleLocalizeLabel,
                            std::string_view guideLocalizeLabel, bool bOn) {
  using Localize::LocalizeManager;
  SetText(textTitle, LocalizeManager::Get(std::string(titleLocalizeLabel)));
  SetText(textGuide, LocalizeManager::Get(std::string(guideLocalizeLabel)));
  // The view runs Init each time it is pushed, so a switch changed without pressing OK returns to
  // the saved choice.
  if (toggle) toggle->SetIsOnWithoutNotify(bOn);
  SetText(textOn, LocalizeManager::Get("OPTION_NOTIF_ON"));
  SetText(textOff, LocalizeManager::Get("OPTION_NOTIF_OFF"));
}

}  // namespace TAVRO::Option::Notification
