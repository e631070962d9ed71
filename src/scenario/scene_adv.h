#pragma once

#include "core/scene/scene_base.h"
#include "scenario/play_setting.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "ui_common/media/full_screen_view_media_controller.h"

namespace TAVRO::Adv {

class MenuManager;
class CharacterManager;
class BgManager;
class TitleView;

/// The root of the story scene: it plays the setting that the entry left and then loads the
/// setting's next scene.
class SceneAdv : public OrbisUtil::Scene::SceneBase, private AdvStage {
 public:
  static Ref<PlaySetting> CurrentSetting();
  static void SetCurrentSetting(Ref<PlaySetting> setting);

  /// The back key ends the story at its next row.
  void closeAction();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Step Run();

  Weak<PlaySetting> played;
  /// The scene's cameras, handed to the setting as its `cameraBg` and `cameraChara`.
  Ref<Camera> camBg;
  Ref<Camera> camChara;
  FIELDS(SceneAdv, widItemPrefab, widBgPrefab, snsRoomPrefab, charaAuraPrefabs, bgSwitchPrefab,
         bgManager, transCharaRoot, transDirectionRoot, transUIRoot, menuManager, messageBox,
         charaManager, screenFilter, camBg, camChara, titleView, movie, moveStill, imageStill)
};

}  // namespace TAVRO::Adv
