/*
 * Drives the control layer over a movie. On activates it, and ShowStep fills in the media state,
 * plays the entry animation and only then attaches the button and tap handlers; Off detaches
 * handlers, and HideStep deactivates the object after the exit animation. Both steps check isOn
 * after their animation, so a request made meanwhile decides the outcome. Volume and mute go
 * straight to the media player and the save data, while presses of the other controls are raised
 * as actions.
 */
#include "umbracast/player/umbracast_player_ui.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "engine/input/input.h"
#include "ui_common/media/seek_bar.h"

namespace TAVRO::SceneUmbracast {
namespace {

using Data::SaveData;
using Localize::LocalizeManager;

constexpr float kAutoOffSeconds = 2;

Data::UserData& ControlSettings() { return SaveData::Instance().userData; }

bool IsPointerHeld() { return Input::touchCount() > 0 || Input::GetMouseButton(); }

}  // namespace

COMPONENT(::TAVRO::SceneUmbracast::UmbracastPlayerUI)

UmbracastPlayerUI::DoubleTap::DoubleTap(Ref<EventTrigger> eventTrigger, Action<> onDoubleTap,
                                        Action<> onTap)
    : eventTrigger(std::move(eventTrigger)),
      onDoubleTap(std::move(onDoubleTap)),
      onTap(std::move(onTap)) {
  // The parameter hides the member of the same name and has already been moved from, so this-> is
  // needed to reach the trigger.
  if (this->eventTrigger)
    this->eventTrigger->onClick = {this, [this](const PointerEventData&) { OnTap(); }};
}

void UmbracastPlayerUI::DoubleTap::Dispose() {
  coTap.Stop();
  if (eventTrigger) eventTrigger->onClick = nullptr;
}

// A single tap is reported only after 0.3 s without another. With taps at 10.0 and 10.2, the
// second stops the wait and, being 0.2 s later, counts as a double tap, so onTap does not run.
// Taps at 10.0 and 10.5 give two single taps.
void UmbracastPlayerUI::DoubleTap::OnTap() {
  coTap.Stop();
  if (Time::time() - time < DoubleTapThreashold) {
    if (onDoubleTap) onDoubleTap();
    return;
  }
  time = Time::time();
  coTap = OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(WaitSingleTap());
}

Step UmbracastPlayerUI::DoubleTap::WaitSingleTap() {
  const Ref<DoubleTap> self = this;
  for (float elapsed = 0; elapsed < DoubleTapThreashold;) {
    co_await NextFrame();
    elapsed += Time::deltaTime();
  }
  if (onTap) onTap();
}

void UmbracastPlayerUI::Awake() {
  UIBase::Awake();
  animInOut->Out(nullptr, true);
  gameObject()->SetActive(false);
  SetText(textPlayStart, LocalizeManager::Get("UMBRACAST_RESTART"));
}

std::string UmbracastPlayerUI::RemainingText(double duration, double position) {
  // With 3725.9 s left the value is cut to 3725 and gives 1 hour, 2 minutes and 5 seconds. A
  // position past the end gives zero instead of a negative time.
  const int seconds = static_cast<int>(std::max(0.0, duration - position));
  return Format(LocalizeManager::Get("UMBRACAST_MOVIE_TIME_TEXT"), seconds / 3600,
                seconds / 60 % 60, seconds % 60);
}

void UmbracastPlayerUI::Update() {
  if (!moviePlayer || !moviePlayer->MediaPlayer()) return;
  SetText(textTime, RemainingText(moviePlayer->MovieTime(), moviePlayer->CurrentTime()));
}

void UmbracastPlayerUI::On() {
  isOn = true;
  gameObject()->SetActive(true);
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(ShowStep());
}

Step UmbracastPlayerUI::ShowStep() {
  const Ref<UmbracastPlayerUI> self = this;
  const auto media = moviePlayer ? moviePlayer->MediaPlayer() : nullptr;
  if (seekBar) {
    seekBar->SetPlayer(media);
    seekBar->IsDisableAutoOut = true;
    // At value 1 with the movie not playing, the restart button takes the place of play and
    // forward; a seek below 1 brings those back.
    seekBar->OnSeek = {this, [this](float value) {
                         VisibleRestart(value >= 1 && !(moviePlayer && moviePlayer->IsPlaying()));
                         if (OnSeek) OnSeek(value);
                       }};
  }
  // Cleared before the value is set, so matching the button to the player does not raise
  // OnPlayPause. The listener returns after the entry animation.
  togglePlayPause->onValueChanged.RemoveAllListeners();
  SetToggleValue(togglePlayPause, moviePlayer && moviePlayer->IsPlaying());

  toggleVolume->onValueChanged.RemoveAllListeners();
  AddToggleListener(toggleVolume, {this, &UmbracastPlayerUI::OnSoundToggle});
  SetToggleValue(toggleVolume, ControlSettings().IsMovieSound());
  sliderVolume->onValueChanged.RemoveAllListeners();
  SetSliderValue(sliderVolume, ControlSettings().IsMovieSound()
                                   ? ControlSettings().MovieSoundVolume() / 100.0f
                                   : 0.0f);
  // Attached after the value is set, so showing the stored volume is not handled as a drag.
  sliderVolume->onValueChanged.AddListener({this, &UmbracastPlayerUI::OnVolumeSlider});

  const bool noTracks = !media || media->textTracks().empty();
  SetActive(goSubtitleDisableFilter, noTracks);
  SetButtonInteractable(buttonSubtitle, !noTracks);

  co_await animInOut->In();
  // Hidden again while it came in: a hidden layer takes no taps and does not hide itself.
  if (!isOn) co_return;

  SetButtonListener(buttonClose, {this, [this] { Raise(OnClose); }});
  SetButtonListener(buttonBack, {this, [this] { Raise(OnBack10Sec); }});
  SetButtonListener(buttonForward, {this, [this] { Raise(OnForward10Sec); }});
  SetButtonListener(buttonSubtitle, {this, [this] { Raise(OnSubtitleOption); }});
  SetButtonListener(buttonQuality, {this, [this] { Raise(OnQualityOption); }});
  SetButtonListener(buttonPlayStart, {this, &UmbracastPlayerUI::OnRestartButton});
  AddToggleListener(togglePlayPause, {this, &UmbracastPlayerUI::OnPlayToggle});
  SetEventTriggerOnClick(eventTrigger, {this, &UmbracastPlayerUI::Off});
  coAutoOff.Stop();
  coAutoOff = StartCoroutine(AutoOff());
  // The old handlers must go before the new ones are made: Dispose clears onClick on the same
  // triggers and would otherwise wipe the new handlers.
  if (doubleTapBack) doubleTapBack->Dispose();
  if (doubleTapForward) doubleTapForward->Dispose();
  doubleTapBack = New<DoubleTap>(eventTriggerBack, Action<>{this, [this] { Raise(OnBack10Sec); }},
                                 Action<>{this, &UmbracastPlayerUI::Off});
  doubleTapForward =
      New<DoubleTap>(eventTriggerForward, Action<>{this, [this] { Raise(OnForward10Sec); }},
                     Action<>{this, &UmbracastPlayerUI::Off});
}

Step UmbracastPlayerUI::AutoOff() {
  const Ref<UmbracastPlayerUI> self = this;
  float idle = 0;
  while (idle < kAutoOffSeconds) {
    co_await NextFrame();
    if (IsPointerHeld()) idle = 0;
    idle += Time::deltaTime();
  }
  // Off stops this very coroutine, so no needed step may follow it here.
  Off();
}

void UmbracastPlayerUI::OnRestartButton() {
  Raise(OnRestart);
  togglePlayPause->onValueChanged.RemoveAllListeners();
  SetToggleValue(togglePlayPause, true);
  AddToggleListener(togglePlayPause, {this, &UmbracastPlayerUI::OnPlayToggle});
}

void UmbracastPlayerUI::OnPlayToggle(bool /*on*/) {
  // Whoever receives the action may set the toggle, which would call back in here; the flag keeps
  // one press from raising OnPlayPause twice.
  if (bProcPlayPause) return;
  bProcPlayPause = true;
  Raise(OnPlayPause);
  bProcPlayPause = false;
}

void UmbracastPlayerUI::Off() {
  isOn = false;
  coAutoOff.Stop();
  ResetSettings();
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(HideStep());
}

Step UmbracastPlayerUI::HideStep() {
  const Ref<UmbracastPlayerUI> self = this;
  co_await animInOut->Out();
  // Shown again while it went.
  if (!isOn) gameObject()->SetActive(false);
}

// Detaches handlers and clears isOn but leaves the layer as visible as it was; hiding it is up to
// Off.
void UmbracastPlayerUI::ResetSettings() {
  for (const Ref<Button>& button :
       {buttonClose, buttonBack, buttonForward, buttonSubtitle, buttonPlayStart})
    SetButtonListener(button, nullptr);
  togglePlayPause->onValueChanged.RemoveAllListeners();
  toggleVolume->onValueChanged.RemoveAllListeners();
  sliderVolume->onValueChanged.RemoveAllListeners();
  eventTrigger->onClick = nullptr;
  if (doubleTapBack) doubleTapBack->Dispose();
  if (doubleTapForward) doubleTapForward->Dispose();
  doubleTapBack = doubleTapForward = nullptr;
  isOn = false;
}

void UmbracastPlayerUI::OnSoundToggle(bool on) {
  if (!moviePlayer || !moviePlayer->MediaPlayer()) return;
  moviePlayer->MediaPlayer()->SetMute(!on);
  // The flag must change before the slider does. When muting with 70 stored, OnVolumeSlider then
  // finds the sound off and the value 0 and ignores it, so 70 is still there on unmuting.
  ControlSettings().SetIsMovieSound(on);
  // The slider's own handler hears this and gives the video the slider's volume.
  SetSliderValue(sliderVolume, on ? ControlSettings().MovieSoundVolume() / 100.0f : 0.0f);
  Save();
}

void UmbracastPlayerUI::OnVolumeSlider(float value) {
  const int volume = static_cast<int>(value * 100);
  if (ControlSettings().IsMovieSound()) {
    ControlSettings().SetMovieSoundVolume(volume);
    Save();
    if (moviePlayer && moviePlayer->MediaPlayer()) moviePlayer->MediaPlayer()->SetVolume(value);
  } else if (value > 0) {
    // Dragging to 0.5 while muted stores 50 first; the sound handler reads it back as 0.5 and so
    // leaves the slider where it was dragged.
    ControlSettings().SetMovieSoundVolume(volume);
    // Unmutes through the sound handler.
    SetToggleValue(toggleVolume, true);
    Save();
  }
}

void UmbracastPlayerUI::Save() const { SaveData::Instance().Save(); }

void UmbracastPlayerUI::SetTitle(std::string title) { SetText(textName, std::move(title)); }

void UmbracastPlayerUI::SetPauseButton() {
  // Shows the paused state without raising OnPlayPause. While the layer is off no listener is put
  // back, since ShowStep attaches it.
  togglePlayPause->onValueChanged.RemoveAllListeners();
  SetToggleValue(togglePlayPause, false);
  if (isOn) AddToggleListener(togglePlayPause, {this, &UmbracastPlayerUI::OnPlayToggle});
}

void UmbracastPlayerUI::VisibleRestart(bool visible) {
  SetActive(goPlayStartRoot, visible);
  SetActive(buttonForward, !visible);
  SetActive(togglePlayPause, !visible);
}

Ref<UmbracastPlayerUI::DoubleTap> UmbracastPlayerUI::SetDoubleTapWithoutMenu(
    Ref<EventTrigger> tapArea, bool bBack) {
  return New<DoubleTap>(
      std::move(tapArea),
      Action<>{this, [this, bBack] { Raise(bBack ? OnBack10Sec : OnForward10Sec); }},
      Action<>{this, &UmbracastPlayerUI::On});
}

}  // namespace TAVRO::SceneUmbracast
