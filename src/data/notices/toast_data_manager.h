#pragma once

#include "data/rows.h"
#include "net/enums/home.h"
#include "net/records/notice.h"

namespace TAVRO::Data {

/// The server's notices and scheduled announcements. A notice of type Cms belongs to the
/// announcement with its id. Each record replaces its list; a restart keeps them.
class ToastDataManager {
 public:
  using Toast = Response::Toast::List;
  using Schedule = Response::ToastSchedule::List;

  static void SetToast(const Response::Toast& toast);
  static void SetToastSchedule(const Response::ToastSchedule& schedule);
  static Rows<Toast> GetToasts();
  static Rows<Schedule> GetToastSchedules();
  static Shared<Toast> GetToast(Network::ToastType type);
  static Shared<Schedule> GetToastSchedule(int id);

  // The notice widget runs these three, in this order, on its copies of the lists.

  /// Drops what has expired or was read. Reading an announcement reads the earlier ones of its
  /// group.
  static void RemoveReadedNotice(Rows<Toast>& notice_list, Rows<Schedule>& schedule_list);
  /// Earliest first, though two notices keep their order. Drops a Cms notice that has no
  /// announcement.
  static Rows<Toast> SortNoticeListByNoticeTime(const Rows<Toast>& notice_list,
                                                const Rows<Schedule>& schedule_list);
  /// Keeps only the latest due announcement of each group, and sorts by time.
  static Rows<Schedule>& RemoveScheduleByGrouping(Rows<Schedule>& schedule_list);

  static bool IsFinishTime(DateTime time1, DateTime time2) { return time2 >= time1; }
};

}  // namespace TAVRO::Data
