#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::Modal {
class BirthdayMessageModal;
}

namespace TAVRO::SceneHome::UI {
class CharaNoneUI;
class DateTimeUI;
class LockScreenUI;
}  // namespace TAVRO::SceneHome::UI

namespace TAVRO::Home {

/// The home screen's views: the background, the character, the icons and the lock screen. The
/// clocks and the signal bars run by themselves.
class HomeUI : public UIBase {
 public:
  enum class UINumber { LOCK_SCREEN, MESSAGEBOX };
  enum class CanvasNumber { BG, CHARA, UI };
  NESTED_ENUM(HomeAnimationNumber, HOME_IN = 0, HOME_OUT = 1, HOME_START = 2)

  /// Starts the status bar's clock and shows the present icon.
  void Initialize();
  /// The icon of the post box: how many presents wait, and one more for unread news.
  void UpdateViewPresentIcon();
  void SetAvtiveUI(UINumber ui, bool active);
  void SetActiveCanvas(CanvasNumber canvas, bool active);
  Step PlayLockScreenAnimation();
  /// Plays "Home_In", "Home_Out" or "Home_Start", then runs `callback`. Without the clip the
  /// callback runs at once, so that nothing waits on a home that cannot move; a number that names
  /// no clip does nothing.
  Step PlayHomeAnimation(HomeAnimationNumber num, Action<> callback = nullptr);
  /// The note that no character stands on the home; nothing without the panel.
  Step OpenCharaNoneUI();
  Step CloseCharaNoneUI();
  /// The birthday wish, made under the home's canvas; null without the canvas or the template.
  Ref<Modal::BirthdayMessageModal> OpenBirthdayMessageModal();

 private:
  Ref<GameObject> canvasBG;
  Ref<GameObject> canvasChara;
  Ref<GameObject> canvasUI;
  Ref<SceneHome::UI::LockScreenUI> lockScreen;
  OptionalRef<GameObject> messageBoxRoot;
  OptionalRef<Animation> homeAnim;
  OptionalRef<SceneHome::UI::DateTimeUI> dateTimeUI;
  OptionalRef<Transform> root;  // Of the birthday wish.
  OptionalRef<SceneHome::UI::CharaNoneUI> charaNone;
  OptionalRef<GameObject> rootPresentIcon;
  OptionalRef<Button> buttonPresent;
  OptionalRef<GameObject> rootPresentBadge;
  OptionalRef<Text> textPresentBadge;
  OptionalRef<GameObject> textPresentBadgePlus;
  FIELDS(HomeUI, canvasBG, canvasChara, canvasUI, lockScreen, messageBoxRoot, homeAnim, dateTimeUI,
         root, charaNone, rootPresentIcon, buttonPresent, rootPresentBadge, textPresentBadge,
         textPresentBadgePlus)
};

}  // namespace TAVRO::Home
