/*
 * Shows the weekly AP against the stored map's maximum and animates changes with the count
 * procedures of its base class.
 */
#include "weekly_quest/header/week_ap.h"

#include "data/quests/week_quest_map_data_manager.h"

namespace TAVRO::SceneWeekQuest::Header {
namespace {

constexpr float kCountSeconds = 1.0f;

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::Header::WeekAp)

void WeekAp::Init(int num) {
  oldNum = num;
  SetHaveNum(num);
  StopCount();
}

void WeekAp::UpdateHaveNum(int num) {
  StopCount();
  if (num != oldNum) {
    if (gameObject()->activeInHierarchy()) {
      countAnimation = StartCoroutine(num > oldNum ? NumUpProc(oldNum, num, kCountSeconds, 0)
                                                   : NumDownProc(oldNum, num, kCountSeconds, 0));
    } else {
      SetHaveNum(num);
    }
  }
  // Holds the target from the start of a count, so Total() gives the new number while the text is
  // still counting.
  oldNum = num;
}

void WeekAp::SetHaveNum(int haveCount) {
  const auto map = Data::WeekQuestMapDataManager::Data();
  // For example "1,200/3,000"; the maximum reads 0 while no map is stored.
  SetText(textNumHave, Format("{0:#,0}/{1:#,0}", haveCount, map ? map->max_week_ap : 0));
}

void WeekAp::StopCount() { std::exchange(countAnimation, nullptr).Stop(); }

}  // namespace TAVRO::SceneWeekQuest::Header
