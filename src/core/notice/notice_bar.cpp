/*
 * Runs one entry of the notice list: a foreground that slides sideways over a delete button and an
 * "Open" label. NoticeMenuButton decides at the start of a drag whether it belongs to the list or
 * to the bar, and passes sideways steps to NoticeBar, which moves NoticeMenu. NoticeBar::Update
 * derives the look of both menus behind from the foreground's x in each frame, so nothing else has
 * to keep them in step. On release the same x decides between opening, staying open on the delete
 * button and sliding back. Opening and deleting themselves are left to the bar's owner, through
 * its two actions.
 */
#include "core/notice/notice_bar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/notice/notice_toast.h"
#include "core/notice/notice_wid_manager.h"
#include "core/time/game_timer.h"
#include "engine/ui/graphics/screen_space.h"
#include "home/entry.h"

namespace TAVRO::SceneHome::UI::NoticeWid {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// The menus behind the bar are never quite opaque.
constexpr float kMenuOpacity = 0.9f;
/// The return to rest covers this share of the way per second, up to all of it.
constexpr float kBackSpeed = 20;

constexpr std::array<std::string_view, 7> kWeekKeys = {
    "NOTICE_DAY_OF_WEEK_SUNDAY",    "NOTICE_DAY_OF_WEEK_MONDAY",   "NOTICE_DAY_OF_WEEK_TUESDAY",
    "NOTICE_DAY_OF_WEEK_WEDNESDAY", "NOTICE_DAY_OF_WEEK_THURSDAY", "NOTICE_DAY_OF_WEEK_FRIDAY",
    "NOTICE_DAY_OF_WEEK_SATURDAY"};

void SetAlphaOf(const Ref<Graphic>& graphic, float alpha) {
  Color color = graphic->color;
  color.a = alpha;
  graphic->color = color;
}

}  // namespace

COMPONENT(NoticeMenuButton)
COMPONENT(DeleteMenu)
COMPONENT(OpenMenu)
COMPONENT(NoticeMenu)
COMPONENT(NoticeBar)

void NoticeMenuButton::ButtonAction(Action<> action) {
  pressAction = std::move(action);
  SetButtonListener(button, {this, [this] {
                               if (interactableButton && pressAction) pressAction();
                             }});
}

void NoticeMenuButton::ButtonInteractable(bool interactable) {
  interactableButton = interactable;
  button->interactable = interactable;
}

// Both ends of the step are converted and then subtracted, so the parent's own position cancels
// out. The parent serves as the frame because the foreground itself moves during the drag.
Vec2 NoticeMenuButton::LocalStep(const PointerEventData& data) const {
  const Transform& parent = *rectTransform->parent();
  return ScreenToLocalPoint(parent, data.position) -
         ScreenToLocalPoint(parent, data.position - data.delta);
}

void NoticeMenuButton::OnPointerDown(const PointerEventData&) { SePlayer::PlaySE(SeId::Tap); }

void NoticeMenuButton::OnBeginDrag(const PointerEventData& data) {
  listScroll = GetComponentInParent<ScrollRect>();
  const Vec2 moved = data.position - data.pressPosition;
  // The angle is 0 for a straight vertical drag and 90 for a level one. A move of (5, 10) gives
  // about 27 degrees and scrolls the list; (10, 10) gives 45 and moves the bar.
  const float fromVertical = glm::degrees(std::atan2(std::abs(moved.x), std::abs(moved.y)));
  sideways = fromVertical > VerticalHalfAngle;
  if (!sideways) {
    if (listScroll) listScroll->OnBeginDrag(data);
    return;
  }
  // The list is held still while the bar moves; OnEndDrag releases it. The choice made here lasts
  // for the whole drag, even if the finger later turns.
  NoticeWidManager::EnableScrollView(false);
}

void NoticeMenuButton::OnDrag(const PointerEventData& data) {
  if (!sideways) {
    if (listScroll) listScroll->OnDrag(data);
    return;
  }
  if (dragAction) dragAction(LocalStep(data));
}

void NoticeMenuButton::OnEndDrag(const PointerEventData& data) {
  if (!sideways) {
    if (listScroll) listScroll->OnEndDrag(data);
    return;
  }
  sideways = false;
  if (endDragAction) endDragAction(LocalStep(data));
  NoticeWidManager::EnableScrollView(true);
}

void DeleteMenu::Awake() {
  UIBase::Awake();
  // The layout's size has to be read before SetAlpha first narrows the rect, as later widths are
  // shares of it.
  buttonRectSize = buttonRect->rect().size();
  SetButtonListener(button, {this, [this] {
                               if (buttonAction) buttonAction();
                             }});
}

void DeleteMenu::SetAlpha(float value) {
  alpha = value;
  SetAlphaOf(buttonImage, kMenuOpacity * value);
  SetAlphaOf(deleteMark, kMenuOpacity * value);
  // At 0.5 the button has half its width and an opacity of 0.45; a value above 1 cannot widen it
  // past the layout.
  buttonRect->SetWidth(std::min(buttonRectSize.x, buttonRectSize.x * value));
}

void OpenMenu::Awake() {
  UIBase::Awake();
  imageRectSize = imageRect->rect().size();
  SetText(openText, LocalizeManager::Get("NOTICE_OPEN_NOTICE"));
}

void OpenMenu::SetAlpha(float value) {
  alpha = value;
  SetAlphaOf(openImage, kMenuOpacity * value);
  SetAlphaOf(openText, kMenuOpacity * value);
  imageRect->SetWidth(std::min(imageRectSize.x, imageRectSize.x * value));
}

std::string NoticeMenu::GetWeekStr(int dayOfWeek) {
  if (dayOfWeek < 0 || dayOfWeek >= static_cast<int>(kWeekKeys.size())) return "";
  return LocalizeManager::Get(kWeekKeys[dayOfWeek]);
}

std::string NoticeMenu::AgeText(DateTime noticeTime, DateTime now) {
  const TimeSpan age = now - noticeTime;
  // Part minutes are dropped, and a notice stamped later than `now` counts as 0 minutes old.
  const int minutes = std::max(0, static_cast<int>(age.TotalMinutes()));
  if (minutes < 60) return LocalizeManager::FormatPlural("NOTICE_UPDATETIME_1", minutes);
  // Whole hours only: 125 minutes read as 2 hours, and 1439, the last value here, as 23.
  if (minutes < 24 * 60) return LocalizeManager::FormatPlural("NOTICE_UPDATETIME_2", minutes / 60);
  const DateTime local = noticeTime.ToLocalTime();
  const std::string time = fmt::format(fmt::runtime(LocalizeManager::Get("NOTICE_UPDATETIME_TIME")),
                                       local.Hour(), local.Minute());
  // A notice of the calendar day before reads as yesterday's.
  const bool yesterday = now.ToLocalTime().Date() - local.Date() == TimeSpan::FromDays(1);
  // A day's age alone does not make it yesterday: on Wednesday at 03:00, a notice 30 hours old is
  // from Monday 21:00 and gets the weekday's name.
  const std::string day = yesterday ? LocalizeManager::Get("NOTICE_UPDATETIME_YESTERDAY")
                                    : GetWeekStr(local.DayOfWeek());
  return fmt::format("{} {}", day, time);
}

void NoticeMenu::Initialize(const ToastInfo& info, Action<> pressBtnAction) {
  iconType = info.tex_type;
  AppName(Home::AppNameText(info.app_type, info.optionId));
  SetText(textNoticeTime, AgeText(info.noticeTime, TAVRO::App::GameTimer::Now()));
  // One letter's width is kept free at the end of the lines.
  Noitce(ShortenToTwoLines(textNotice, info.message, static_cast<float>(textNotice->fontSize)));
  btnNotice->ButtonAction(std::move(pressBtnAction));
  SetNoticeIcon(appIcon, appGlyph, info);
}

void NoticeMenu::MoveBy(float x) {
  // A return still under way would pull against the finger, so it ends before the step is applied.
  StopBackDefaultPosProc();
  Vec2 at = transform()->anchoredPosition;
  // The limit of 136 lies beyond NoticeBar's threshold of 128, so a drag can reach either state.
  at.x = std::clamp(at.x + x, -moveMenuRimitX, moveMenuRimitX);
  transform()->anchoredPosition = at;
}

void NoticeMenu::BackDefaultPosProc() {
  StopBackDefaultPosProc();
  backDefaultPos = StartCoroutine(BackToRest());
}

Step NoticeMenu::BackToRest() {
  while (MenuPosition().x != 0) {
    Vec2 at = transform()->anchoredPosition;
    // At 60 frames per second the share is a third, so 90 goes to 60 and then 40. Without the cap,
    // a frame longer than 0.05 seconds would carry the foreground past its rest.
    const float share = std::min(1.0f, kBackSpeed * Time::deltaTime());
    // Each frame covers a share of the way, which never ends on its own: the last half unit is
    // jumped, so that the step ends.
    at.x = std::abs(at.x) < 0.5f ? 0 : at.x - at.x * share;
    transform()->anchoredPosition = at;
    co_await NextFrame();
  }
}

void NoticeBar::Awake() {
  UIBase::Awake();
  noticeMenu->Button()->dragAction = {this, &NoticeBar::OnDragMenu};
  noticeMenu->Button()->endDragAction = {this, &NoticeBar::OnEndDragMenu};
  if (deleteMenu) deleteMenu->buttonAction = {this, &NoticeBar::OnClickDeleteButton};
}

void NoticeBar::Initialize(ToastInfo info) {
  noticeInfo = std::move(info);
  noticeMenu->Initialize(noticeInfo, {this, &NoticeBar::OnClickNoticeButton});
}

bool NoticeBar::IsPlayingAnim() const { return animation && animation->isPlaying(); }

void NoticeBar::Play(std::string_view clip) {
  if (animation) animation->Play(clip);
}

void NoticeBar::Update() {
  const float x = noticeMenu->MenuPosition().x;
  // The sign of x picks the side, and the other menu gets 0: at -64 the delete button is at 0.5
  // and the open label is hidden.
  if (deleteMenu) deleteMenu->SetAlpha(x < 0 ? std::min(1.0f, -x / ChangeStateDragLen) : 0);
  if (openMenu) openMenu->SetAlpha(x > 0 ? std::min(1.0f, x / ChangeStateDragLen) : 0);
}

void NoticeBar::OnDragMenu(Vec2 step) { noticeMenu->MoveBy(step.x); }

// The engine hands the lift's own move to the drag before it ends it: the bar has made its last
// step already.
void NoticeBar::OnEndDragMenu(Vec2) {
  const float x = noticeMenu->MenuPosition().x;
  if (x >= ChangeStateDragLen) {
    OnClickNoticeButton();
  } else if (x <= -ChangeStateDragLen) {
    // No return is started, so the foreground stays where it was let go, with its tap off until
    // ResetBarStatus. It can still be dragged, since the drag handlers do not look at that flag.
    noticeMenu->NoticeBtnInteractable(false);
  } else {
    ResetBarStatus();
  }
}

void NoticeBar::ResetBarStatus() {
  noticeMenu->BackDefaultPosProc();
  noticeMenu->NoticeBtnInteractable(true);
}

void NoticeBar::OnClickNoticeButton() {
  SePlayer::PlaySE(SeId::DecideBig);
  // A tap and a full slide to the right both end here. The bar passes itself along, so that one
  // handler can serve many bars and read NoticeInfo from the one it gets.
  if (PlaySceneAction) PlaySceneAction(this);
}

void NoticeBar::OnClickDeleteButton() {
  SePlayer::PlaySE(SeId::Cancel);
  // The bar does not remove itself; it only tells its owner which entry is to go.
  if (DeleteNoticeAction) DeleteNoticeAction(this);
}

}  // namespace TAVRO::SceneHome::UI::NoticeWid
