/*
 * Runs one gift request at a time as a coroutine on the scene manager. Both public sends stop the
 * running step and start the same procedure, which filters the ids, sends them and shows a toast
 * on success. A step that is stopped does not reach its callback, so a replaced send never reports
 * back.
 */
#include "chat_phone/friends/friend_send_ap_controller.h"

#include <algorithm>

#include "chat_phone/friends/friend_api_manager.h"
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Friend {

void FriendSendApController::SendAp(int userId, Action<> onFinish) {
  Dispose();
  co = OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      SendApProc({userId}, false, std::move(onFinish)));
}

void FriendSendApController::SendGroupAp(std::vector<int> userIds, Action<> onFinish) {
  Dispose();
  co = OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      SendApProc(std::move(userIds), true, std::move(onFinish)));
}

void FriendSendApController::Dispose() { std::exchange(co, nullptr).Stop(); }

Step FriendSendApController::SendApProc(std::vector<int> userIds, bool bAll, Action<> onFinish) {
  // From {0, 12, -3} only 12 is sent. If nothing remains, the request is skipped but onFinish
  // still runs.
  std::erase_if(userIds, [](int id) { return id <= 0; });
  // The toast tells of a gift the server took; a refused one is told by nothing.
  if (!userIds.empty() &&
      co_await FriendApiManager::UserSendFriendAp(std::move(userIds), nullptr)) {
    Common::ToastCommonManager::SetToastCommon(Localize::LocalizeManager::Get(
        bAll ? "FRIEND_LIST_SEND_AP_COMPLETE" : "FRIEND_LIST_SEND_AP"));
  }
  if (onFinish) onFinish();
}

}  // namespace TAVRO::Friend
