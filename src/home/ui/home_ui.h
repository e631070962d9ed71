#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/text/text.h"

namespace TAVRO::SceneHome::UI {
class LockScreenUI;
}

namespace TAVRO::Home {

/// The home screen's views: the background, the character, the icons and the lock screen, and
/// the clock that the lock screen and the status bar show.
class HomeUI : public UIBase {
 public:
  enum class UINumber { LOCK_SCREEN, MESSAGEBOX };
  enum class CanvasNumber { BG, CHARA, UI };

  void Initialize();
  void SetAvtiveUI(UINumber ui, bool active);
  void SetActiveCanvas(CanvasNumber canvas, bool active);
  Step PlayLockScreenAnimation();
  /// The icons and the dock come in. Ends at once without the clip.
  Step PlayHomeAnimation();

 protected:
  void Update() override;

 private:
  Ref<GameObject> canvasBG;
  Ref<GameObject> canvasChara;
  Ref<GameObject> canvasUI;
  Ref<SceneHome::UI::LockScreenUI> lockScreen;
  OptionalRef<GameObject> messageBoxRoot;
  OptionalRef<Animation> homeAnim;
  OptionalRef<Text> lockTimeText;
  OptionalRef<Text> lockDateText;
  OptionalRef<Text> statusTimeText;
  int shownMinute = -1;
  FIELDS(HomeUI, canvasBG, canvasChara, canvasUI, lockScreen, messageBoxRoot, homeAnim,
         lockTimeText, lockDateText, statusTimeText)
};

}  // namespace TAVRO::Home
