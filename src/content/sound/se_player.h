#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/sound/se_sound.h"

namespace TAVRO::Util::Sound {

/// Plays the interface's sound effects. SeId::Invalid is ignored.
class SePlayer {
 public:
  using SeData = SeSound;

  static void PlaySE(SeId id, bool bLoop = false);
  /// Only a looping effect can be stopped.
  static void StopSE(SeId id);
  static void FadeSE(SeId id, float duration, float volume);
  static bool IsPlaying(SeId id);

  static std::optional<SeData> Data(SeId id);

 private:
  /// Every effect's sound, made once on first use.
  static const std::map<SeId, SeData>& datas();
};

}  // namespace TAVRO::Util::Sound
