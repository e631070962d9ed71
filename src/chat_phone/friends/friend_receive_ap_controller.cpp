#include "chat_phone/friends/friend_receive_ap_controller.h"

#include "chat_phone/friends/friend_api_manager.h"
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Friend {

void FriendReceiveApController::ReceiveAp(bool autoSend, Action<> onFinish) {
  Dispose();
  co = OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      ReceiveApProcess(autoSend, std::move(onFinish)));
}

void FriendReceiveApController::Dispose() { std::exchange(co, nullptr).Stop(); }

Step FriendReceiveApController::ReceiveApProcess(bool autoSend, Action<> onFinish) {
  // The toast tells of gifts the server gave; a refused claim is told by nothing, not as received.
  if (co_await FriendApiManager::UserGetFriendAp(autoSend, nullptr)) {
    Common::ToastCommonManager::SetToastCommon(
        Localize::LocalizeManager::Get("FRIEND_LIST_GET_AP_COMPLETE"));
  }
  if (onFinish) onFinish();
}

}  // namespace TAVRO::Friend
