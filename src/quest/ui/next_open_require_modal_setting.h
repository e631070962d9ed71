#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::Modal {
class ModalCommon;
}

namespace TAVRO::SceneQuest::UI {

class NextOpenTipsModalUI;

/// The body of the dialog that says why something on the map is not open yet; for a part locked
/// by stars, a gauge of the stars held against those needed.
class NextOpenRequireModalUI : public UIBase {
 public:
  void Initialize(Action<> closeEvent, std::string textSentence, bool isActiveStarNeed,
                  int nowHaveStarNum, int starNeedNum);

 protected:
  void Awake() override;

 private:
  OptionalRef<Canvas> canvas;
  OptionalRef<Button> blackBase;
  OptionalRef<GameObject> starNeed;
  OptionalRef<Text> starNeedNumText;
  OptionalRef<Slider> gauge;
  OptionalRef<Text> textSentence;
  OptionalRef<Button> helpButton;
  FIELDS(NextOpenRequireModalUI, canvas, blackBase, starNeed, starNeedNumText, gauge, textSentence,
         helpButton)
};

/// Opens and closes the requirement dialog of the quest map. Its statics do nothing while no
/// dialog is open.
class NextOpenRequireModalSetting : public BehaviourSingleton<NextOpenRequireModalSetting> {
 public:
  static constexpr std::string_view kTemplatePath = "Quest/Modal_NextOpenRequire";

  static Step CreateNextOpenRequireModal(std::string requireText, bool isActiveStarNeed,
                                         int nowHaveStarNum, int starNeedNum);
  static Step CloseModal();
  /// The tips of the last chapter reply, from a star requirement's help button.
  static Step CreateNextOpenTipsModal();
  /// Closes the requirement dialog, then the tips, then runs `onFinish`.
  static Step CloseAllModal(Action<> onFinish);
  static void SetActiveAllModal(bool active);

 private:
  Step _CreateNextOpenRequireModal(std::string requireText, bool isActiveStarNeed,
                                   int nowHaveStarNum, int starNeedNum);

  /// Kept after the close: a destroyed body reads as empty.
  Ref<NextOpenRequireModalUI> nextOpenRequireModalUI;
  Ref<NextOpenTipsModalUI> nextOpenHelpModalUI;
  Ref<Modal::ModalCommon> modalCommon;
  Ref<::Common::Modal::ModalBlur> blur;
  int prevRenderTypeByOpenModal = -1;  // the phone frame's Invalid
};

}  // namespace TAVRO::SceneQuest::UI
