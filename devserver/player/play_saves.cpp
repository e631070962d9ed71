/*
 * Fills four reply records from the player's PlaySaves document and carries the part under way
 * through its battle. The state lies in part.battle_status: BeginBattle sets IN_PROGRESS and keeps
 * the team and cards, EndBattle sets END_WIN or END_LOSE, and ForgetPart blanks all of it.
 * Beginning or ending a battle of another part changes nothing.
 */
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
  // Offered before the id is read, so that a visit the offer puts into the saves goes out in this
  // same reply.
  OfferDeveloperVisit(call, saves);
  record.id = saves.startSuggestionId;
}
REGISTER(RecordSource, Supply<FillStartSuggestion>())

}  // namespace

bool PlaySaves::IsBattleAhead(int partId) const {
  return part.id == partId && part.battle_status == ToInt(PartSave::BattleStatus::BEGIN);
}

bool PlaySaves::IsBattleUnderWay(int partId) const {
  return part.id == partId && part.battle_status == ToInt(PartSave::BattleStatus::IN_PROGRESS);
}

void PlaySaves::BeginBattle(const Response::BattleSave& started, std::vector<int> cards) {
  if (part.id != started.id) return;
  part.battle_status = ToInt(PartSave::BattleStatus::IN_PROGRESS);
  battle = started;
  battleCards = std::move(cards);
}

void PlaySaves::EndBattle(int partId, bool won) {
  if (part.id != partId) return;
  part.battle_status =
      ToInt(won ? PartSave::BattleStatus::END_WIN : PartSave::BattleStatus::END_LOSE);
  // A part can have no scenario rows. Otherwise only the first is ended here, and later ones keep
  // their status.
  if (!part.scenario.empty())
    part.scenario[0]->status = ToInt(PartSave::ScenarioAndTouchStatus::END);
}

void PlaySaves::ForgetPart() {
  part = NoPart();
  battle = {};
  battleCards.clear();
}

void PlaySaves::MarkPartStory(int scenarioId, PartSave::ScenarioAndTouchStatus status) {
  for (const auto& story : part.scenario)
    if (story->id == scenarioId) story->status = ToInt(status);
}

}  // namespace devserver
