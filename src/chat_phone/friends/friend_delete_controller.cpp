#include "chat_phone/friends/friend_delete_controller.h"

#include "chat_phone/friends/friend_api_manager.h"
#include "chat_phone/friends/modal/modal_friend_delete.h"
#include "core/scene/scene_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Friend {

void FriendDeleteController::Delete(int friendId, std::string modalPath, Action<bool> onFinish) {
  // The dialog of a deletion that is replaced goes with its step: left open, its OK would close it
  // as if the friend were deleted, with nothing sent.
  Dispose();
  co = OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      DeleteProc(friendId, std::move(modalPath), std::move(onFinish), modal));
}

void FriendDeleteController::Dispose() {
  std::exchange(co, nullptr).Stop();
  if (*modal) Destroy(*modal);
  *modal = nullptr;
}

Step FriendDeleteController::DeleteProc(int friendId, std::string modalPath, Action<bool> onFinish,
                                        Shared<Ref<GameObject>> modal) {
  const Ref<Modal::ModalFriendDelete> dialog =
      friendId > 0 ? TAVRO::Modal::ModalManager::OpenFeature<Modal::ModalFriendDelete>(modalPath)
                   : nullptr;
  if (!dialog) {
    if (onFinish) onFinish(false);
    co_return;
  }
  *modal = dialog->gameObject();
  const auto deleted = MakeShared<bool>(false);
  dialog->Init(friendId, {dialog, [deleted] { *deleted = true; }});
  while (*modal) co_await NextFrame();
  // A refused deletion leaves the friend, and the cache with the last deletion that went through.
  const bool gone = *deleted && co_await FriendApiManager::UserDeleteFriend(friendId, nullptr);
  if (onFinish) onFinish(gone);
}

}  // namespace TAVRO::Friend
