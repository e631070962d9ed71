// The phone's notices: the client tells the server about each one it raises, and later that the
// player opened or deleted it. Home data carries them back, so a notice outlives a relaunch, with
// the announcements that the game's operators wrote.
#include "devserver/api/operation.h"
#include "net/api/home.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

using Toast = Response::Toast::List;
using Schedule = Response::ToastSchedule::List;

/// A notice the client raised is deleted this long after it is due.
constexpr int kToastLifeDays = 7;
constexpr int kViewOpened = 1;
constexpr int kViewDeleted = 2;
constexpr int kAnnouncement = 13;

struct RaisedToasts {
  static constexpr std::string_view kDocument = "toasts";
  std::vector<Toast> list;
  FIELDS(RaisedToasts, list)

  /// A kind of the game's own has one notice; an announcement one per id.
  Toast* Find(int type, int id) {
    const auto found = std::ranges::find_if(
        list, [&](const Toast& toast) { return toast.type == type && toast.id == id; });
    return found == list.end() ? nullptr : &*found;
  }
};

void SetToast(CallOf<Api::InfoSetToast>& call) {
  const auto& body = call.body;
  Require(body.toast_type > 0, "no such notice kind");
  const DateTime due = ReadTime(body.toast_datetime);
  Require(due != DateTime::MinValue(), "unreadable notice time");
  auto& raised = call.Get<RaisedToasts>();
  Toast* toast = raised.Find(body.toast_type, body.toast_id);
  if (!toast) {
    raised.list.push_back({.type = body.toast_type, .id = body.toast_id});
    toast = &raised.list.back();
  }
  toast->send_time = due.ToString();
  toast->limit_time = due.AddDays(kToastLifeDays).ToString();
  // An announcement lasts as long as the operators wrote.
  if (body.toast_type == kAnnouncement) {
    for (const Schedule& schedule : call.Table<Schedule>("toast_schedules")) {
      if (schedule.id == body.toast_id) toast->limit_time = schedule.limit_time;
    }
  }
  toast->is_valid = 1;
}

void ViewToast(CallOf<Api::InfoViewToast>& call) {
  const auto& body = call.body;
  Require(body.view_type == kViewOpened || body.view_type == kViewDeleted, "no such view type");
  // An announcement that was never raised here can still be read.
  if (Toast* toast = call.Get<RaisedToasts>().Find(body.toast_type, body.toast_id))
    toast->is_valid = 0;
}

// Read ones too: an announcement's read row is how the client knows to drop it and the earlier
// ones of its group.
void FillToasts(Call& call, Response::Toast& record) {
  for (const Toast& toast : call.Get<RaisedToasts>().list) {
    if (ReadTime(toast.limit_time) > call.now) record.list.Add(MakeShared<Toast>(toast));
  }
}

/// The sample world's announcements, until their limit.
void FillSchedules(Call& call, Response::ToastSchedule& record) {
  for (const Schedule& row : call.Table<Schedule>("toast_schedules")) {
    if (row.LimitTime() > call.now) record.list.Add(MakeShared<Schedule>(row));
  }
}

}  // namespace

REGISTER(Operation, Serve<SetToast>())
REGISTER(Operation, Serve<ViewToast>())
REGISTER(RecordSource, Supply<FillToasts>())
REGISTER(RecordSource, Supply<FillSchedules>())

}  // namespace devserver
