#pragma once

#include <map>
#include <string>

#include "core/prelude.h"

namespace TAVRO::Util::PushNofitication {

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  /// Chooses the icon and the sound.
  std::string profile;
  int delaySeconds = 0;
  /// 0 shows it once.
  int intervalSeconds = 0;
};

/// The desktop's scheduler of local notifications. It lasts as long as the process, and delivers
/// to logs/notifications.log in the data folder; there is no icon to put a badge number on.
class NotificationScheduler {
 public:
  /// Replaces the notification with the same id.
  void Schedule(LocalNotification notification);
  void CancelAll() { waiting_.clear(); }
  void DeliverDue();
  /// By id.
  std::vector<LocalNotification> scheduled() const;

 private:
  struct Waiting {
    LocalNotification notification;
    double dueTime = 0;
  };

  std::map<int, Waiting> waiting_;
};

}  // namespace TAVRO::Util::PushNofitication
