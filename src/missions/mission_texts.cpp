/*
 * Fills a localized text with an instant's local date and time; the hour has no leading zero, as
 * in 9:05.
 */
#include "missions/mission_texts.h"

#include "content/localize/localize_manager.h"
#include "engine/base/format.h"

namespace TAVRO::SceneMission {

std::string PeriodText(std::string_view key, const DateTime& at) {
  const DateTime local = at.ToLocalTime();
  return Format(Localize::LocalizeManager::Get(key), local.ToString("yyyy/MM/dd"),
                local.ToString("H:mm"));
}

}  // namespace TAVRO::SceneMission
