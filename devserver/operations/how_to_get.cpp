// Where cards, items and collection rewards can be had. The sample world names each source; the
// reply keeps those that the world holds, and marks as open those that the player can use now.
#include "devserver/api/operation.h"
#include "devserver/player/quest_progress.h"
#include "net/api/notice.h"

namespace devserver {
namespace {

using Target = Response::TargetAccess::Target;

/// A row of sample/world/server/how_to_get.tsv.
struct HowToGetRow {
  int target_type = 0;  ///< TaTargetType
  int id = 0;
  int access_type = 0;  ///< TaAccessType
  int access_id = 0;
  FIELDS(HowToGetRow, target_type, id, access_type, access_id)
};

bool PartExists(Call& call, int partId) {
  for (const auto& quest : call.master().master_quest.list)
    for (const auto& chapter : quest->chapter)
      for (const auto& mode : chapter->mode)
        if (mode->part.Find([&](const auto& part) { return part->id == partId; })) return true;
  return false;
}

/// A part is open once the player has reached it.
bool IsPartOpen(Call& call, int partId) {
  return call.Get<QuestProgress>().parts.Find(
             [&](const auto& part) { return part->id == partId; }) != nullptr;
}

/// Whether `rows` holds one whose `key` is `id`; or, with `children`, one of their children.
template <class Row, class Key>
bool Holds(const Array<Shared<Row>>& rows, Key Row::* key, int id) {
  return rows.Find([&](const auto& row) { return (*row).*key == id; }) != nullptr;
}
template <class Row, class Child, class Key>
bool Holds(const Array<Shared<Row>>& rows, Array<Shared<Child>> Row::* children, Key Child::* key,
           int id) {
  return std::ranges::any_of(rows,
                             [&](const auto& row) { return Holds((*row).*children, key, id); });
}

Shared<Response::MasterEvent::List> EventOf(Call& call, int eventId) {
  return call.master().master_event.list.Find([&](const auto& row) { return row->id == eventId; });
}

bool IsEventOn(Call& call, int eventId) {
  const auto event = EventOf(call, eventId);
  return event && event->Start() <= call.now && call.now < event->End();
}

/// Whether the world holds the source at all, and whether the player can use it now.
struct SourceState {
  bool exists;
  bool able;
};

SourceState StateOf(Call& call, const HowToGetRow& row) {
  auto& master = call.master();
  switch (static_cast<TaAccessType>(row.access_type)) {
    case TaAccessType::Gacha:
      return {
          Holds(master.master_gacha.list, &Response::MasterGacha::List::gacha_id, row.access_id),
          true};
    case TaAccessType::Part:
    case TaAccessType::PartClear:
      return {PartExists(call, row.access_id), IsPartOpen(call, row.access_id)};
    case TaAccessType::ShopLineup:
      return {Holds(master.master_shop.list, &Response::MasterShop::List::lineup,
                    &Response::MasterShop::List::Lineup::lineup_id, row.access_id),
              true};
    case TaAccessType::Mission:
      return {Holds(master.master_mission.tab, &Response::MasterMission::Tab::mission,
                    &Response::MasterMission::Tab::Mission::mission_id, row.access_id),
              true};
    case TaAccessType::Hunt:
    case TaAccessType::Ranking:
      return {EventOf(call, row.access_id) != nullptr, IsEventOn(call, row.access_id)};
    case TaAccessType::Present:
    case TaAccessType::LoginBonus:
    case TaAccessType::WeekQuest:
      return {true, true};
  }
  return {false, false};
}

void FillTargetAccess(Call& call, Response::TargetAccess& record) {
  for (const HowToGetRow& row : call.Table<HowToGetRow>("how_to_get")) {
    const SourceState state = StateOf(call, row);
    if (!state.exists) continue;
    auto target = record.target.Find([&](const auto& known) {
      return known->target_type == row.target_type && known->id == row.id;
    });
    if (!target) {
      target = MakeShared<Target>({.target_type = row.target_type, .id = row.id});
      record.target.Add(target);
    }
    target->access.Add(MakeShared<Target::Access>(
        {.access_type = row.access_type, .id = row.access_id, .is_able = state.able ? 1 : 0}));
  }
}
REGISTER(RecordSource, Supply<FillTargetAccess>())
REGISTER(Operation, ServeRecords<Api::InfoGetTargetAccess>())

}  // namespace
}  // namespace devserver
