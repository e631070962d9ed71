/*
 * Shows each boost of a map only while its campaign runs. CampaignControl passes the map and a
 * campaign type to each BoostInfoUI, which looks the campaign up, takes its end as `endTime` and
 * lets the base class count down and hide it.
 */
#include "quest/ui/campaign_control.h"

#include "core/time/game_timer.h"
#include "data/quests/quest_clear_data_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(BoostInfoUI)
COMPONENT(CampaignControl)

void BoostInfoUI::Initialize(std::string questCode, int chapterNo, MapType mode_type,
                             Network::CampaignType campaignType, bool isDisplayLimitTime) {
  const auto campaign = Data::QuestClearDataManager::GetCampaignInfo(
      questCode, chapterNo, ToInt(mode_type), ToInt(campaignType));
  if (!campaign || !campaign->IsCampaign()) {
    StopCountdown();
    SetActive(false);
    return;
  }
  SetActive(true);
  endTime = campaign->End();
  SetActive(eventLimitText.get(), isDisplayLimitTime);
  if (isDisplayLimitTime)
    SetText(eventLimitText.get(), LeftTimeText(endTime - App::GameTimer::Now()));
  // Started even when the time is not displayed, because this step is also what hides the boost
  // when its campaign ends.
  RestartCountdown(UpdateCampaignDateTime());
}

void BoostInfoUI::OnEnable() {
  BaseIconUI::OnEnable();
  // Before Initialize has found a running campaign there is no end to count to, so being shown
  // starts nothing.
  if (isStartUpdateDateTime) RestartCountdown(UpdateCampaignDateTime());
}

Step BoostInfoUI::UpdateCampaignDateTime() { co_await CountDownAndHide(eventLimitText.get()); }

void CampaignControl::Initialize(std::string questCode, int chapterNo, MapType mode_type,
                                 bool isDisplayLimitTime) {
  using Network::CampaignType;
  const std::pair<OptionalRef<BoostInfoUI>*, CampaignType> boosts[] = {
      {&expBoostInfoUI, CampaignType::Exp},
      {&itemBoostInfoUI, CampaignType::ItemDrop},
      {&coinBoostInfoUI, CampaignType::Money}};
  // Until the lesson is over the boosts are hidden without looking up their campaigns.
  const bool lessonOver = Data::QuestClearDataManager::IsClearTutorial23_20();
  for (const auto& [boost, type] : boosts) {
    if (!*boost) continue;
    if (lessonOver)
      (*boost)->Initialize(questCode, chapterNo, mode_type, type, isDisplayLimitTime);
    else
      SetActive(boost->get(), false);
  }
}

}  // namespace TAVRO::SceneQuest::UI
