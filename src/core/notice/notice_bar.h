#pragma once

#include <string>

#include "core/notice/toast_info.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::SceneHome::UI::NoticeWid {

/// The bar's foreground button. A mostly sideways drag moves the bar; any other drag scrolls the
/// list, and a tap opens the notice.
class NoticeMenuButton : public UIBase, public PointerDownHandler, public DragHandler {
 public:
  /// A drag within this many degrees of straight up or down scrolls the list.
  static constexpr float VerticalHalfAngle = 35;

  Action<Vec2> dragAction;
  Action<Vec2> endDragAction;

  /// Off while the bar stays slid open on its delete button.
  void ButtonInteractable(bool interactable);
  /// What a tap runs.
  void ButtonAction(Action<> action);

  void OnPointerDown(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  /// The drag's moves in the bar's own units.
  Vec2 LocalStep(const PointerEventData& data) const;

  Ref<Button> button;
  bool interactableButton = true;
  /// The foreground that moves; the drag's steps are measured in its parent's units.
  Ref<Transform> rectTransform;
  /// The list the bar lies in, found when a drag begins.
  Ref<ScrollRect> listScroll;
  bool sideways = false;
  Action<> pressAction;
  FIELDS(NoticeMenuButton, button, rectTransform)
};

/// What shows behind the bar as it slides: the delete button on one side, "Open" on the other.
/// Both fade in and widen as the bar moves, full at Alpha 1.
class DeleteMenu : public UIBase {
 public:
  Action<> buttonAction;
  void EnableButton(bool enable) { button->interactable = enable; }
  void SetAlpha(float value);
  float Alpha() const { return alpha; }

 protected:
  void Awake() override;

 private:
  Ref<Button> button;
  Ref<Image> buttonImage;
  /// Widens with the alpha, up to its size in the layout.
  Ref<Transform> buttonRect;
  Ref<Text> deleteMark;
  Vec2 buttonRectSize{0};
  float alpha = 1;
  FIELDS(DeleteMenu, button, buttonImage, buttonRect, deleteMark)
};

class OpenMenu : public UIBase {
 public:
  void SetAlpha(float value);

 protected:
  void Awake() override;

 private:
  Ref<Image> openImage;
  /// Widens with the alpha, up to its size in the layout.
  Ref<Transform> imageRect;
  Ref<Text> openText;
  Vec2 imageRectSize{0};
  float alpha = 1;
  FIELDS(OpenMenu, openImage, imageRect, openText)
};

/// The bar's foreground: the app's name and icon, how old the notice is, and its message.
class NoticeMenu : public UIBase {
 public:
  /// The foreground slides at most this far either way.
  static constexpr float moveMenuRimitX = 136;

  void Initialize(const ToastInfo& info, Action<> pressBtnAction);
  /// The foreground's local position; x is 0 at rest.
  Vec2 MenuPosition() const { return transform()->anchoredPosition; }
  void MoveBy(float x);
  void NoticeBtnInteractable(bool interactable) { btnNotice->ButtonInteractable(interactable); }
  void AppName(const std::string& name) { SetText(textAppName, name); }
  void Noitce(const std::string& message) { SetText(textNotice, message); }
  void BackDefaultPosProc();
  void StopBackDefaultPosProc() { backDefaultPos.Stop(); }
  Ref<NoticeMenuButton> Button() const { return btnNotice; }
  /// The picture of the notice's kind.
  ToastInfo::TexType IconType() const { return iconType; }

  /// Sunday is 0; any other value gives the empty text.
  static std::string GetWeekStr(int dayOfWeek);
  /// How long ago `noticeTime` was, as the bar says it at `now`.
  static std::string AgeText(DateTime noticeTime, DateTime now);

 private:
  Step BackToRest();

  Ref<NoticeMenuButton> btnNotice;
  Ref<Text> textAppName;
  Ref<Text> textNotice;
  Ref<Image> appIcon;
  Ref<Text> appGlyph;
  Ref<Text> textNoticeTime;
  Coroutine backDefaultPos;
  ToastInfo::TexType iconType = ToastInfo::TexType::INVALID;
  FIELDS(NoticeMenu, btnNotice, textAppName, textNotice, appIcon, appGlyph, textNoticeTime)
};

/// One entry of the notice list. Slid right far enough it opens its notice; slid left it stays
/// open on its delete button.
class NoticeBar : public UIBase {
 public:
  /// How far the foreground must be slid to open the notice or to stay on the delete button.
  static constexpr float ChangeStateDragLen = 128;

  Action<Ref<NoticeBar>> DeleteNoticeAction;
  Action<Ref<NoticeBar>> PlaySceneAction;

  void Initialize(ToastInfo info);
  const ToastInfo& NoticeInfo() const { return noticeInfo; }
  Ref<Transform> Rect() const { return transform(); }
  bool IsPlayingAnim() const;
  void PlaySlideAnim() { Play("Notice_Bar_Slide"); }
  void PlayBarOutAnim() { Play("Notice_Bar_Out"); }
  // The delete button's and the open label's clips are there for the bar template's own use: the
  // bar and the manager play only the slide and bar-out clips.
  void PlayDeleteInAnim() { Play("Delete_In"); }
  void PlayDeleteOutAnim() { Play("Delete_Out"); }
  void PlayOpenAppMenuAnim() { Play("Notice_Bar_Open"); }
  void ResetBarStatus();
  void OnClickDeleteButton();
  void OnClickNoticeButton();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Play(std::string_view clip);
  void OnDragMenu(Vec2 step);
  void OnEndDragMenu(Vec2 step);

  Ref<NoticeMenu> noticeMenu;
  /// Without them a drag shows nothing behind the bar.
  OptionalRef<DeleteMenu> deleteMenu;
  OptionalRef<OpenMenu> openMenu;
  OptionalRef<Animation> animation;
  ToastInfo noticeInfo;
  FIELDS(NoticeBar, noticeMenu, deleteMenu, openMenu, animation)
};

}  // namespace TAVRO::SceneHome::UI::NoticeWid
