/*
 * Writes the time left as whole days or as a clock, and shows the unit text only for days.
 */
#include "jobs/map/jobs_timer_text_generator.h"

#include <cmath>

#include "content/localize/localize_manager.h"

namespace TAVRO::SceneJOBS::UI {

using Localize::LocalizeManager;

void JobsTimerTextGenerator::GenerateText(TimeSpan remaining, const Ref<Text>& text_time,
                                          const Ref<Text>& text_unit) {
  // Both texts keep their last content.
  if (remaining.TotalMilliseconds() <= 0) return;
  if (remaining.TotalHours() >= NumberOfDaysThreshold) {
    // Part days are cut off: 71 hours show as 2.
    const int days = static_cast<int>(std::trunc(remaining.TotalDays()));
    UIBase::SetText(text_time, Format("{0:#,0}", days));
    UIBase::SetActive(text_unit, true);
    UIBase::SetText(text_unit,
                    Format(LocalizeManager::Get("JOBS_JOBSINFO_RIMIT_TIME2", days != 1), ""));
    return;
  }
  // Total hours do not wrap at a day: 30 hours stay 30, not 6.
  const int hours = static_cast<int>(std::trunc(remaining.TotalHours()));
  UIBase::SetText(text_time, Format(LocalizeManager::Get("JOBS_JOBSINFO_RIMIT_TIME"), hours,
                                    remaining.Minutes(), remaining.Seconds()));
  UIBase::SetActive(text_unit, false);
}

}  // namespace TAVRO::SceneJOBS::UI
