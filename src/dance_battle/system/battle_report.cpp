#include "dance_battle/system/battle_report.h"

#include "dance_battle/entry.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/team/character_data_storage.h"
#include "net/api/quest.h"

namespace TAVRO::SceneBattle {
namespace {

using Network::Status;
using Network::Api::QuestEndBattle;

constexpr int kWon = 1;
constexpr int kLost = 2;

struct ReportSlot {
  Ref<QuestEndBattle> reply;
};

int TeamPower(bool isPlayer) {
  const auto team = CharacterDataStorage::instance(isPlayer);
  return team ? team->teamData()->TotalPowers() : 0;
}

}  // namespace

void BattleReport::Reset() { Global<ReportSlot>().reply = nullptr; }

Ref<QuestEndBattle> BattleReport::Reply() { return Global<ReportSlot>().reply; }

Step BattleReport::Send() {
  Reset();
  const SceneOption& option = CurrentOption();
  const auto request = New<QuestEndBattle>();
  QuestEndBattle::PostData& body = request->post_data;
  body.part_id = option.stageId;
  body.result_type = option.IsWin ? kWon : kLost;
  body.star = option.MissionCount;
  const auto player = ScoreController::player();
  body.score = player ? player->GetScore() : 0;
  body.total_parameter = TeamPower(true);
  body.enemy_parameter = TeamPower(false);
  const auto skills = ActiveSkillController::instance();
  body.chain_count = skills ? skills->myMaxChainNum : 0;
  body.battle_cut = option.IsBattleCut ? 1 : 0;
  co_await request->Send(false);
  if (request->Status == Status::Success) Global<ReportSlot>().reply = request;
}

std::string BattleReport::Tips() {
  const auto reply = Reply();
  if (!reply || !reply->response_data->battle_result) return {};
  for (const auto& tip : reply->response_data->battle_result->tips)
    if (tip && !tip->message.empty()) return tip->message;
  return {};
}

}  // namespace TAVRO::SceneBattle
