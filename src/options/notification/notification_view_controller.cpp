/*
 * Shows the saved notification choices on four switches and stores them when OK is pressed. Init
 * copies the save data to the rows; `_Decide` copies the rows back, saves, sends the news choice
 * to the server if it changed, and then asks to return. Leaving by another way never runs
 * `_Decide`, so the save data keeps the earlier choices.
 */
#include "options/notification/notification_view_controller.h"

#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"
#include "net/api/user.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Option::Notification {
namespace {

using Localize::LocalizeManager;
using UserData = Data::UserData;

}  // namespace

COMPONENT(Option::Notification::NotificationViewController)

void NotificationViewController::Init(OptionRoot& root) {
  ViewBase::Init(root);
  const UserData& settings = Data::SaveData::Instance().userData;
  if (itemNews) {
    itemNews->Init("OPTION_NOTIF_NEWS_TITLE", "OPTION_NOTIF_NEWS_DETAIL",
                   settings.IsNotificationNews());
  }
  if (itemAp) {
    itemAp->Init("OPTION_NOTIF_AP_TITLE", "OPTION_NOTIF_AP_DETAIL",
                 settings.IsNotificationApRecv());
  }
  if (itemJob) {
    itemJob->Init("OPTION_NOTIF_JOB_TITLE", "OPTION_NOTIF_JOB_DETAIL",
                  settings.IsNotificationJobFinished());
  }
  if (itemPhone) {
    itemPhone->Init("OPTION_NOTIF_PHONE_TITLE", "OPTION_NOTIF_PHONE_DETAIL",
                    settings.IsNotificationPhoneChat());
  }
  // Used without a null test: unlike the rows, this button must be present in the layout.
  buttonOk->seId = Util::Sound::SeId::DecideSmall;
  buttonOk->Init(LocalizeManager::Get("OPTION_NOTIF_BUTTON"),
                 {this, &NotificationViewController::Decide});
}

// The choices are kept on the device whatever the server answers; the view closes either way.
Step NotificationViewController::_Decide() {
  const Ref<NotificationViewController> self = this;
  Data::SaveData& save = Data::SaveData::Instance();
  UserData& settings = save.userData;
  bool newsChanged = false;
  if (itemNews) {
    // Compared before the setter below overwrites the old value; afterwards the two would be equal
    // and the change would go unnoticed.
    newsChanged = itemNews->IsOn() != settings.IsNotificationNews();
    settings.SetIsNotificationNews(itemNews->IsOn());
  }
  // A row the layout lacks leaves its stored choice as it was.
  if (itemAp) settings.SetIsNotificationApRecv(itemAp->IsOn());
  if (itemJob) settings.SetIsNotificationJobFinished(itemJob->IsOn());
  if (itemPhone) settings.SetIsNotificationPhoneChat(itemPhone->IsOn());
  // Saved before the request, so the wait for the server cannot delay or lose the choices.
  save.Save();
  if (newsChanged) {
    Common::Loading::LoadingManager::SetSimpleLoading(true, false, true, false);
    const auto request = New<Network::Api::UserSetConfig>();
    // The server takes the switch as a number: 1 for on, 0 for off.
    request->post_data.config.push_back(
        {ToInt(Network::ConfigTypeId::PushFlag), settings.IsNotificationNews() ? 1 : 0});
    co_await request->Send(false);
    Common::Loading::LoadingManager::SetSimpleLoading(false);
  }
  // The view may have gone during the request, so it is tested before its OnReturn is read.
  if (self && OnReturn) OnReturn();
}

}  // namespace TAVRO::Option::Notification
