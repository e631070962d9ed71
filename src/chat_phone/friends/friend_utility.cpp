#include "chat_phone/friends/friend_utility.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "net/records/server_date.h"

namespace TAVRO::Friend {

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
