/*
 * Caps the shown count at a positive goal, so 7 of 5 reads 5 of 5; a zero goal leaves it uncapped.
 */
#include "missions/items/achievement_rate.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "engine/base/format.h"

namespace TAVRO::SceneMission {

std::string AchievementRateText(int64_t progress, int64_t need) {
  const int64_t shown = need > 0 ? std::min(progress, need) : progress;
  return Format(Localize::LocalizeManager::Get("MISSION_ACHIEVEMENT_RATE"), shown, need);
}

}  // namespace TAVRO::SceneMission
