// The dress-up screen's view modes: the full screen without menus, the full-body view with pan
// and pinch zoom, the touch area over the character, and sharing a picture or a moving still.
#include <cmath>

#include "backgrounds/back_ground_manager.h"
#include "content/emote/emote_loader.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/input/tap_effect_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "data/service/server_setting_manager.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "phone_frame/phone_ui_manager.h"
#include "platform/share/share.h"
#include "ui_common/card/contacts_share_modal.h"
#include "vestaire/character/character.h"
#include "vestaire/ui/vestaire_ui.h"
#include "vestaire/vestaire_system.h"

namespace TAVRO::SceneVestaire::UI {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::Emote::EmotePlayerBase;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using CharacterView = Character::Character;

// The three layouts each have an entry clip but share one exit clip, so which layout leaves is
// decided only by the animation kLayoutOut is played on.
constexpr std::string_view kNormalIn = "Vestaire_01_In";
constexpr std::string_view kFullScreenIn = "Vestaire_02_In";
constexpr std::string_view kFullBodyIn = "Vestaire_03_In";
constexpr std::string_view kLayoutOut = "Vestaire_Out";
constexpr std::string_view kHeaderIn = "Header_In";
constexpr std::string_view kHeaderOut = "Header_Out";

/// A pinch is two fingers; a mouse's buttons only move or end one that fingers began.
constexpr int kFirstFinger = 0, kSecondFinger = 1, kMouseLeft = -1, kMouseRight = -2;
// Asked only while dragging. OnDownScreen compares with the finger ids directly, so a mouse button
// never sets Primary, Secondary or scaling.
bool IsFirst(int pointer) { return pointer == kFirstFinger || pointer == kMouseLeft; }
bool IsSecond(int pointer) { return pointer == kSecondFinger || pointer == kMouseRight; }

// The mode steps switch off the object of a layout that has left, so it is switched on again
// before its next clip starts. A missing animation is skipped and the mode still changes.
void Play(const OptionalRef<engine::Animation>& anim, std::string_view clip) {
  if (!anim) return;
  anim->gameObject()->SetActive(true);
  anim->Play(clip);
}

}  // namespace

// Both full-body buttons share one handler; RotationProc tells by IsFullScreen which view it is
// leaving.
void VestaireUI::WireViewModes() {
  SetButtonListener(buttonOpenFullScreen, {this, &VestaireUI::OnOpenFullScreen});
  SetButtonListener(buttonCloseFullScreen, {this, &VestaireUI::OnCloseFullScreen});
  SetButtonListener(buttonFulltoRotation, {this, &VestaireUI::OnEnterFullBody});
  SetButtonListener(buttonRotation, {this, &VestaireUI::OnEnterFullBody});
  SetButtonListener(buttonEndRotation, {this, &VestaireUI::OnEndFullBody});
  SetButtonListener(buttonShare, {this, [this] {
                                    SePlayer::PlaySE(SeId::DecideSmall);
                                    StartCoroutine(SharaScreenProc(screenMode::FullScreen));
                                  }});
  SetButtonListener(buttonShareRotation,
                    {this, [this] {
                       SePlayer::PlaySE(SeId::DecideSmall);
                       StartCoroutine(SharaScreenProc(screenMode::VerticalScreen));
                     }});
  // The same handlers serve all the view modes. The click and drag handlers ask IsFullScreen and
  // IsRotationMode what a touch means, so those flags must be right before input comes back.
  if (eventTriggerScreen) {
    eventTriggerScreen->onClick = {this, &VestaireUI::OnClickScreen};
    eventTriggerScreen->onDown = {this, &VestaireUI::OnDownScreen};
    eventTriggerScreen->onUp = {this, &VestaireUI::OnUpScreen};
    eventTriggerScreen->onBeginDrag = {this, &VestaireUI::OnBeginDragScreen};
    eventTriggerScreen->onDrag = {this, &VestaireUI::OnDragScreen};
    eventTriggerScreen->onEndDrag = {this, &VestaireUI::OnEndDragScreen};
  }
}

// A scale of 1 reads as zoom 500 and a scale of 1.8 as 900. Without the object the answer is the
// puppet's own size, so callers need no check.
float VestaireUI::Zoom() const {
  return scaleObject ? scaleObject->localScale.x * kDefaultScale : kDefaultScale;
}

// The puppet's own size is zoom 500: the object's scale is the zoom over it.
void VestaireUI::SetZoom(float scale) {
  // The value is not clamped here: PinchTo keeps it within 300 to 900 first, which gives scales
  // from 0.6 to 1.8.
  if (scaleObject) scaleObject->localScale = Vec3(scale / kDefaultScale);
}

void VestaireUI::ShowStatusAndLauncher(bool shown) {
  if (const auto frame = SceneHome::UI::PhoneUIManager::Instance()) frame->SetIsActiveUI(shown);
  Home::SetLauncherEnable(shown);
}

// Ends once none of the layouts is both active and playing. A null or switched-off animation
// counts as finished, so it cannot hold the wait. The list is copied first because an
// initializer_list does not own its elements, while the condition is asked again over later
// frames.
Step VestaireUI::WaitLayouts(std::initializer_list<OptionalRef<engine::Animation>> anims) {
  const std::vector<Ref<engine::Animation>> playing(anims.begin(), anims.end());
  co_await While([playing] {
    return std::ranges::any_of(playing, [](const Ref<engine::Animation>& anim) {
      return anim && anim->gameObject()->activeInHierarchy() && anim->isPlaying();
    });
  });
}

// Leaving either special view ends here, so a header the player tapped away comes back with the
// normal view. The flag is set even without an animation, because the buttons follow it.
void VestaireUI::HeaderOn() {
  IsEnableHeaderAndButton = true;
  if (animHeader) {
    animHeader->Stop();
    animHeader->Play(kHeaderIn);
  }
}

// The flag may follow the start here, unlike in OnEnterFullBody, because OpenFullScreenProc itself
// neither reads nor writes it.
void VestaireUI::OnOpenFullScreen() {
  BackButtonManager::BackStop(true);
  SePlayer::PlaySE(SeId::DecideSmall);
  StartCoroutine(OpenFullScreenProc());
  IsFullScreen = true;
}

Step VestaireUI::OpenFullScreenProc() {
  // The screen may be destroyed during a wait, so this reference is tested before members are used
  // again.
  const Ref<VestaireUI> self = this;
  StopDrawMessageProc();
  ShowStatusAndLauncher(false);
  Play(animFullScreen1, kLayoutOut);
  Play(animFullScreen2, kFullScreenIn);
  IsEnableHeaderAndButton = true;
  // A tap may have hidden these buttons with the header on an earlier visit, so they are set
  // afresh. IsMovieStill is true for a plain still too, so neither kind of still offers the
  // full-body view.
  SetActive(buttonFulltoRotation, !VestaireSystem::IsMovieStill());
  SetActive(buttonCloseFullScreen, true);
  SetActive(buttonShare, true);
  CharacterView::PlayScaleUp();
  co_await NextFrame();
  EventSystemInstance::SetEnabled(false);
  co_await WaitLayouts({animFullScreen1, animFullScreen2, animHeader});
  // Input belongs to the whole application, not to this screen, so it is switched on before the
  // test that may end the step.
  EventSystemInstance::SetEnabled(true);
  if (!self) co_return;
  // Set only when the layouts have settled. From here the back key closes the full screen instead
  // of leaving the dress-up screen.
  BackButtonManager::SetBackAction({this, &VestaireUI::EndFullScreenAction});
  SetActive(animFullScreen1, false);
}

void VestaireUI::OnCloseFullScreen() {
  BackButtonManager::BackStop(true);
  SePlayer::PlaySE(SeId::Cancel);
  StartCoroutine(CloseFullScreenProc());
  IsFullScreen = false;
}

// The back key's way out, while OnCloseFullScreen is the button's. Both end in
// CloseFullScreenProc.
void VestaireUI::EndFullScreenAction() {
  BackButtonManager::DelBackAction({this, &VestaireUI::EndFullScreenAction});
  SePlayer::PlaySE(SeId::Cancel);
  StartCoroutine(CloseFullScreenProc());
  IsFullScreen = false;
}

Step VestaireUI::CloseFullScreenProc() {
  const Ref<VestaireUI> self = this;
  // The close button comes here without having removed the back action, so it is removed here for
  // both ways out.
  BackButtonManager::DelBackAction({this, &VestaireUI::EndFullScreenAction});
  ShowStatusAndLauncher(true);
  Play(animFullScreen1, kNormalIn);
  Play(animFullScreen2, kLayoutOut);
  CharacterView::PlayScaleDown();
  HeaderOn();
  co_await NextFrame();
  EventSystemInstance::SetEnabled(false);
  co_await WaitLayouts({animFullScreen1, animFullScreen2, animHeader});
  EventSystemInstance::SetEnabled(true);
  if (!self) co_return;
  SetActive(animFullScreen2, false);
  // The back key is released last, when the normal layout stands, so it cannot act in the middle
  // of the change.
  BackButtonManager::BackStop(false);
}

void VestaireUI::OnEnterFullBody() {
  // Entering and leaving switch the same tabs, backgrounds and layouts, so neither may start while
  // the other runs.
  if (FullBodyModeEnter.IsRunning() || FullBodyModeExit.IsRunning()) return;
  SePlayer::PlaySE(SeId::DecideSmall);
  // Set first: a costume without a master row sends the step back to the normal view before it
  // first waits, and a flag set after it would leave the normal view taken for the full-body one.
  IsRotationMode = true;
  FullBodyModeEnter = StartCoroutine(RotationProc());
}

// Swaps the screen to the upright layout, then loads the current costume into a second puppet that
// belongs to this view. The steps up to the load are undone by RotationEndProc, which also serves
// when the load fails.
Step VestaireUI::RotationProc() {
  const Ref<VestaireUI> self = this;
  BackButtonManager::BackStop(true);
  StopDrawMessageProc();
  ShowStatusAndLauncher(false);
  SetActive(UpperTab_Horizon, false);
  SetActive(UpperTab_Vertical, true);
  // From the full screen, the character's enlargement is undone and that view's own layout leaves.
  // The flag must be cleared, because OnClickScreen tests IsFullScreen first and would otherwise
  // treat taps here as full-screen taps.
  if (IsFullScreen) {
    CharacterView::PlayScaleDown();
    Play(animFullScreen2, kLayoutOut);
    IsFullScreen = false;
  } else {
    Play(animFullScreen1, kLayoutOut);
  }
  SetActive(scrollView, true);
  SetActive(BG_Vertical, true);
  SetActive(BG_Horizon, false);
  Play(animRotation, kFullBodyIn);
  if (const Ref<CharacterView> view = CharacterView::instance(); view && emotePlayer) {
    // The view's puppet may still hold the costume of an earlier visit, so it is unloaded before
    // the current one is loaded.
    EmotePlayerBase::UnLoadEmoteCharacterData(emotePlayer);
    EmotePlayerBase::RefleshTimelines(emotePlayer);
    const auto costume = Network::ResponseCache::GetMasterCollection(CharacterView::costumeID());
    if (costume) {
      co_await Emote::Loader::LoadCharacterByCollectionData(
          emotePlayer, CharacterView::charactorID(), costume->collection_code, "");
    }
    if (!self) co_return;
    // Without his puppet the view cannot be shown: it goes back to the normal view, whose
    // back key and input work again.
    if (!costume || !emotePlayer || !emotePlayer->initialized()) {
      // This way out never reaches the end of the step, so the handle is cleared here.
      // RotationEndProc then puts back the tabs, background, status display and launcher switched
      // above.
      FullBodyModeEnter = {};
      IsRotationMode = false;
      FullBodyModeExit = StartCoroutine(RotationEndProc());
      co_return;
    }
    // The normal puppet is hidden only after its replacement is ready, so a failed load leaves it
    // as it was. RotationEndProc shows it again.
    if (const auto own = CharacterView::emotePlayer()) own->gameObject()->SetActive(false);
    // A puppet still on layer 0 takes the layer of the character it stands in for; one already
    // given another layer keeps it.
    if (emotePlayer->gameObject()->layer == 0) {
      emotePlayer->gameObject()->layer = view->gameObject()->layer;
    }
  }
  IsEnableHeaderAndButton = true;
  SetActive(buttonFulltoRotation, !VestaireSystem::IsMovieStill());
  SetActive(buttonEndRotation, true);
  SetActive(buttonShareRotation, true);
  EventSystemInstance::SetEnabled(false);
  co_await WaitLayouts({animFullScreen1, animRotation, animHeader});
  if (!self) co_return;
  // Both layouts are switched off whichever of them was left, so the two ways in need no separate
  // ending.
  SetActive(animFullScreen1, false);
  SetActive(animFullScreen2, false);
  EventSystemInstance::SetEnabled(true);
  BackButtonManager::SetBackAction({this, &VestaireUI::EndRotationAction});
  // The pinch needs a second finger. RotationEndProc switches this off again, so the other views
  // keep to single touches.
  Input::SetMultiTouchEnabled(true);
  FullBodyModeEnter = {};
}

void VestaireUI::OnEndFullBody() {
  if (FullBodyModeEnter.IsRunning() || FullBodyModeExit.IsRunning()) return;
  SePlayer::PlaySE(SeId::Cancel);
  IsRotationMode = false;
  FullBodyModeExit = StartCoroutine(RotationEndProc());
  // Pan and zoom return to their starting values: the content at the origin and zoom 500, which is
  // scale 1.
  if (scrollView && scrollView->content) scrollView->content->SetLocalPosition({0, 0, 0});
  SetZoom(kDefaultScale);
}

// The back key's way out. It needs no running check: the action is set at the end of RotationProc
// and removed at the start of RotationEndProc.
void VestaireUI::EndRotationAction() {
  SePlayer::PlaySE(SeId::Cancel);
  // Kept as the end button keeps it: input is on until the step's next frame, and a full-body
  // button tapped then would start entering while the view is still being left.
  IsRotationMode = false;
  FullBodyModeExit = StartCoroutine(RotationEndProc());
}

// Returns to the normal view even when the full-body view was opened from the full screen, since
// RotationProc has cleared IsFullScreen. It also runs after a failed load, when the back action
// was not yet set and the normal puppet not yet hidden.
Step VestaireUI::RotationEndProc() {
  const Ref<VestaireUI> self = this;
  BackButtonManager::DelBackAction({this, &VestaireUI::EndRotationAction});
  ShowStatusAndLauncher(true);
  SetActive(UpperTab_Horizon, true);
  SetActive(UpperTab_Vertical, false);
  if (const auto own = CharacterView::emotePlayer()) own->gameObject()->SetActive(true);
  Play(animRotation, kLayoutOut);
  SetActive(BG_Vertical, false);
  SetActive(scrollView, false);
  SetActive(BG_Horizon, true);
  if (backGroundUI) backGroundUI->ResetAnimations();
  Play(animFullScreen1, kNormalIn);
  HeaderOn();
  co_await NextFrame();
  EventSystemInstance::SetEnabled(false);
  co_await WaitLayouts({animFullScreen1, animRotation, animHeader});
  if (!self) co_return;
  SetActive(animRotation, false);
  EventSystemInstance::SetEnabled(true);
  Input::SetMultiTouchEnabled(false);
  // Until this is cleared, OnEnterFullBody and OnEndFullBody ignore their buttons.
  FullBodyModeExit = {};
  BackButtonManager::BackStop(false);
}

// Flips the one flag that header and buttons share; callers then set their buttons from the new
// value. Stopping first lets a quick second tap turn the header back before its clip has ended.
void VestaireUI::ToggleHeader() {
  IsEnableHeaderAndButton = !IsEnableHeaderAndButton;
  if (animHeader) {
    animHeader->Stop();
    animHeader->Play(IsEnableHeaderAndButton ? kHeaderIn : kHeaderOut);
  }
}

std::vector<Ref<GameObject>> VestaireUI::HideForShot() {
  std::vector<Ref<GameObject>> hidden;
  const auto hide = [&](const Ref<GameObject>& object) {
    // Only what is showing is hidden and listed. A button the player had tapped away, or one of
    // the other view, therefore does not appear when the list is shown again.
    if (!object || !object->activeSelf()) return;
    object->SetActive(false);
    hidden.push_back(object);
  };
  for (const Ref<Button>& button :
       {Ref<Button>(buttonCloseFullScreen), Ref<Button>(buttonShare),
        Ref<Button>(buttonEndRotation), Ref<Button>(buttonShareRotation),
        Ref<Button>(buttonFulltoRotation)}) {
    hide(button ? button->gameObject() : nullptr);
  }
  hide(animHeader ? animHeader->gameObject() : nullptr);
  hide(layoutTitle ? layoutTitle->gameObject() : nullptr);
  hide(headerCommon_v ? headerCommon_v->gameObject() : nullptr);
  hide(layoutTitle_v ? layoutTitle_v->gameObject() : nullptr);
  return hidden;
}

void VestaireUI::OnClickScreen(const PointerEventData& data) {
  if (IsFullScreen) {
    // The flag must flip before the buttons are set, since each one takes its state from it.
    ToggleHeader();
    SetActive(buttonFulltoRotation, IsEnableHeaderAndButton && !VestaireSystem::IsMovieStill());
    SetActive(buttonCloseFullScreen, IsEnableHeaderAndButton);
    SetActive(buttonShare, IsEnableHeaderAndButton);
  } else if (IsRotationMode) {
    // A pan can end in a click as well; without this test each pan would also toggle the header.
    if (data.dragging) return;
    ToggleHeader();
    SetActive(buttonEndRotation, IsEnableHeaderAndButton);
    SetActive(buttonShareRotation, IsEnableHeaderAndButton);
  } else {
    // In the normal view a tap is only noted; the layout does not change.
    isTapScreen = true;
  }
}

void VestaireUI::OnDownScreen(const PointerEventData& data) {
  if (data.pointerId == kFirstFinger) {
    Primary = true;
    primaryPosition = data.position;
  } else if (data.pointerId == kSecondFinger) {
    Secondary = true;
    secondaryPosition = data.position;
    // The second finger fixes the pinch's starting distance and zoom, and each later zoom is
    // worked out from these two, not from the previous step. Fingers at x 100 and 300 on one
    // height start with a distance of 200.
    TapDistance = glm::distance(primaryPosition, secondaryPosition);
    orignScales = Zoom();
    scaling = true;
  }
}

// When one of two fingers is lifted, scaling stays set and tapWate becomes set, so drags neither
// zoom nor pan. The last finger's lift clears both, and the next touch starts fresh.
void VestaireUI::OnUpScreen(const PointerEventData& data) {
  if (data.pointerId == kSecondFinger) Secondary = false;
  if (data.pointerId == kFirstFinger) Primary = false;
  if (data.pointerId == kMouseRight) {
    scaling = false;
    TapDistance = 0;
  }
  // One finger lifted freezes the pinch until all are up.
  tapWate = Primary || Secondary;
  if (!Primary && !Secondary) {
    TapDistance = 0;
    scaling = false;
  }
}

void VestaireUI::OnBeginDragScreen(const PointerEventData& data) {
  if (!IsRotationMode || !scrollView || !scrollView->content) return;
  // The pan reaches as far as the zoom makes the puppet stand out. The puppet is laid out at its
  // own size in pixels at zoom 500, so its width times the zoom over 500 is its bounds times the
  // zoom in the units the pan's formula was made for.
  const float width = emotePlayer ? emotePlayer->transform()->rect().width : 0;
  const float zoomed = width * Zoom() / kDefaultScale;
  // A puppet 1000 wide at zoom 500 gives log10(10) = 1, so the height is 420 + 100 = 520. At zoom
  // 900 the width counts as 1800 and the height becomes about 627. The logarithm makes the room
  // grow more slowly than the zoom.
  const float height = std::min(
      std::log10(zoomed / 100) * kScrollHeightFactor + kScrollHeightOffset, kScrollHeightMax);
  scrollView->content->sizeDelta = {kScrollWidth, height};
  if (!scaling && !tapWate) scrollView->OnBeginDrag(data);
}

void VestaireUI::OnDragScreen(const PointerEventData& data) {
  if (!IsRotationMode || !scrollView) return;
  if (!scaling) {
    if (!tapWate) scrollView->OnDrag(data);
    return;
  }
  // A pinch that lost a finger stays frozen until every finger is up.
  if (tapWate) return;
  // The first finger's move is only stored. The zoom changes on the second finger's move, which
  // uses the newest position of both.
  if (IsFirst(data.pointerId)) {
    primaryPosition = data.position;
    return;
  }
  if (!IsSecond(data.pointerId)) return;
  secondaryPosition = data.position;
  PinchTo((primaryPosition + secondaryPosition) * 0.5f,
          glm::distance(primaryPosition, secondaryPosition));
}

// The point between the fingers stays under them while the zoom changes.
void VestaireUI::PinchTo(Vec2 midpoint, float distance) {
  if (!scaleObject || !emotePlayerRect || !emotePlayer) return;
  const Ref<Transform> content = scrollView ? scrollView->content : nullptr;
  const Ref<Transform> puppet = emotePlayer->transform();
  // The midpoint is fixed as a local point once, before the zoom. Passing that same point through
  // the puppet before and after shows how far the scaling moved it.
  const Vec3 local = emotePlayerRect->InverseTransformPoint(Vec3(midpoint, 0));
  const Vec3 before = puppet->TransformPoint(local);
  // A start distance of 0 is replaced by the present one, so the zoom begins from a ratio of 1
  // rather than from a division by zero.
  if (TapDistance == 0) TapDistance = distance;
  // Starting at zoom 500, spreading from 200 to 250 gives a ratio of 1.25, a factor of 1.5 and
  // zoom 750. Spreading to 300 gives 1000, which is held at 900; closing to 100 gives 0, which is
  // held at 300.
  const float scale = orignScales * ((distance / TapDistance - 1) * kPinchGain + 1);
  SetZoom(std::clamp(scale, kMinScale, kMaxScale));
  const Vec3 after = puppet->TransformPoint(local);
  // The content moves back by the distance the scaling shifted the point, which is what holds it
  // under the fingers.
  if (content) content->SetPosition(content->position() + (before - after));
}

void VestaireUI::OnEndDragScreen(const PointerEventData& data) {
  if (IsRotationMode && scrollView && !scaling && !tapWate) scrollView->OnEndDrag(data);
}

Step VestaireUI::SharaScreenProc(screenMode mode) {
  const Ref<VestaireUI> self = this;
  // The toast setting is remembered and put back at the end, so toasts that were already off stay
  // off.
  const bool toasts = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  const CharacterView::MovieStillData still = CharacterView::GetMovieStillData();
  struct Choice {
    bool closed = false;
    bool movie = false;
    bool cancel = false;
  };
  // The dialog's callbacks run while this step waits, so both sides share ownership of the answer.
  // Without a still that moves, no flag is set and the step goes straight to the picture.
  const auto choice = MakeShared<Choice>();
  if (still.isMovieStill) {
    const auto dialog =
        Instantiate(Ref<GameObject>(shareModal))->GetComponent<SceneContacts::ContactsShareModal>();
    dialog->gameObject()->SetActive(true);
    // The image choice has no callback of its own: a dialog closed with neither movie nor cancel
    // set means the picture. The wait is therefore for closed, not for a choice.
    dialog->Init(
        LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_TEXT"),
        LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_IMAGE"), nullptr,
        LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_MOVIE"),
        {this, [choice] { choice->movie = true; }}, LocalizeManager::Get("CONTACTS_CANCEL"),
        {this, [choice] { choice->cancel = true; }}, {this, [choice] { choice->closed = true; }});
    co_await While([self, choice] { return self && !choice->closed; });
    if (!self) co_return;
  }
  if (choice->movie) {
    // Input stays on: the share's loading overlay holds the screen while the movie comes, and a
    // failed download asks in a dialog that must take the player's answer.
    co_await OrbisUtil::Share::MovieShare::CardMovieShare(still.cardCode, still.imageNo,
                                                          /*MovieStill*/ 1, "");
  }
  if (choice->movie || choice->cancel) {
    co_await NextFrame();
  } else {
    // The call with true before the shot is matched by one with false after it, so the still
    // returns to its earlier state.
    if (still.isMovieStill) co_await CharacterView::MovieStillChangeImage(true);
    EventSystemInstance::SetEnabled(false);
    const OptionalRef<GameObject>& logo =
        mode == screenMode::VerticalScreen ? rectLogoVertical : rectLogo;
    SetActive(logo, true);
    const std::vector<Ref<GameObject>> hidden = HideForShot();
    ::UI::TapEffectManager::SetEnable(false);
    // Frames pass between the hiding and the capture so that the picture shows the logo and not
    // the buttons.
    co_await NextFrame();
    co_await NextFrame();
    co_await OrbisUtil::Share::Share::ShareScreenShot(
        Data::ServerSettingManager::GetTextValue(Network::ServerSettingType::ShareMessage));
    SetActive(logo, false);
    co_await NextFrame();
    // The controls stay hidden until the share itself reports its end, not just until the call
    // returns.
    co_await While([] { return !OrbisUtil::Share::Share::IsFinished(); });
    if (still.isMovieStill) co_await CharacterView::MovieStillChangeImage(false);
    ::UI::TapEffectManager::SetEnable(true);
    for (const Ref<GameObject>& object : hidden) {
      // An object may have been destroyed during the waits, so each is tested before it is shown.
      if (object) object->SetActive(true);
    }
  }
  EventSystemInstance::SetEnabled(true);
  NoticeWidManager::SetEnableNoticeToastImmediate(toasts, false);
}

}  // namespace TAVRO::SceneVestaire::UI
