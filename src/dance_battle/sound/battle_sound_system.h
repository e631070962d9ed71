#pragma once

#include <string>

#include "content/sound/se_id.h"
#include "core/behaviour/behaviour_base.h"
#include "engine/reflect/enum.h"

namespace TAVRO::SceneBattle {

/// The battle's front to the sound service: stage and result music, effects and the characters'
/// voices. When the scene's component goes, the music stops.
class BattleSoundSystem : public BehaviourBase {
 public:
  NESTED_ENUM(BattleVoiceId, battle001, battle002, battle003, battle004, battle005, battle006,
              battle007, battle008, battle009, battle010, battle011, battle012, battle013,
              battle014, battle015, battle016, battle017, battle018, battle019)

  /// The voice's name: "vo{chara:D3}_battleNNN", with "_{variant:D2}" for the ids that have them.
  static std::string VoiceFileName(int fileID, int chara, int randNo);

  static void Initialize();
  /// The music of a stage attribute: "stage0003".
  static void PlayBGM(int stageId);
  static void PlayResultBGM();
  static void StopBGM(float fadeTime, bool bDestroy);
  static void PlaySE(Util::Sound::SeId seId, bool isLoop = false);
  static void StopCyalumesSE();
  /// `randNo` -1 draws a variant for the ids that have them.
  static void PlayVoice(int fileID, int chara, int randNo, bool isOverlap);
  static void PlayVoice(std::string fileName, bool isOverlap);
  static bool isPlayVoice();
  static void StopVoice();

 protected:
  void OnDestroy() override;
};

}  // namespace TAVRO::SceneBattle
