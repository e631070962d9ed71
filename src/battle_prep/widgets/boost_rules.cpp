/*
 * Answers whether boosts apply, from quest progress, campaigns and hunt events. IsHuntBoosted
 * combines the timed and the special test after its own check that the event has data and is not
 * closed; called alone, those two tests skip that check.
 */
#include "battle_prep/widgets/boost_rules.h"

#include "data/events/event_data.h"
#include "data/quests/quest_clear_data_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "net/records/server_date.h"
#include "quest/map/coma_data_manager.h"

namespace TAVRO::SceneQuest::UI {

namespace {

/// A rate of 1 raises nothing.
constexpr float kPlainRate = 1;

}  // namespace

bool BoostRules::AreShown() {
  const auto lesson = Data::QuestClearDataManager::GetPartClearInfo(
      Data::MasterQuestDataManager::GetPartID_Tutorial23_20());
  return lesson && lesson->is_clear != 0;
}

bool BoostRules::IsCampaignRunning(Network::CampaignType type) {
  using Coma::ComaDataManager;
  // Looks up the campaign for the quest, chapter and map type that ComaDataManager currently
  // holds, so the answer changes with them.
  const auto campaign = Data::QuestClearDataManager::GetCampaignInfo(
      ComaDataManager::QuestCode(), ComaDataManager::ChapterNum(),
      ToInt(ComaDataManager::MapTypeInfo()), ToInt(type));
  return campaign && campaign->IsCampaign();
}

bool BoostRules::IsTimedHuntBoost(const Data::EventData& eventData) {
  const auto hunt = eventData.Hunt();
  const auto boost = hunt ? hunt->boost : nullptr;
  // A rate of 1.5 counts only inside the boost's period, judged by server time; a rate of 1 fails
  // at once.
  return eventData.HantLimitedTimeRate() > kPlainRate && boost &&
         Network::Response::Period{boost->start, boost->end}.Contains(
             Network::Response::ServerNow());
}

bool BoostRules::IsSpecialHuntBoost(const Data::EventData& eventData) {
  return eventData.HantSpecialRate() > kPlainRate;
}

bool BoostRules::IsHuntBoosted(const Data::EventData& eventData) {
  return eventData.Data && eventData.EventStatus() != Network::EventStatus::Close &&
         (IsTimedHuntBoost(eventData) || IsSpecialHuntBoost(eventData));
}

}  // namespace TAVRO::SceneQuest::UI
