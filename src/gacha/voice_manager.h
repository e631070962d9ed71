#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/reflect/enum.h"

namespace TAVRO::Gacha {

/// The voices that greet a card won.
class VoiceManager : public BehaviourSingleton<VoiceManager> {
 public:
  NESTED_ENUM(GachaVoiceId, CHARA_COMMON = 0, CHARA_SR = 1, CHARA_SSR = 2, MEMORY_COMMON = 3,
              MEMORY_SR = 4, MEMORY_SSR = 5)

  /// The voice of that character and kind: a few characters have a line of their own.
  static std::string VoiceFileName(int charaId, GachaVoiceId voiceId);
  static void PlayVoice(int charaId, GachaVoiceId voiceId, bool isOverlap);
  /// Stops the voice that is playing first.
  static void PlayVoice(const std::string& fileName, bool isOverlap);
  static bool isPlayVoice();
};

}  // namespace TAVRO::Gacha
