#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneJOBS::UI {

/// The countdown of a job: days from two days on, else "h:mm:ss".
struct JobsTimerTextGenerator {
  /// From this many hours the countdown counts days.
  static constexpr int NumberOfDaysThreshold = 48;

  /// Nothing once no time remains.
  static void GenerateText(TimeSpan remaining, const Ref<Text>& text_time,
                           const Ref<Text>& text_unit);
};

}  // namespace TAVRO::SceneJOBS::UI
