#pragma once

#include "core/app/app_scene_base.h"
#include "engine/ui/graphics/canvas_group.h"

namespace TAVRO::SceneBirthday {

namespace UI {
class HeaderUI;
}

/// The player's birthday: the characters take turns to congratulate him, beside the birthday
/// gacha, the birthday movie and the bonus explanation.
class SceneBirthday : public SceneHome::AppSceneBase {
 public:
  /// The display groups that the movie and the dialogs show again, and the gacha hides.
  struct SceneOption {
    OptionalRef<CanvasGroup> canvasGroup_2D;
    OptionalRef<CanvasGroup> canvasGroup_Header;
    /// Not filled by this scene: the phone is left as it is.
    OptionalRef<CanvasGroup> canvasGroup_Phone;
    OptionalRef<CanvasGroup> canvasGroup_2D_Chara;
    void SetActiveAndInteractableCanvasGroup(bool active) const;
  };
  static SceneOption& Option();

  std::string LocalizeLabel() const override { return "HOME_APP_USER_BIRTHDAY"; }
  SceneId SceneID() const override { return SceneId::SceneBirthday; }
  std::string BgmPath() const override { return "bgm012"; }

  Step Prepare() override;
  Step Intro() override;
  Step Interrput() override;
  Step Resume() override;
  Step Init();
  void ReturnPrevApp();
  void ReturnHome();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<UI::HeaderUI> headerUI;
  OptionalRef<CanvasGroup> canvasGroup_2D;
  OptionalRef<CanvasGroup> canvasGroup_Header;
  OptionalRef<CanvasGroup> canvasGroup_Phone;
  OptionalRef<CanvasGroup> canvasGroup_2D_Chara;
  bool isFirstIntro = false;
  FIELDS(SceneBirthday, headerUI, canvasGroup_2D, canvasGroup_Header, canvasGroup_Phone,
         canvasGroup_2D_Chara)
};

}  // namespace TAVRO::SceneBirthday
