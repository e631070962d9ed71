#pragma once

#include "core/notice/toast_info.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace TAVRO::SceneHome::UI::NoticeWid {

/// The toast's own gestures: a tap opens its notice, a quick swipe to the left puts it away.
class NoticeToastButton : public UIBase,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerExitHandler,
                          public DragHandler {
 public:
  /// The squared length of a last drag step from which a left swipe dismisses the toast.
  static constexpr float SwipeDragLen = 5;

  Action<> buttonAction;
  Action<> closeToastAction;
  /// Set while a toast is up: a tap on the empty strip opens nothing.
  bool ToastInteractable = false;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  bool isSwipeChecked = false;
  bool isTap = false;
  Vec2 lastStep{0};
  FIELDS(NoticeToastButton)
};

/// The strip along the top: the notice button that pulls the list down, and the area where one
/// notice at a time pops up for as long as its clip lasts.
class NoticeToast : public UIBase {
 public:
  static constexpr std::string_view AnimationName_On = "Notice_On";
  static constexpr std::string_view AnimationName_Out = "Notice_Out";

  /// Runs when the notice button is pressed.
  Action<> actionButtonNoticeWid;

  /// Runs when the toast is tapped.
  void ActionNoticeToast(Action<> action) { buttonNoticeToast->buttonAction = std::move(action); }
  Ref<Button> NoticeButton() const { return buttonNoticeWid; }
  /// Where a toast pops up, in world units.
  Vec3 ToastPosition() const { return toastInfo->transform()->position(); }
  bool EnableNoticeButton() const { return enable; }
  void SetEnableNoticeButton(bool value);
  /// Shows or hides the strip at once; over the home the notice button follows too, unless the
  /// event top dialog asks.
  void EnableToastWid(bool flag, bool fromEventTop);
  /// Ends when the toast has gone.
  Step PlayOpenToast(ToastInfo info);
  void PlayCloseToast();
  bool IsToastPlaying() const;

 protected:
  void Awake() override;

 private:
  /// What the apps of a notice note before they are opened.
  static void NoteForApps(const ToastInfo& info);

  /// Without it no toast is shown.
  OptionalRef<Animation> animation;
  Ref<Button> buttonNoticeWid;
  Ref<GameObject> iconNotice;
  Ref<GameObject> toastInfo;
  Ref<Text> textNoitceToast;
  Ref<NoticeToastButton> buttonNoticeToast;
  Ref<Image> iconApp;
  Ref<Text> iconGlyph;
  bool enable = false;
  FIELDS(NoticeToast, animation, buttonNoticeWid, iconNotice, toastInfo, textNoitceToast,
         buttonNoticeToast, iconApp, iconGlyph)
};

/// The message cut with "..." to two lines of the text's box made `narrower` less wide, with the
/// line-break rules on.
std::string ShortenToTwoLines(const Ref<Text>& text, const std::string& message, float narrower);

/// Shows an app's icon picture and glyph for a notice, or hides the image when there is none.
void SetNoticeIcon(const Ref<Image>& image, const Ref<Text>& glyph, const ToastInfo& info);

}  // namespace TAVRO::SceneHome::UI::NoticeWid
