#include "chat_phone/friends/friend_utility.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "net/records/server_date.h"
#include "ui_common/items/icon_loaders.h"

namespace TAVRO::Friend {

void Utility::LoadUserIconSmallTexture(int setIconCollectionId, Action<Ref<Texture>> onFinished) {
  Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Small, setIconCollectionId,
                               std::move(onFinished));
}

void Utility::OpenHowToGetReward(int /*collectionId*/,
                                 Shared<Network::Response::TargetAccess> /*targetAccess*/) {
  // Stands in until the common how-to-get dialog exists: the icon button that leads here is
  // only enabled for a collection the server names a way to obtain.
}

bool Utility::TryToLocalizeLastLoginTime(const std::string& lastLoginTimeString,
                                         std::string& result) {
  result.clear();
  const auto lastLogin = DateTime::ParseZoned(lastLoginTimeString);
  if (lastLoginTimeString.empty() || !lastLogin) return false;
  const TimeSpan elapsed = Network::Response::ServerNow() - *lastLogin;
  const int days = static_cast<int>(std::floor(elapsed.TotalDays()));
  if (days < 1) {
    const int hours = static_cast<int>(std::floor(elapsed.TotalHours()));
    result = Format(Localize::LocalizeManager::Get("FRIEND_LAST_LOGIN_TIME_HOURS"), hours);
  } else {
    result = Format(Localize::LocalizeManager::Get("FRIEND_LAST_LOGIN_TIME_DAYS"), days);
  }
  return !result.empty();
}

}  // namespace TAVRO::Friend
