// The weekly quests: the map of today's weekday (every weekday's while the all-quest window is
// open), a game's start and end, its rewards, buying back weekly AP, and the unlocks seen. A
// start spends one weekly AP; the game under way is the play save until its end or retirement.
#include <algorithm>
#include <map>

#include "devserver/api/operation.h"
#include "devserver/operations/weekly_quest_state.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/wallet.h"
#include "net/api/week_quest.h"

namespace devserver {
namespace {

using MapRecord = Response::WeekQuestMap;
using WeekRow = MapRecord::Week;
using PlaceRow = WeekRow::Location;
using QuestRow = PlaceRow::WeekQuest;
using MasterRow = Response::MasterWeekQuest::List;

// The difficulty types rise by one from easiest to hardest, and WqUnlocked relies on that: it
// takes the type minus one as the difficulty that must be cleared first.
constexpr int kEasy = 1;
constexpr int kNormal = 2;
constexpr int kHard = 3;
constexpr int kMostOrders = 3;
// The rate that leaves rewards as they are, and the divisor for any other rate, so boost rates are
// percentages.
constexpr int kNoBoost = 100;

/// The quest parts whose clearing, beside the weekday's easier difficulty, opens Normal and Hard.
constexpr int kNormalPartId = 20105015;
constexpr int kHardPartId = 20110014;

// Null when the server's table has no row for the id. WqWeek then leaves the quest off the map,
// and starting or ending it is refused.
const WeekQuestDefinition* WqDefinition(Call& call, int weekQuestId) {
  const auto& rows = call.Table<WeekQuestDefinition>("week_quests");
  const auto found = std::ranges::find(rows, weekQuestId, &WeekQuestDefinition::week_quest_id);
  return found == rows.end() ? nullptr : &*found;
}

Shared<MasterRow> WqMasterRow(Call& call, int weekQuestId) {
  return call.master().master_week_quest.list.Find(
      [&](const Shared<MasterRow>& row) { return row->week_quest_id == weekQuestId; });
}

/// A part counts as cleared when the player cleared it, or when the world has no such part.
bool WqPartCleared(Call& call, int partId) {
  // Whether the part exists is read from the master quests, not from the player's progress. A part
  // absent from the master could never be cleared, so it must not keep a difficulty locked; a part
  // that exists but has no progress row counts as not cleared.
  bool known = false;
  for (const auto& quest : call.master().master_quest.list) {
    for (const auto& chapter : quest->chapter)
      for (const auto& mode : chapter->mode)
        for (const auto& part : mode->part) known = known || part->id == partId;
  }
  if (!known) return true;
  const auto progress = call.Get<QuestProgress>().parts.Find(
      [&](const Shared<QuestProgress::Part>& part) { return part->id == partId; });
  return progress && progress->is_clear != 0;
}

/// Easy is always open; Normal once the weekday's Easy is cleared, Hard once its Normal is.
bool WqUnlocked(Call& call, int weekNo, int difficultyType) {
  if (difficultyType <= kEasy) return true;
  auto& quests = call.Get<WeekQuests>();
  const int easier = difficultyType - 1;
  // LevelOf adds an uncleared row when there is none, so even this check can add to the player's
  // levels. For Hard on weekday 2 it reads the Normal row of weekday 2, and only then looks at the
  // quest part.
  if (quests.LevelOf(weekNo, easier).is_clear == 0) return false;
  return WqPartCleared(call, difficultyType == kHard ? kHardPartId : kNormalPartId);
}

// Builds one weekday of the map in two passes: the master rows are grouped into locations, then
// the difficulties those locations offer are listed with the player's progress. A weekday with no
// usable quest comes back with an empty location list, which the caller tests.
Shared<WeekRow> WqWeek(Call& call, int weekNo) {
  auto week = MakeShared<WeekRow>();
  week->week_no = weekNo;
  week->difficulty = Array<Shared<WeekRow::Difficulty>>::Empty();
  week->location = Array<Shared<PlaceRow>>::Empty();
  // Finds the location already made for an id, so several quests share one entry. The map and the
  // week's list point to the same object, which is why quests added to a place after it joined the
  // list still show up there.
  std::map<int, Shared<PlaceRow>> places;
  for (const auto& row : call.master().master_week_quest.list) {
    if (row->week_no != weekNo) continue;
    const WeekQuestDefinition* definition = WqDefinition(call, row->week_quest_id);
    if (!definition) continue;
    week->sin = row->sin;
    Shared<PlaceRow>& place = places[row->location_id];
    if (!place) {
      place = MakeShared<PlaceRow>();
      place->location_id = row->location_id;
      // The location takes its difficulty from the first of its rows; later rows only add quests
      // to it.
      place->difficulty_type = row->difficulty_type;
      place->week_quest = Array<Shared<QuestRow>>::Empty();
      for (const auto& master : call.master().master_location.list)
        if (master->location_id == row->location_id) place->location_code = master->location_code;
      week->location.Add(place);
    }
    auto quest = MakeShared<QuestRow>();
    quest->week_quest_id = row->week_quest_id;
    quest->order_id = definition->order_id;
    quest->character_id = definition->character_id;
    quest->cost_week_ap = definition->cost_week_ap;
    quest->max_life = definition->max_life;
    quest->reward = Array<Shared<QuestRow::Reward>>::Empty();
    for (const auto& reward : row->reward)
      quest->reward.Add(MakeShared<QuestRow::Reward>(QuestRow::Reward{reward->item_id}));
    place->week_quest.Add(quest);
  }
  // A difficulty is listed only when some location of the day has it, and in this order whatever
  // the order of the master rows.
  for (const int type : {kEasy, kNormal, kHard}) {
    const bool offered = week->location.Find([&](const Shared<PlaceRow>& place) {
      return place->difficulty_type == type;
    }) != nullptr;
    if (!offered) continue;
    // This reference stays good while WqUnlocked adds rows, because levels holds shared pointers:
    // growing the array doesn't move the Level objects.
    const auto& level = call.Get<WeekQuests>().LevelOf(weekNo, type);
    week->difficulty.Add(MakeShared<WeekRow::Difficulty>(WeekRow::Difficulty{
        type, WqUnlocked(call, weekNo, type) ? 1 : 0, level.is_clear, level.is_view}));
  }
  return week;
}

void FillWeekQuestMap(Call& call, MapRecord& map) {
  DateTime release;
  DateTime close;
  const bool allOpen = WeekQuestWindowAt(call, "all", call.now, release, close).has_value();
  if (allOpen) {
    map.all_release = release.ToString();
    map.all_close = close.ToString();
  }
  // The same two variables receive the bounds of both windows, so those of the "all" window must
  // be written to the map before this lookup.
  if (const auto boost = WeekQuestWindowAt(call, "boost", call.now, release, close)) {
    map.boost_release = release.ToString();
    map.boost_close = close.ToString();
    map.boost_rate = boost->boost_rate;
  } else {
    map.boost_rate = kNoBoost;
  }
  // Reading the AP through WeekApOf refills it first when the game day is new, so the map shows
  // the fresh count.
  map.week_ap = WeekApOf(call);
  map.max_week_ap = WeekQuests::kMaxWeekAp;
  map.week = Array<Shared<WeekRow>>::Empty();
  const int today = WeekQuestDayOf(call.now);
  // Weekdays run from 0 for Sunday to 6, the numbering WeekQuestDayOf uses for today.
  for (int weekNo = 0; weekNo < 7; ++weekNo) {
    if (!allOpen && weekNo != today) continue;
    const auto week = WqWeek(call, weekNo);
    if (!week->location.empty()) map.week.Add(week);
  }
}
REGISTER(RecordSource, Supply<FillWeekQuestMap>())

REGISTER(Operation, ServeRecords<Api::WeekQuestGetList>())

/// The quest must be on today's map and its difficulty open to the player.
const Shared<MasterRow> WqPlayable(Call& call, int weekQuestId) {
  const auto row = WqMasterRow(call, weekQuestId);
  Require(row && WqDefinition(call, weekQuestId), "no such weekly quest");
  // The map is built anew with the code that answers the client's list request, so what may be
  // started follows the same rule for open weekdays as what is shown.
  MapRecord map;
  FillWeekQuestMap(call, map);
  const bool onMap = map.week.Find([&](const Shared<WeekRow>& week) {
    return week->week_no == row->week_no;
  }) != nullptr;
  Require(onMap, "this weekly quest is not open today");
  // The map also lists locked difficulties, so being on it is not enough.
  Require(WqUnlocked(call, row->week_no, row->difficulty_type), "this difficulty is locked");
  return row;
}

void StartWeekQuest(CallOf<Api::WeekQuestStart>& call) {
  WqPlayable(call, call.body.week_quest_id);
  auto& saves = call.Get<PlaySaves>();
  // All requirements come before the first change, so a refused start costs no AP and leaves the
  // game under way alone. An id of 0 means that no game is under way.
  Require(saves.weekQuest.week_quest_id == 0, "another weekly quest is under way");
  int& weekAp = WeekApOf(call);
  Require(weekAp >= 1, "no weekly AP left");
  weekAp -= 1;
  saves.weekQuest.week_quest_id = call.body.week_quest_id;
  // EndWeekQuest compares this day with its own to tell whether the game ran over into another
  // game day.
  call.Get<WeekQuests>().gameDay = StartOfGameDay(call.now).ToString();
}
REGISTER(Operation, Serve<StartWeekQuest>())

Shared<Response::WeekQuestResult> WqResult(Call& call, const WeekQuestDefinition& quest,
                                           int successCount) {
  // Building the result also grants the prizes, so this must run once for each finished game.
  auto result = MakeShared<Response::WeekQuestResult>();
  result->character_id = quest.character_id;
  result->reward = Array<Shared<Response::WeekQuestResult::Reward>>::Empty();
  for (const auto& line : call.Table<WeekQuestLine>("week_quest_lines")) {
    // The count must match exactly: a game with two orders done gets the line for two. If several
    // rows match, the last one stays.
    if (line.character_id != quest.character_id || line.success_count != successCount) continue;
    result->text = line.text;
    result->motion_type = line.motion_type;
  }
  DateTime release;
  DateTime close;
  // The boost is the one in force when the game ends, whatever applied when it started.
  const auto boost = WeekQuestWindowAt(call, "boost", call.now, release, close);
  result->boost_rate = boost ? boost->boost_rate : kNoBoost;
  if (boost) {
    result->boost_release = release.ToString();
    result->boost_close = close.ToString();
  }
  for (const auto& prize : call.Table<WeekQuestPrize>("week_quest_rewards")) {
    if (prize.week_quest_id != quest.week_quest_id || prize.success_count != successCount) continue;
    // The product is taken in 64 bits and capped before it is narrowed to int. The division rounds
    // down: 5 items at a rate of 150 give 750 / 100, so 7.
    const int64_t count =
        std::min<int64_t>(int64_t{prize.count} * result->boost_rate / kNoBoost, INT32_MAX);
    Grant(call, prize.item_id, static_cast<int>(count));
    result->reward.Add(MakeShared<Response::WeekQuestResult::Reward>(
        Response::WeekQuestResult::Reward{prize.item_id, static_cast<int>(count)}));
  }
  return result;
}

void EndWeekQuest(CallOf<Api::WeekQuestEnd>& call) {
  auto& saves = call.Get<PlaySaves>();
  const int weekQuestId = call.body.week_quest_id;
  // Without the test for 0, a request with id 0 would match the value that stands for no game.
  Require(weekQuestId != 0 && saves.weekQuest.week_quest_id == weekQuestId,
          "no such weekly quest in progress");
  const int successCount = call.body.success_count;
  Require(successCount >= 0 && successCount <= kMostOrders, "a count of orders out of range");
  const WeekQuestDefinition* quest = WqDefinition(call, weekQuestId);
  const auto row = WqMasterRow(call, weekQuestId);
  Require(quest && row, "no such weekly quest");
  // Ending the game before the rewards are granted means that a repeated request for it fails the
  // check above.
  saves.weekQuest.week_quest_id = 0;
  auto& quests = call.Get<WeekQuests>();
  // One finished order is enough to clear the difficulty. With none the game still ends and gets a
  // result, but opens nothing.
  if (successCount >= 1) quests.LevelOf(row->week_no, row->difficulty_type).is_clear = 1;
  call.reply.week_quest_result = WqResult(call, *quest, successCount);
  // A game that began on an earlier game day ends on a map the client must fetch again.
  call.reply.week_quest_result->is_daily_update =
      quests.gameDay != StartOfGameDay(call.now).ToString() ? 1 : 0;
  call.KeepAsIs(call.reply.week_quest_result);
}
REGISTER(Operation, Serve<EndWeekQuest>())

/// Paid currency per weekly AP bought: server setting 53.
int WqRecoveryPrice(Call& call) {
  using Setting = Response::ServerSetting::List;
  for (const Setting& row : call.Table<Setting>("server_setting"))
    if (row.id == ToInt(ServerSettingType::WeekApRecoveryHc)) return row.value;
  // The price when the table has no such setting.
  return 1;
}

void ResetWeekQuestCount(CallOf<Api::WeekQuestResetCount>& call) {
  const int quantity = call.body.quantity;
  // The limit is on a single purchase, not on the total, which may go above the daily amount.
  Require(quantity >= 1 && quantity <= WeekQuests::kMaxWeekAp, "a count of weekly AP out of range");
  // The refill must come before the purchase is added. With 2 AP left from yesterday, WeekApOf
  // first raises them to 5 and buying 3 gives 8; added to the old count, they would make 5 and the
  // refill would then add nothing.
  int& weekAp = WeekApOf(call);
  Spend(call, ItemType::NoctaCard, WqRecoveryPrice(call) * quantity);
  weekAp += quantity;
}
REGISTER(Operation, Serve<ResetWeekQuestCount>())

void ViewWeekQuestUnlock(CallOf<Api::WeekQuestViewUnlock>& call) {
  const int weekNo = call.body.week_no;
  const int type = call.body.difficulty_type;
  // Easy is refused because it is open from the start and has no unlock to see.
  Require(weekNo >= 0 && weekNo < 7 && type >= kNormal && type <= kHard, "no such difficulty");
  call.Get<WeekQuests>().LevelOf(weekNo, type).is_view = 1;
}
REGISTER(Operation, Serve<ViewWeekQuestUnlock>())

}  // namespace
}  // namespace devserver
