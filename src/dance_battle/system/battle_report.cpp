/*
 * Keeps the battle report's answer in one global slot, reachable without an instance and replaced
 * or emptied as a whole.
 */
#include "dance_battle/system/battle_report.h"

#include "net/api/quest.h"

namespace TAVRO::SceneBattle {
namespace {

struct ReportSlot {
  Ref<Network::Api::QuestEndBattle> reply;
};

}  // namespace

void BattleReport::Reset() { Global<ReportSlot>().reply = nullptr; }

void BattleReport::Keep(Ref<Network::Api::QuestEndBattle> reply) {
  Global<ReportSlot>().reply = std::move(reply);
}

Ref<Network::Api::QuestEndBattle> BattleReport::Reply() { return Global<ReportSlot>().reply; }

int BattleReport::StartSuggestionId() {
  const auto reply = Reply();
  // A missing answer and an answer without a suggestion both end as null here, so both give 0.
  const auto& suggestion = reply ? reply->response_data->start_suggestion : nullptr;
  return suggestion ? suggestion->id : 0;
}

}  // namespace TAVRO::SceneBattle
