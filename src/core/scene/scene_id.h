#pragma once

#include "core/prelude.h"

/// A scene's build index. The names are also those of the layouts in Scenes/.
ENUM(SceneId, SceneRoot = 0, SceneRhythmGame, SceneRoomDateVideo, SceneGlintly, SceneQuest, Boot,
     SceneAdv, SceneBattle, SceneBirthday, SceneBoxGacha, SceneCardStory, SceneChat, SceneContacts,
     SceneDailyQuest, SceneUmbracast, SceneGacha, SceneJOBS, SceneLogin, SceneWanderling,
     SceneVestaire, SceneMission, SceneOption, ScenePhone, ScenePost, ScenePrologue, SceneShop,
     SceneTitle, SceneTouch, SceneHomeDate, room000_00, room000_01, SceneHomeNew, Test_SceneHomeApp,
     Test_AdvDebug, Max, Invalid = Max)

/// Facts about the build; it holds none yet.
class BuildInfo {
 public:
  BuildInfo() = default;
};
