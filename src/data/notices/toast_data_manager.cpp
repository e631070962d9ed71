/*
 * Holds the notices and announcement schedules from the server and prepares them for display. The
 * setters replace whole lists and the getters hand out lists by value, while the three list
 * functions work on the lists they are given and leave the stored ones alone. Notices and
 * schedules are joined by id, and only a Cms notice counts as the partner of a schedule.
 */
#include "data/notices/toast_data_manager.h"

#include <map>

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

using Toast = ToastDataManager::Toast;
using Schedule = ToastDataManager::Schedule;

bool IsAnnouncement(const Toast& notice) { return Holds(notice.type, Network::ToastType::Cms); }

/// Takes each announcement with its own notice, the Cms one of its id: a notice of another type
/// that happens to share the id is not the announcement's and stays.
template <class Test>
void RemoveAnnouncements(Rows<Toast>& notices, Rows<Schedule>& schedules, Test test) {
  // FilterRows yields a separate list, so erasing from schedules inside the loop does not disturb
  // the iteration.
  for (const auto& schedule : FilterRows(schedules, test)) {
    std::erase(notices, FindFirst(notices, [&](const Toast& notice) {
                 return IsAnnouncement(notice) && notice.id == schedule->id;
               }));
    std::erase(schedules, schedule);
  }
}

}  // namespace

void ToastDataManager::SetToast(const Response::Toast& toast) {
  // Null rows are dropped on entry, so the filters and lookups here can dereference each row.
  Global<Rows<Toast>>() = NonNullRows(toast.list);
}

void ToastDataManager::SetToastSchedule(const Response::ToastSchedule& schedule) {
  Global<Rows<Schedule>>() = NonNullRows(schedule.list);
}

Rows<Toast> ToastDataManager::GetToasts() { return Global<Rows<Toast>>(); }
Rows<Schedule> ToastDataManager::GetToastSchedules() { return Global<Rows<Schedule>>(); }

Shared<Toast> ToastDataManager::GetToast(Network::ToastType type) {
  return FindFirst(GetToasts(), &Toast::type, ToInt(type));
}

Shared<Schedule> ToastDataManager::GetToastSchedule(int id) {
  return FindFirst(GetToastSchedules(), &Schedule::id, id);
}

void ToastDataManager::RemoveReadedNotice(Rows<Toast>& notice_list, Rows<Schedule>& schedule_list) {
  // Expired announcements go first, together with their notices, so the read pass below sees only
  // those still running. An announcement ends at the very moment of its limit.
  RemoveAnnouncements(notice_list, schedule_list, [](const Schedule& schedule) {
    return schedule.LimitTime() <= GameTimer::Now();
  });

  // The read notices are collected before anything is erased, because the loop removes rows from
  // notice_list as it goes.
  const auto read = FilterRows(notice_list, [](const Toast& row) { return row.is_valid == 0; });
  for (const auto& notice : read) {
    if (!IsAnnouncement(*notice)) {
      std::erase(notice_list, notice);
      continue;
    }
    const auto announcement = FindFirst(schedule_list, &Schedule::id, notice->id);
    if (!announcement) continue;
    // Group 0 means no group, so only this one schedule goes. Its notice is erased by the last
    // loop.
    if (announcement->grouping_no == 0) {
      std::erase(schedule_list, announcement);
      continue;
    }
    // The announcement goes with the earlier ones of its group; later ones stay.
    RemoveAnnouncements(notice_list, schedule_list, [&](const Schedule& other) {
      return other.grouping_no == announcement->grouping_no &&
             other.NoticeTime() <= announcement->NoticeTime();
    });
  }
  // Takes the read announcements whose notice is still listed: those without a schedule and those
  // of group 0.
  for (const auto& notice : read) std::erase(notice_list, notice);
}

Rows<Toast> ToastDataManager::SortNoticeListByNoticeTime(const Rows<Toast>& notice_list,
                                                         const Rows<Schedule>& schedule_list) {
  const auto scheduleOf = [&](const Toast& notice) {
    return FindFirst(schedule_list, &Schedule::id, notice.id);
  };
  // This filter must come before the sort, which dereferences the schedule of each announcement
  // without a check.
  auto notices = FilterRows(notice_list, [&](const Toast& notice) {
    return !IsAnnouncement(notice) || scheduleOf(notice);
  });
  if (notices.size() > 2) {
    SortBy(notices, [&](const Toast& notice) {
      // An announcement is placed by the time of its schedule, another notice by its own send
      // time.
      return IsAnnouncement(notice) ? scheduleOf(notice)->NoticeTime() : notice.SendTime();
    });
  }
  return notices;
}

Rows<Schedule>& ToastDataManager::RemoveScheduleByGrouping(Rows<Schedule>& schedule_list) {
  std::map<int, Rows<Schedule>> dueByGroup;
  for (const auto& schedule : schedule_list) {
    // Announcements that are not yet due, or that have no group, stay out of the map and so are
    // never superseded.
    if (schedule->grouping_no != 0 && IsFinishTime(schedule->NoticeTime(), GameTimer::Now()))
      dueByGroup[schedule->grouping_no].push_back(schedule);
  }
  // A group enters the map with its first row, so due is never empty here. With times 5, 5, 3 the
  // rotation gives 5, 3, 5 and max_element picks the first of these, which was second before. That
  // row leaves due and survives; the other two are erased from the list.
  for (auto& [group, due] : dueByGroup) {
    // The group's first announcement loses a tie; among the rest the earlier one wins.
    std::ranges::rotate(due, due.begin() + 1);
    due.erase(std::ranges::max_element(
        due, {}, [](const auto& schedule) { return schedule->NoticeTime(); }));
    for (const auto& superseded : due) std::erase(schedule_list, superseded);
  }
  SortBy(schedule_list, &Schedule::NoticeTime);
  return schedule_list;
}

}  // namespace TAVRO::Data
