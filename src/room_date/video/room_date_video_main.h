#pragma once

#include <string>

#include "core/app/app_scene_base.h"

namespace TAVRO::RoomDate {

class CharacterManager;
class RoomImageController;
class RoomDateVideoUIController;
class ScriptStore;

/// The video-call date: one script, its characters in booths shown as call tiles, answered by
/// the call screen's footer and stamps; it leaves by itself when the script ends.
class RoomDateVideoMain : public SceneHome::AppSceneBase {
 public:
  struct HandOff {
    bool isMap = false;
    bool isPreMap = false;
    bool isMemory = false;
    bool isNozoki = false;
    std::string scriptName = "roomDateTestVideo";
    /// The characters show as icons only: no booth camera draws.
    bool ModelOff = false;
  };
  static HandOff& Statics();

  std::string LocalizeLabel() const override { return ""; }
  SceneId SceneID() const override { return SceneId::SceneRoomDateVideo; }
  Step Prepare() override;
  void ReturnHome() { SetReturnHome(); }
  void ReturnApp() { SetReturnPrevApp(); }

 private:
  Step Video();

  Ref<RoomDateVideoUIController> uiController;
  Ref<CharacterManager> chara;
  Ref<RoomImageController> roomImage;
  /// The call's date scripts, each found by its scenario code.
  Ref<ScriptStore> videoScript;
  Action<> backAct;
  FIELDS(RoomDateVideoMain, uiController, chara, roomImage)
};

}  // namespace TAVRO::RoomDate
