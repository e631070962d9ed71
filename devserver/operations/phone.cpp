#include "devserver/api/operation.h"
#include "devserver/player/phone_history.h"
#include "net/api/character.h"

namespace devserver {
namespace {

using PhoneCallList = Response::Phone::List;
using PhoneHistoryRow = Response::Phone::HistoryList;

/// History statuses as the client reads them.
constexpr int kStatusAnswered = 1;
constexpr int kStatusFinished = 2;

struct PhoneCalls {
  static constexpr std::string_view kDocument = "phone_calls";
  Array<Shared<PhoneHistoryRow>> history;
  FIELDS(PhoneCalls, history)
};

/// Every character's calls, in the order of the master table; each one can be played. The
/// history is the calls the player has had, in the order they were first heard.
void FillPhone(Call& call, Response::Phone& record) {
  const auto& history = call.Get<PhoneCalls>().history;
  for (const auto& master : call.master().master_phone.list) {
    auto& calls = RowFor(record.list, &PhoneCallList::id, master->character_id);
    const auto heard = history.Find([&](auto& row) { return row->id == master->collection_id; });
    calls.phone.Add(MakeShared<PhoneCallList::Phone>({.id = master->collection_id,
                                                      .sort_no = calls.phone.size() + 1,
                                                      .is_get = 1,
                                                      .is_clear = heard ? heard->is_clear : 0}));
  }
  for (const auto& row : history) record.history_list.Add(MakeShared<PhoneHistoryRow>(*row));
}
REGISTER(RecordSource, Supply<FillPhone>())

/// The first run's lesson call waits in a new player's history, unanswered, for the phone's lesson
/// to point at; a player past that lesson has heard it.
void SeedLessonCall(Call& call) {
  constexpr std::string_view kLessonCall = "ph021001";
  constexpr int kStepAfterTheLessonCall = 3;
  const auto& tables = call.master();
  const auto scenario = tables.master_scenario.list.Find(
      [&](auto& row) { return row->scenario_code == kLessonCall; });
  if (!scenario) return;
  RecordPhoneCall(call, scenario->scenario_id, true);
  const auto& history = call.Get<PhoneCalls>().history;
  if (call.sample.prologueStep >= kStepAfterTheLessonCall || history.empty()) return;
  const auto& lesson = history.back();
  lesson->status = 0;
  lesson->is_clear = 0;
}
REGISTER(Seed, SeedLessonCall)

}  // namespace

void RecordPhoneCall(Call& call, int scenarioId, bool bFinished) {
  const auto& tables = call.master();
  const auto master =
      tables.master_phone.list.Find([&](auto& row) { return row->scenario_id == scenarioId; });
  if (!master) return;
  auto& history = call.Get<PhoneCalls>().history;
  auto row = history.Find([&](auto& entry) { return entry->id == master->collection_id; });
  if (!row) {
    row = MakeShared<PhoneHistoryRow>({.id = master->collection_id, .sort_no = history.size() + 1});
    history.Add(row);
  }
  if (bFinished) {
    row->status = kStatusFinished;
    row->is_clear = 1;
  } else {
    row->status = std::max(row->status, kStatusAnswered);
  }
}

}  // namespace devserver
