#pragma once

#include "core/ui/text/text_button.h"
#include "options/notification/notification_item.h"
#include "options/root/view_base.h"

namespace TAVRO::Option::Notification {

/// Which notifications the player wants: news, AP recovered, a part-time job finished, phone and
/// chat. Only the news choice leaves the device, as a player setting the server keeps.
class NotificationViewController : public ViewBase {
 public:
  std::string ViewTitleLocalizeLabel() const override { return "OPTION_NOTIFICATION_TITLE"; }
  void Init(OptionRoot& root) override;
  void Decide() { StartCoroutine(_Decide()); }

 private:
  Step _Decide();

  OptionalRef<NotificationItem> itemNews;
  OptionalRef<NotificationItem> itemAp;
  OptionalRef<NotificationItem> itemJob;
  OptionalRef<NotificationItem> itemPhone;
  Ref<::UI::TextButton> buttonOk;
  FIELDS(NotificationViewController, itemNews, itemAp, itemJob, itemPhone, buttonOk)
};

}  // namespace TAVRO::Option::Notification
