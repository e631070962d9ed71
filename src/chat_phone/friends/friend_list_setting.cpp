/*
 * Keeps the state behind the friend tabs and passes friend records on to the phone header and the
 * remembered list tab. Both are optional: without a header callback or a living tab, an update
 * does nothing. Dispose empties the state but leaves it in place, so a later Set and a new header
 * callback bring it back into use.
 */
#include "chat_phone/friends/friend_list_setting.h"

#include <algorithm>

#include "chat_phone/friends/list/friend_list_view_controller.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"

namespace TAVRO::Phone::FriendList {

void FriendListSetting::UpdateHeaderFriendNum(const Network::Response::Friend* record) {
  const Action<int, int>& update = OnUpdateHeaderFriendNum();
  if (!update) return;
  // A null record counts as no friends, so the header drops to 0 instead of keeping its old
  // number.
  const int count = record ? static_cast<int>(record->GetFriendsWithoutMe().size()) : 0;
  update(std::max(0, count), Data::UserManager::MaxFriend());
}

bool FriendListSetting::AutoSend() { return Data::SaveData::Instance().userData.bAutoSendAp; }

void FriendListSetting::SetAutoSend(bool value) {
  Data::SaveData::Instance().userData.bAutoSendAp = value;
  Data::SaveData::Instance().Save();
}

void FriendListSetting::Set(const Ref<FriendListViewController>& view) {
  Instance().view = view;
  Instance().bUpdateFriend = false;
}

void FriendListSetting::UpdateView(const Network::Response::Friend& record) {
  if (const Ref<FriendListViewController> view = Instance().view.Lock()) {
    view->UpdateView(&record, false);
  }
}

void FriendListSetting::Dispose() {
  State& state = Instance();
  state.deleteController.Dispose();
  state.sendApController.Dispose();
  state.receiveApController.Dispose();
  state.bUpdateFriend = false;
  state.view = nullptr;
  state.onUpdateHeader = nullptr;
}

}  // namespace TAVRO::Phone::FriendList
