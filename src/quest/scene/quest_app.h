#pragma once

#include "core/app/app_scene_base.h"

namespace TAVRO::SceneQuest {

/// The quest map as an app of the phone. Its opening waits for the scene's state machine to
/// build the map, and the map waits for its splash to close; it hides the map's dialogs while
/// another app covers it, and turns the header's home and back into the app's returns.
class QuestApp : public SceneHome::AppSceneBase {
 public:
  std::string LocalizeLabel() const override { return "HOME_APP_QUEST"; }
  SceneId SceneID() const override { return SceneId::SceneQuest; }
  std::string BgmPath() const override { return bgmPath; }

  Step FirstPrepare() override;
  Step Prepare() override;
  Step AfterPrepare() override;
  Step Intro() override;
  Step Interrput() override;
  Step Resume() override;
  Step Release() override;

 protected:
  void Update() override;

 private:
  /// The quest and map whose music plays, chosen as the map builder chooses its map.
  void ChooseMusic();
  void ShowCoveredParts(bool shown);

  bool isEnableLauncherBySceneMove = false;
  std::string bgmPath;
};

}  // namespace TAVRO::SceneQuest
