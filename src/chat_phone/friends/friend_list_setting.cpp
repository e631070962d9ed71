#include "chat_phone/friends/friend_list_setting.h"

#include <algorithm>

#include "core/scene/restart.h"
#include "data/service/user_manager.h"

namespace TAVRO::Friend {

RESET_ON_RESTART(FriendStatus, [] { FriendListSetting::OnUpdateHeaderFriendNum() = nullptr; })

void FriendListSetting::UpdateHeaderFriendNum(const Network::Response::Friend* record) {
  const Action<int, int>& update = OnUpdateHeaderFriendNum();
  if (!update) return;
  const int count = record ? static_cast<int>(record->GetFriendsWithoutMe().size()) : 0;
  update(std::max(0, count), Data::UserManager::MaxFriend());
}

}  // namespace TAVRO::Friend
