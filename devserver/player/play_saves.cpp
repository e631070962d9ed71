#include "devserver/player/play_saves.h"

#include "devserver/api/operation.h"
#include "devserver/player/touch_visits.h"

namespace devserver {
namespace {

void FillPartSave(Call& call, Response::PartSave& record) { record = call.Get<PlaySaves>().part; }
REGISTER(RecordSource, Supply<FillPartSave>())

void FillSuggestionSave(Call& call, Response::SuggestionSave& record) {
  record = call.Get<PlaySaves>().suggestion;
}
REGISTER(RecordSource, Supply<FillSuggestionSave>())

void FillWeekQuestSave(Call& call, Response::WeekQuestSave& record) {
  record = call.Get<PlaySaves>().weekQuest;
}
REGISTER(RecordSource, Supply<FillWeekQuestSave>())

void FillStartSuggestion(Call& call, Response::StartSuggestion& record) {
  auto& saves = call.Get<PlaySaves>();
  OfferDeveloperVisit(call, saves);
  record.id = saves.startSuggestionId;
}
REGISTER(RecordSource, Supply<FillStartSuggestion>())

}  // namespace

void PlaySaves::BeginBattle(const Response::BattleSave& started) {
  if (part.id != started.id) return;
  part.battle_status = ToInt(PartSave::BattleStatus::IN_PROGRESS);
  battle = started;
}

void PlaySaves::EndBattle(int partId, bool won) {
  if (part.id != partId) return;
  part.battle_status =
      ToInt(won ? PartSave::BattleStatus::END_WIN : PartSave::BattleStatus::END_LOSE);
  if (!part.scenario.empty())
    part.scenario[0]->status = ToInt(PartSave::ScenarioAndTouchStatus::END);
}

void PlaySaves::MarkPartStory(int scenarioId, PartSave::ScenarioAndTouchStatus status) {
  for (const auto& story : part.scenario)
    if (story->id == scenarioId) story->status = ToInt(status);
}

}  // namespace devserver
