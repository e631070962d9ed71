#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "content/sound/se_id.h"

namespace TAVRO::Util::Sound {

/// The sound that an effect plays: the built-in resource "Se/<soundId>" or the bundle
/// "sound/se/<soundId>". It lives in a header of its own so that the pack tool can find the
/// sounds that the code names.
struct SeSound {
  std::string soundId;
  /// Built into the game, so that it sounds in the frame of the tap.
  bool bResources = false;
};

namespace SeSoundTable {

/// Consecutive ids whose sounds are numbered consecutively. The ids here name the ends of runs,
/// not effects that are played.
struct Run {
  SeId first;
  SeId last;
  const char* pattern;
  int firstNumber = 1;
  bool builtIn = false;
};

inline constexpr Run kRuns[] = {
    {SeId::Select, SeId::AdvMessage, "common{:03}", 1, true},
    {SeId::CurtainOpen, SeId::battle009, "battle{:03}"},
    {SeId::battle010_01, SeId::battle010_06, "battle010_{:02}"},
    {SeId::battle011, SeId::battle053, "battle{:03}", 11},
    {SeId::meeting001, SeId::meeting017, "meeting{:03}"},
    {SeId::menu001, SeId::menu078, "menu{:03}"},
    {SeId::WeekQuest_GameStart, SeId::WeekQuest_OpenBox, "weekly_quest{:03}"},
};

}  // namespace SeSoundTable

/// None for SeId::Invalid.
inline std::optional<SeSound> SoundOf(SeId id) {
  for (const SeSoundTable::Run& run : SeSoundTable::kRuns) {
    if (id < run.first || id > run.last) continue;
    const int number = run.firstNumber + static_cast<int>(id) - static_cast<int>(run.first);
    return SeSound{fmt::format(fmt::runtime(run.pattern), number), run.builtIn};
  }
  return std::nullopt;
}

}  // namespace TAVRO::Util::Sound
