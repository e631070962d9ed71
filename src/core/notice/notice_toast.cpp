/*
 * Pops up one notice at a time as a toast and turns the finger's gestures on it into a tap or a
 * dismissal. PlayOpenToast fills the toast, plays its clip and waits until no clip is left
 * playing, then hides it. NoticeToastButton collects pointer events in a few flags and runs either
 * buttonAction or closeToastAction, the latter bound to PlayCloseToast in Awake. The `enable` flag
 * decides whether the notice button stays once a toast has gone.
 */
#include "core/notice/notice_toast.h"

#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "data/communication/chat_data_manager.h"
#include "data/home/app_table.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "missions/entry.h"
#include "ui_common/tabs/swipe_scroll_rect.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneHome::UI::NoticeWid {
namespace {

using Network::ToastType;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// Announcement targets whose id the app is told of as the toast shows.
constexpr int kGachaTarget = 1;
constexpr int kMissionTarget = 5;

bool IsLeftSwipe(const PointerEventData& data) {
  using Common::SwipeScrollRect;
  return SwipeScrollRect::SwipeProc(data) == SwipeScrollRect::SwipeDir::Left;
}

}  // namespace

COMPONENT(NoticeToastButton)
COMPONENT(NoticeToast)

std::string ShortenToTwoLines(const Ref<Text>& text, const std::string& message, float narrower) {
  constexpr int kLines = 2;
  // Measured as if the box could grow, so that the cut falls at the end of the second line.
  const VerticalWrapMode overflow =
      std::exchange(text->verticalOverflow, VerticalWrapMode::Overflow);
  Vec2 box = text->transform()->rect().size();
  // With `narrower` at 60 a box 400 wide is measured as 340; PlayOpenToast passes 0 and uses the
  // full width.
  box.x -= narrower;
  std::string shortened = Common::MessageUtility::GetEllipsis(message, text, box, kLines, true);
  text->verticalOverflow = overflow;
  return shortened;
}

void SetNoticeIcon(const Ref<Image>& image, const Ref<Text>& glyph, const ToastInfo& info) {
  // Hidden before loading starts, so that the last notice's picture is not seen beside the new
  // message. It stays hidden if the load fails.
  image->gameObject()->SetActive(false);
  if (info.tex_type == ToastInfo::TexType::INVALID) return;
  const Home::AppEntry* entry = Home::FindApp(info.app_type);
  // Shown once its picture has come.
  const Action<bool> shown = {image, [image, glyph, entry](bool loaded) {
                                if (!loaded || !image) return;
                                if (glyph) glyph->icon = entry ? entry->glyph : "";
                                image->gameObject()->SetActive(true);
                              }};
  // An event's notice shows that event's own picture.
  if (info.tex_type == ToastInfo::TexType::TEX_EVENT) {
    Home::SetEventIconTexture(image, info.optionId, shown);
  } else {
    Home::SetAppIconTexture(image, info.tex_type, shown);
  }
}

void NoticeToastButton::OnPointerDown(const PointerEventData&) {
  isTap = true;
  isSwipeChecked = false;
}

// A finger that has left the toast is no tap, even if it comes back before it is lifted.
void NoticeToastButton::OnPointerExit(const PointerEventData&) { isTap = false; }

void NoticeToastButton::OnPointerUp(const PointerEventData&) {
  // OnEndDrag acts only when isSwipeChecked is set and this only when it is not, so one gesture
  // cannot run buttonAction twice.
  if (isTap && !isSwipeChecked && ToastInteractable && buttonAction) buttonAction();
}

void NoticeToastButton::OnBeginDrag(const PointerEventData&) { isSwipeChecked = false; }

void NoticeToastButton::OnDrag(const PointerEventData& data) {
  // Overwritten with each drag event, so the last one before the release decides.
  isSwipeChecked = IsLeftSwipe(data);
  lastStep = data.delta;
}

void NoticeToastButton::OnEndDrag(const PointerEventData&) {
  if (!isSwipeChecked) return;
  // A last step of (-2, -1) gives 4 + 1 = 5 and dismisses; (-2, 0) gives 4, too slow, and is
  // treated as a tap.
  const float stepLength = glm::dot(lastStep, lastStep);
  if (stepLength >= SwipeDragLen) {
    if (closeToastAction) closeToastAction();
  } else if (isTap && ToastInteractable && buttonAction) {
    buttonAction();
  }
}

void NoticeToast::Awake() {
  UIBase::Awake();
  toastInfo->SetActive(false);
  buttonNoticeToast->closeToastAction = {this, &NoticeToast::PlayCloseToast};
  // The action is looked up at the press, so the owner may set it after Awake.
  SetButtonListener(buttonNoticeWid, {this, [this] {
                                        if (actionButtonNoticeWid) actionButtonNoticeWid();
                                      }});
}

bool NoticeToast::IsToastPlaying() const {
  return animation && animation->IsPlaying(AnimationName_On);
}

void NoticeToast::NoteForApps(const ToastInfo& info) {
  if (info.IsCms() && info.optionId != 0) {
    if (info.targetType == kMissionTarget) SceneMission::NoticeStartMission(info.optionId);
    if (info.targetType == kGachaTarget)
      SceneGacha::SceneOption::InitCheckGachaIdListAdd(info.optionId);
  }
  if (info.toast_type == ToastType::Mission) SceneMission::SetIsNoticeMissionClear(true);
  if (info.toast_type == ToastType::Chat) Data::ChatDataManager::SetIsGetNotice(true);
}

void NoticeToast::SetEnableNoticeButton(bool value) {
  enable = value;
  // While a clip plays the button's object is left alone; PlayOpenToast reads `enable` at its end
  // and switches it off then.
  if (animation && !animation->isPlaying()) buttonNoticeWid->gameObject()->SetActive(value);
  buttonNoticeWid->interactable = value;
  iconNotice->SetActive(value);
}

void NoticeToast::EnableToastWid(bool flag, bool fromEventTop) {
  const bool overHome = OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneHomeNew;
  // A toast that is being put away still shows until its clip ends.
  const bool toastShown = flag && animation && animation->isPlaying();
  if (overHome && !fromEventTop) {
    SetEnableNoticeButton(flag);
    // Set again here because SetEnableNoticeButton skips the object while a clip plays.
    buttonNoticeWid->gameObject()->SetActive(flag);
  } else {
    buttonNoticeWid->gameObject()->SetActive(toastShown);
  }
  toastInfo->SetActive(toastShown);
}

Step NoticeToast::PlayOpenToast(ToastInfo info) {
  if (!animation) co_return;
  NoteForApps(info);
  SetNoticeIcon(iconApp, iconGlyph, info);
  buttonNoticeWid->gameObject()->SetActive(true);
  SetText(textNoitceToast, ShortenToTwoLines(textNoitceToast, info.message, 0));
  buttonNoticeToast->ToastInteractable = true;
  SePlayer::PlaySE(SeId::menu006);
  toastInfo->SetActive(true);
  // The wait below is for any clip, so when PlayCloseToast swaps in the closing one, the toast is
  // tidied up only after that has ended.
  animation->Play(AnimationName_On);
  // The clip's length is how long a toast stays.
  while (animation->isPlaying()) co_await NextFrame();
  buttonNoticeToast->ToastInteractable = false;
  toastInfo->SetActive(false);
  if (!enable) buttonNoticeWid->gameObject()->SetActive(false);
}

void NoticeToast::PlayCloseToast() {
  if (!animation) return;
  animation->Stop();
  animation->Play(AnimationName_Out);
}

}  // namespace TAVRO::SceneHome::UI::NoticeWid
