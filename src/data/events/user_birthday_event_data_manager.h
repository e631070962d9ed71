#pragma once

#include <string>

#include "data/rows.h"
#include "net/records/event.h"

namespace TAVRO::Data {

/// The event of the player's own birthday.
class UserBirthdayEventDataManager {
 public:
  static void Set(const Response::EventBirthDay& eventBirthDayData);
  static void Set(std::nullptr_t);
  /// An empty record at first; null after Reset.
  static Shared<Response::EventBirthDay> Get();
  static void Reset();

  /// While set, records are ignored.
  static bool IsNoCache();
  static void SetIsNoCache(bool value);

  static int EventID();
  static std::string EventCode();
  static int GachaID();
  static bool IsOpenUserBirthdayEvent() { return EventID() > 0; }

  /// Notes that the birthday screen has been shown.
  static void UpdateIsView();
  static DateTime LastViewDate();
  /// Notes a draw of the birthday gacha.
  static void UpdateGachaExeCount();
};

}  // namespace TAVRO::Data
