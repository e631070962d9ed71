#include "devserver/player/play_saves.h"

#include "devserver/api/operation.h"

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
  record.id = call.Get<PlaySaves>().startSuggestionId;
}
REGISTER(RecordSource, Supply<FillStartSuggestion>())

}  // namespace

void PlaySaves::MarkPartStory(int scenarioId, PartSave::ScenarioAndTouchStatus status) {
  for (const auto& story : part.scenario)
    if (story->id == scenarioId) story->status = ToInt(status);
}

}  // namespace devserver
