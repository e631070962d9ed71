#pragma once

#include <string>

#include "content/sound/se_id.h"
#include "core/behaviour/behaviour_base.h"
#include "quest/quest_types.h"

namespace TAVRO::SceneQuest {

using Util::Sound::SeId;

}  // namespace TAVRO::SceneQuest

namespace TAVRO::SceneQuest::UI {

/// The effects and music of the quest map and its dialogs. The music stops when the scene ends.
class QuestSoundSystem : public BehaviourBase {
 public:
  /// Invalid plays nothing.
  static void PlaySE(SeId seId);
  static void PlayBGM(MapType mapType, const std::string& questCode);
  /// The main story has a track per map; a birthday event has its own; other events share one.
  static std::string GetBGMPath(const std::string& questCode, MapType mapType);
  static void StopBGM(float fadeTime, bool bDestroy);

 protected:
  void OnDestroy() override;
};

}  // namespace TAVRO::SceneQuest::UI
