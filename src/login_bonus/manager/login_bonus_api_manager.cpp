/*
 * Wraps the two login bonus requests as steps: build the request, show the loading overlay, wait
 * for the answer, hide the overlay, call back. The caller reads the outcome from the request it is
 * handed, as no result is checked here.
 */
#include "login_bonus/manager/login_bonus_api_manager.h"

#include "ui_common/loading/loading_manager.h"

namespace TAVRO::LoginBonus {
namespace {

using Common::Loading::LoadingManager;

void ShowLoading(bool visible) { LoadingManager::SetSimpleLoading(visible, false, true, false); }

}  // namespace

Step LoginBonusApiManager::InfoGetLogiBonusList(bool enable_loading,
                                                InfoGetLoginBonusListCallback callback,
                                                Network::QueueType queueType) {
  auto request = New<Network::Api::InfoGetLoginBonusList>();
  request->IsDisplayModalIfFailed = true;
  if (enable_loading) ShowLoading(true);
  co_await request->Send(queueType);
  // Hidden before the callback runs, so whatever that opens doesn't start under this overlay. It
  // has to mirror the condition above.
  if (enable_loading) ShowLoading(false);
  if (callback) callback(request);
}

Step LoginBonusApiManager::InfoReceiveLoginBonusList(int loginBonusId,
                                                     InfoReceiveLoginBonusListCallback callback) {
  auto request = New<Network::Api::InfoReceiveLoginBonusList>();
  request->post_data.login_bonus_id = loginBonusId;
  request->IsDisplayModalIfFailed = true;
  ShowLoading(true);
  co_await request->Send(false);
  ShowLoading(false);
  if (callback) callback(request);
}

}  // namespace TAVRO::LoginBonus
