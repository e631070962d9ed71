/*
 * Holds notifications in a map by id, each with the moment it falls due, and writes the due ones
 * to a log whenever DeliverDue is called. Nothing is delivered between calls.
 */
#include "platform/notifications/notification_scheduler.h"

#include "platform/analytics/log_file.h"

namespace TAVRO::Util::PushNofitication {

void NotificationScheduler::Schedule(LocalNotification notification) {
  waiting_[notification.id] = {notification,
                               Time::realtimeSinceStartup() + notification.delaySeconds};
}

void NotificationScheduler::DeliverDue() {
  for (auto entry = waiting_.begin(); entry != waiting_.end();) {
    auto& [notification, dueTime] = entry->second;
    const bool isDue = dueTime <= Time::realtimeSinceStartup();
    if (isDue) {
      LogFile("notifications.log")
          .Write(fmt::format("[{}] {}: {}", notification.profile, notification.title,
                             notification.text));
      // Counts from the planned time, not from now, so late calls don't shift the rhythm: due at
      // 100 with interval 60, it is next due at 160.
      dueTime += notification.intervalSeconds;
    }
    // Erasing yields the following entry, which is why the loop header has no increment.
    entry = isDue && notification.intervalSeconds < 1 ? waiting_.erase(entry) : std::next(entry);
  }
}

std::vector<LocalNotification> NotificationScheduler::scheduled() const {
  std::vector<LocalNotification> notifications;
  for (const auto& [id, waiting] : waiting_) notifications.push_back(waiting.notification);
  return notifications;
}

}  // namespace TAVRO::Util::PushNofitication
