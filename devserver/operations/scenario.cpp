/*
 * Serves the story operations: starting, ending and breaking off a scenario, choosing, collecting
 * bond points and buying chat media. What can be chosen or bought comes from the check point
 * table, and what the player did is kept in the Scenarios document under the same ids. Each
 * operation validates its ids, changes the document and then builds its reply from it with SaveOf,
 * so the reply has to come last. Scenarios are known to the client by id but to the table by code,
 * and CodeOf and IdOf translate between them.
 */
#include "net/api/scenario.h"

#include "devserver/api/operation.h"
#include "devserver/operations/room_date.h"
#include "devserver/player/phone_history.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/profile.h"
#include "devserver/player/wallet.h"

namespace devserver {
namespace {

using Save = Response::ScenarioSave::List;

/// A row of the table that the pack tool makes from the stories. Its id is its place in the
/// table, counted from 1; a parameter's id is that of its first row.
struct CheckPoint {
  std::string scenario_code;
  // One of select, lp_point, photo, movie or parameter. PointOf compares it, so an id is accepted
  // only by the operation meant for that kind.
  std::string kind;
  std::string code;
  // Charged in ItemType::NoctaCard for a select, photo or movie; 0 makes it free.
  int cost_hc = 0;
  // Bond points that GrantBond adds for an lp_point row.
  int reward_lp = 0;
  int chara_no = 0;
  FIELDS(CheckPoint, scenario_code, kind, code, cost_hc, reward_lp, chara_no)
};

constexpr std::string_view kCheckPointTable = "scenario_check_point";
// What a parameter holds until a scenario's end brings a value for it; EndScenario skips it when
// the client sends it back.
constexpr int kNotSet = -1;

/// What the player has chosen, paid, been given and set in the stories.
struct Scenarios {
  static constexpr std::string_view kDocument = "scenarios";
  struct Point {
    // The row's place in the check point table. Inserting a row before place 5 would make the
    // flags saved for 5 apply to a different point, so new rows belong at the end.
    int id = 0;
    int is_paid = 0;
    int is_select = 0;
    // Set once the bond points were given or the photo or movie was bought. Choices use is_paid
    // and is_select instead.
    int is_get = 0;
    FIELDS(Point, id, is_paid, is_select, is_get)
  };
  struct Played {
    int id = 0;
    int is_clear = 0;
    int progress = 0;
    Array<Shared<Save::ScenarioValue>> values;
    FIELDS(Played, id, is_clear, progress, values)
  };
  struct Value {
    int id = 0;
    int value = kNotSet;
    FIELDS(Value, id, value)
  };
  // Keyed by check point id, while played is keyed by scenario id and parameters by the id that
  // ParameterId gives.
  Array<Shared<Point>> points;
  Array<Shared<Played>> played;
  Array<Shared<Value>> parameters;
  FIELDS(Scenarios, points, played, parameters)
};

const std::vector<CheckPoint>& Table(Call& call) {
  return call.Table<CheckPoint>(std::string(kCheckPointTable));
}

/// The table's rows with their ids.
template <class Visit>
void ForEachPoint(Call& call, Visit visit) {
  const auto& table = Table(call);
  // Index 0 is visited as id 1, which leaves 0 free to mean no row. There is no early exit: a
  // visitor that wants the first match has to remember that it has one.
  for (size_t i = 0; i < table.size(); ++i) visit(static_cast<int>(i) + 1, table[i]);
}

// Several scenarios may name the same parameter. If rows 4 and 9 carry the same code, both resolve
// to 4, so the scenarios share one value. Returns 0 when no row has the code.
int ParameterId(Call& call, const std::string& code) {
  int found = 0;
  ForEachPoint(call, [&](int id, const CheckPoint& row) {
    if (!found && row.kind == "parameter" && row.code == code) found = id;
  });
  return found;
}

const CheckPoint& PointOf(Call& call, int id, std::string_view kind) {
  const auto& table = Table(call);
  // The range is tested first, since table[id - 1] may be read only for an id from 1 to the
  // table's size.
  Require(id >= 1 && id <= static_cast<int>(table.size()) && table[id - 1].kind == kind,
          "no such check point");
  return table[id - 1];
}

// Refuses an unknown scenario, so callers also use it as the check that the id exists.
std::string CodeOf(Call& call, int scenarioId) {
  const auto row = call.master().master_scenario.list.Find(
      [&](auto& row) { return row->scenario_id == scenarioId; });
  Require(static_cast<bool>(row), "no such scenario");
  return row->scenario_code;
}

// Does not refuse as CodeOf does: 0 stands for a code that the master data lack.
int IdOf(Call& call, const std::string& code) {
  const auto row = call.master().master_scenario.list.Find(
      [&](auto& row) { return row->scenario_code == code; });
  return row ? row->scenario_id : 0;
}

// Joins the table's rows for the scenario with the player's flags, so points not yet touched are
// listed too. Call it after the state has been changed, or the reply shows the old flags.
Shared<Save> SaveOf(Call& call, int scenarioId) {
  auto& state = call.Get<Scenarios>();
  const std::string code = CodeOf(call, scenarioId);
  const auto& played = RowFor(state.played, &Scenarios::Played::id, scenarioId);
  auto save = MakeShared<Save>({.id = scenarioId, .code = code});
  save->is_clear = played.is_clear;
  save->progress = played.progress;
  save->scenario_value = played.values;
  ForEachPoint(call, [&](int id, const CheckPoint& row) {
    if (row.scenario_code != code) return;
    const auto& point = RowFor(state.points, &Scenarios::Point::id, id);
    // Parameter rows match none of these branches; they travel in their own record, filled by
    // AddParameters.
    if (row.kind == "select") {
      save->select.Add(MakeShared<Save::Select>({id, row.code, point.is_paid, point.is_select}));
    } else if (row.kind == "lp_point") {
      save->lp_point.Add(MakeShared<Save::LpPoint>({id, row.code, point.is_get}));
    } else if (row.kind == "photo") {
      save->photo.Add(MakeShared<Save::Photo>({id, row.code, point.is_get}));
    } else if (row.kind == "movie") {
      save->movie.Add(MakeShared<Save::Movie>({id, row.code, point.is_get}));
    }
  });
  return save;
}

// Costs and rewards come from the table alone; whether a choice is already paid stands in the
// save. Photo and movie rows are left out.
Shared<Response::Scenario> PricesOf(Call& call, int scenarioId) {
  auto prices = MakeShared<Response::Scenario>();
  prices->scenario_id = scenarioId;
  prices->scenario_code = CodeOf(call, scenarioId);
  ForEachPoint(call, [&](int id, const CheckPoint& row) {
    if (row.scenario_code != prices->scenario_code) return;
    if (row.kind == "select") {
      prices->select.Add(MakeShared<Response::PaidCheckPoint>({id, row.code, row.cost_hc, 0}));
    } else if (row.kind == "lp_point") {
      prices->lp_point.Add(MakeShared<Response::Scenario::LpPoint>({id, row.code, row.reward_lp}));
    }
  });
  return prices;
}

/// Every parameter that the scenario names, with the player's value or -1.
void AddParameters(Call& call, const std::string& code, Response::Parameter& record) {
  auto& state = call.Get<Scenarios>();
  for (const auto& row : Table(call)) {
    if (row.kind != "parameter" || row.scenario_code != code) continue;
    const int id = ParameterId(call, row.code);
    // A parameter may be named twice in one scenario, or by two scenarios of the same start. Both
    // rows resolve to one id, and it is listed once.
    if (record.list.Any([&](auto& known) { return known->id == id; })) continue;
    const int value = RowFor(state.parameters, &Scenarios::Value::id, id).value;
    record.list.Add(MakeShared<Response::Parameter::List>({id, row.code, value}));
  }
}

void StartScenario(CallOf<Api::ScenarioStart>& call) {
  // The first scenario is read with front() below, which needs a list that is not empty.
  Require(!call.body.scenario.empty(), "no scenario");
  for (const auto& scenario : call.body.scenario) {
    const std::string code = CodeOf(call, scenario.scenario_id);
    call.reply.scenario_save->list.Add(SaveOf(call, scenario.scenario_id));
    AddParameters(call, code, *call.reply.parameter);
    RecordPhoneCall(call, scenario.scenario_id, false);
    call.Get<PlaySaves>().MarkPartStory(scenario.scenario_id,
                                        Response::PartSave::ScenarioAndTouchStatus::IN_PROGRESS);
  }
  // The reply holds the prices of a single scenario, so with several started at once only the
  // first one's are sent.
  call.reply.scenario = PricesOf(call, call.body.scenario.front().scenario_id);
  call.KeepAsIs(call.reply.scenario_save, call.reply.parameter, call.reply.scenario);
}
REGISTER(Operation, Serve<StartScenario>())

void StoreValues(Scenarios::Played& played, const auto& values) {
  for (const auto& value : values) {
    // Values are merged by key: with a = 1 and b = 2 stored, a request that sends only b = 5
    // leaves a = 1 and b = 5.
    auto row = played.values.Find([&](auto& row) { return row->key == value.key; });
    if (!row) {
      row = MakeShared<Save::ScenarioValue>();
      played.values.Add(row);
    }
    row->key = value.key;
    row->value = value.value;
  }
}

void EndScenario(CallOf<Api::ScenarioEnd>& call) {
  const int scenarioId = call.body.scenario_id;
  // Looked up before anything is recorded, so that an unknown scenario leaves no trace.
  const std::string code = CodeOf(call, scenarioId);
  auto& state = call.Get<Scenarios>();
  auto& played = RowFor(state.played, &Scenarios::Played::id, scenarioId);
  played.is_clear = 1;
  played.progress = call.body.progress;
  StoreValues(played, call.body.scenario_value);
  RecordPhoneCall(call, scenarioId, call.body.is_skip == 0);
  RecordRoomDateEnd(call, scenarioId);
  call.Get<PlaySaves>().MarkPartStory(scenarioId, Response::PartSave::ScenarioAndTouchStatus::END);
  // Id 0 names a parameter that the server never gave out, and -1 one that was not set.
  for (const auto& parameter : call.body.parameter) {
    if (parameter.parameter_id <= 0 || parameter.value == kNotSet) continue;
    // Called for its check alone: an id outside the table, or of a row that is not a parameter, is
    // refused before a value is stored under it.
    PointOf(call, parameter.parameter_id, "parameter");
    RowFor(state.parameters, &Scenarios::Value::id, parameter.parameter_id).value = parameter.value;
  }
  call.reply.scenario_save->list.Add(SaveOf(call, scenarioId));
  AddParameters(call, code, *call.reply.parameter);
  call.KeepAsIs(call.reply.scenario_save, call.reply.parameter);
}
REGISTER(Operation, Serve<EndScenario>())

void BreakScenario(CallOf<Api::ScenarioBreak>& call) {
  const int scenarioId = call.body.scenario_id;
  // The code is not needed here; the call refuses an unknown scenario before progress is kept for
  // it.
  CodeOf(call, scenarioId);
  auto& played = RowFor(call.Get<Scenarios>().played, &Scenarios::Played::id, scenarioId);
  // is_clear is left alone, so a story that was finished once stays cleared when a later replay is
  // broken off.
  played.progress = call.body.progress;
  StoreValues(played, call.body.scenario_value);
  call.reply.scenario_save->list.Add(SaveOf(call, scenarioId));
  call.KeepAsIs(call.reply.scenario_save);
}
REGISTER(Operation, Serve<BreakScenario>())

/// Records a choice; a priced one is charged the first time only.
void SelectChoice(CallOf<Api::ScenarioSelect>& call) {
  const CheckPoint& row = PointOf(call, call.body.select_id, "select");
  auto& point = RowFor(call.Get<Scenarios>().points, &Scenarios::Point::id, call.body.select_id);
  // With a cost of 50, the first choice spends 50 and sets is_paid; choosing it again finds the
  // flag and spends nothing.
  if (!point.is_paid && row.cost_hc > 0) Spend(call, ItemType::NoctaCard, row.cost_hc);
  // Set for free choices too, and only after Spend, so a payment that throws does not leave the
  // choice marked as paid.
  point.is_paid = 1;
  point.is_select = 1;
  call.reply.scenario_save->list.Add(SaveOf(call, IdOf(call, row.scenario_code)));
  call.KeepAsIs(call.reply.scenario_save);
}
REGISTER(Operation, Serve<SelectChoice>())

/// Gives the bond points of a story line, once.
void GrantBond(CallOf<Api::ScenarioLpPoint>& call) {
  const CheckPoint& row = PointOf(call, call.body.lp_point_id, "lp_point");
  auto& point = RowFor(call.Get<Scenarios>().points, &Scenarios::Point::id, call.body.lp_point_id);
  // A repeat is refused here, whereas a repeated choice or purchase is answered again without a
  // charge.
  Require(!point.is_get, "already given");
  // The character comes from the request, so it is looked up before points are booked under its
  // id.
  const bool known = call.master().master_character.list.Any(
      [&](auto& character) { return character->character_id == call.body.character_id; });
  Require(known, "no such character");
  call.Get<Bonds>().Points(call.body.character_id) += row.reward_lp;
  point.is_get = 1;
  call.reply.scenario_save->list.Add(SaveOf(call, IdOf(call, row.scenario_code)));
  call.KeepAsIs(call.reply.scenario_save);
}
REGISTER(Operation, Serve<GrantBond>())

/// Sells a chat picture or movie; one bought before costs nothing again.
template <class Purchase>
void BuyMedia(CallOf<Purchase>& call, int pointId, std::string_view kind) {
  const CheckPoint& row = PointOf(call, pointId, kind);
  // The template keyword is needed because the type of call depends on Purchase; without it the <
  // would be read as a comparison.
  auto& point = RowFor(call.template Get<Scenarios>().points, &Scenarios::Point::id, pointId);
  // is_get serves both as the mark of ownership and as proof of payment, so it is tested before
  // the charge and set after it.
  if (!point.is_get && row.cost_hc > 0) Spend(call, ItemType::NoctaCard, row.cost_hc);
  point.is_get = 1;
  call.reply.scenario_save->list.Add(SaveOf(call, IdOf(call, row.scenario_code)));
  call.KeepAsIs(call.reply.scenario_save);
}

// The kind passed along keeps a movie's id from being bought as a photo.
void BuyPhoto(CallOf<Api::ScenarioBuyPhoto>& call) { BuyMedia(call, call.body.photo_id, "photo"); }
REGISTER(Operation, Serve<BuyPhoto>())

void BuyMovie(CallOf<Api::ScenarioBuyMovie>& call) { BuyMedia(call, call.body.movie_id, "movie"); }
REGISTER(Operation, Serve<BuyMovie>())

}  // namespace
}  // namespace devserver
