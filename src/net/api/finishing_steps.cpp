// What some operations do after the common finish.
#include "dance_battle/entry.h"
#include "data/quests/scene_option.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "data/teams/team_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "net/api/card.h"
#include "net/api/flickreel.h"
#include "net/api/gacha.h"
#include "net/api/present.h"
#include "net/api/quest.h"
#include "net/api/week_quest.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Network::Api {
namespace {

using Analytics = Util::Ad::Event::Manager;

// The hunt boost rate that means no boost; a higher rate counts as boosted.
constexpr int kRateWithoutBoost = 100;

// Reports every card among the rewards to analytics. Null rewards, rewards without a card result
// and ids of 0 or less are passed over, so a mixed list can be handed in as it is: card 12, an
// item and card 12 again give two reports of 12.
void ReportCards(const auto& rewards) {
  for (const auto& reward : rewards) {
    if (reward && reward->card_result && reward->card_result->card_id > 0) {
      Analytics::GetCard(reward->card_result->card_id);
    }
  }
}

}  // namespace

// Resets the team data only after a success: when the call fails, the teams keep the power they
// had.
void CardUpLv::OnFinish(Network::Status status, int64_t responseCode) {
  Base::OnFinish(status, responseCode);
  if (status == Status::Success) Data::TeamDataManager::Reset();
}

void FlickreelSendComment::OnFinish(Network::Status status, int64_t responseCode) {
  Base::OnFinish(status, responseCode);
  if (status != Status::Success) return;
  // Counts the entries sent, not the stock comments within them or the effects: two entries with
  // three comments each add 2. The numbers come from the posted body, not from the reply.
  Data::FlickreelDataManager::AddPostCount(post_data.flickreel_id,
                                           static_cast<int>(post_data.comment.size()));
}

void GachaBuy::OnFinish(Network::Status status, int64_t responseCode) {
  Base::OnFinish(status, responseCode);
  const auto& result = response_data->gacha_result;
  // A success may come without a result, and then there is nothing to report.
  if (status != Status::Success || !result) return;
  ReportCards(result->lot);
  ReportCards(result->count_reward);
}

// Login bonuses go through the same filter as gacha rewards, so bonuses that are not cards go
// unreported.
void InfoReceiveLoginBonusList::OnFinish(Network::Status status, int64_t responseCode) {
  Base::OnFinish(status, responseCode);
  if (status == Status::Success) ReportCards(response_data->login_bonus_result->list);
}

// Starting a battle ends the team-edit step of a tutorial. At most one tutorial moves on for each
// start, the prologue being tested first; at any other step nothing changes.
void QuestStartBattle::OnFinish(Network::Status status, int64_t responseCode) {
  using Tutorial::TutorialManager;
  using Tutorial::TutorialStep;
  Base::OnFinish(status, responseCode);
  if (status != Status::Success) return;
  if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::TeamEdit1)) {
    TutorialManager::SetTutorialStep(TutorialType::Prologue, TutorialStep::Battle, false);
  } else if (TutorialManager::IsTutorial(TutorialType::Quest, TutorialStep::TeamEdit2)) {
    TutorialManager::SetTutorialStep(TutorialType::Quest, TutorialStep::End, false);
  }
}

void QuestEndBattle::OnFinish(Network::Status status, int64_t responseCode) {
  Base::OnFinish(status, responseCode);
  if (status != Status::Success) return;
  const auto& battle = SceneBattle::CurrentOption();
  // The win, the stage and the mission count come from the battle's current option, not from the
  // server's reply.
  if (battle.IsWin) Analytics::ClearBattle(battle.stageId, battle.MissionCount);
  const auto& result = response_data->battle_result;
  // One boosted row is enough, and however many there are, one event is sent. The test is strict:
  // a rate of 100 does not count, 150 does. Null rows are skipped, and the result itself may be
  // null.
  const bool isBoosted = result && result->list.Any([](auto& row) {
    return row && row->hunt_boost_rate > kRateWithoutBoost;
  });
  if (isBoosted) {
    Analytics::Event_GetBoost(SceneQuest::SceneOption::GetNowBattleEventID(battle.stageId));
  }
}

// Hands the map data the server's time from the reply, so it does not depend on the device clock.
void WeekQuestGetList::OnFinish(Network::Status status, int64_t responseCode) {
  Base::OnFinish(status, responseCode);
  if (status == Status::Success) Data::WeekQuestMapDataManager::Set(response_data->server_time);
}

// A reset passes on the server's time just as reading the list does.
void WeekQuestResetCount::OnFinish(Network::Status status, int64_t responseCode) {
  Base::OnFinish(status, responseCode);
  if (status == Status::Success) Data::WeekQuestMapDataManager::Set(response_data->server_time);
}

}  // namespace TAVRO::Network::Api
