#include "chat_phone/friends/friend_list_setting.h"

#include <algorithm>

#include "core/scene/restart.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"

namespace TAVRO::Friend {

RESET_ON_RESTART(FriendStatus, [] { FriendListSetting::OnUpdateHeaderFriendNum() = nullptr; })

void FriendListSetting::UpdateHeaderFriendNum(const Network::Response::Friend* record) {
  const Action<int, int>& update = OnUpdateHeaderFriendNum();
  if (!update) return;
  const int count = record ? static_cast<int>(record->GetFriendsWithoutMe().size()) : 0;
  update(std::max(0, count), Data::UserManager::MaxFriend());
}

bool FriendListSetting::AutoSend() { return Data::SaveData::Instance().userData.bAutoSendAp; }

void FriendListSetting::SetAutoSend(bool value) {
  Data::SaveData::Instance().userData.bAutoSendAp = value;
  Data::SaveData::Instance().Save();
}

}  // namespace TAVRO::Friend
