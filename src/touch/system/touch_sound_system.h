#pragma once

#include <string>

#include "content/sound/se_id.h"
#include "core/behaviour/behaviour_base.h"

namespace TAVRO::SceneTouch {

/// The sounds of a visit. Its music ends with the scene.
class TouchSoundSystem : public BehaviourBase {
 public:
  static constexpr std::string_view kBgm = "bgm007";

  static void PlaySE(Util::Sound::SeId seId, bool bLoop);
  static void StopSE(Util::Sound::SeId seId);
  static void PlayBGM();
  static void StopBGM(float fadeTime, bool bDestroy);
  /// The placeholder voice "dummy" is never played.
  static void PlayVoice(const std::string& voicePath, bool isOverLap);
  static void Initialize();

 protected:
  void OnDestroy() override;
};

}  // namespace TAVRO::SceneTouch
