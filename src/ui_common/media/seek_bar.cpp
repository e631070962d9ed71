/*
 * Turns pointer events on the bar into movie seeks, and on each update sets the two gauges and the
 * bar's opacity from the player's state. During a drag only the slider moves; the player is sought
 * on release. Gauges and visibility wait until a player is set and prepared.
 */
#include "ui_common/media/seek_bar.h"

#include "engine/step/time.h"

namespace TAVRO::Common::Movie {

COMPONENT(SeekBar)

void SeekBar::Awake() {
  // Both triggers get the same handlers, which pass the pointer data on to the played slider, so a
  // press on either one moves it.
  const auto forward = [this](const Ref<engine::EventTrigger>& trigger) {
    if (!trigger) return;
    const auto move = [this](const engine::PointerEventData& data) {
      if (!sliderRegenerated) return;
      sliderRegenerated->OnPointerDown(data);
      OnChangeProgress();
    };
    const auto drag = [this](const engine::PointerEventData& data) {
      if (!sliderRegenerated) return;
      sliderRegenerated->OnDrag(data);
      OnChangeProgress();
    };
    trigger->onDown = {this, move};
    trigger->onBeginDrag = {this, drag};
    trigger->onDrag = {this, drag};
    trigger->onUp = {this, [this](const engine::PointerEventData&) { OnFinishedProgress(); }};
    trigger->onEndDrag = {this, [this](const engine::PointerEventData&) { OnFinishedProgress(); }};
  };
  forward(eventTriggerSeek);
  forward(eventTriggerHandle);
  if (eventTriggerOn) {
    // Only raises the flag; UpdateVisibility acts on it and clears it.
    eventTriggerOn->onDown = {this, [this](const engine::PointerEventData&) { OnRequest = true; }};
  }
}

void SeekBar::SetSliderLoaded(float value) {
  if (sliderLoaded) sliderLoaded->SetNormalizedValue(value);
}

void SeekBar::SetSliderRegenerated(float value) {
  if (sliderRegenerated) sliderRegenerated->SetNormalizedValue(value);
}

void SeekBar::OnChangeProgress() {
  bProgressDragging = true;
  if (sliderRegenerated) OnSeek(sliderRegenerated->value());
}

void SeekBar::OnFinishedProgress() {
  bProgressDragging = false;
  if (!mediaPlayer || !sliderRegenerated) return;
  const double end = EndTime > 0 ? EndTime : mediaPlayer->length();
  const float value = sliderRegenerated->value();
  // Maps the gauge onto the range: from 30 to 90 seconds, a value of 0.25 seeks to 30 + 60 * 0.25
  // = 45.
  mediaPlayer->Seek(StartTime + (end - StartTime) * value);
  OnSeek(value);
}

void SeekBar::Update() {
  if (!mediaPlayer || !mediaPlayer->isPrepared()) return;
  UpdateGauges();
  UpdateVisibility(engine::Time::unscaledDeltaTime());
}

void SeekBar::UpdateGauges() {
  const double start = StartTime > 0 ? StartTime : 0;
  const double length = (EndTime > 0 ? EndTime : mediaPlayer->length()) - start;
  // An empty range, or a length still at zero, would make the divisions below meaningless.
  if (length <= 0) return;
  SetSliderLoaded(static_cast<float>((mediaPlayer->bufferedTime() - start) / length));
  // While dragged, the gauge belongs to the finger; playback would pull it back on every update.
  if (!bProgressDragging)
    SetSliderRegenerated(static_cast<float>((mediaPlayer->time() - start) / length));
}

bool SeekBar::IsFullyShown() const {
  // Alpha decides only before the first fade. Afterwards the target does, so a fade in still under
  // way counts as shown and isn't restarted on each update.
  if (!tweenTarget_) return canvasGroup->alpha >= 1;
  return *tweenTarget_ >= 1;
}

// Shown while the movie stalls, while it is dragged and when asked; else it fades out once it has
// stood shown for kAutoOutSeconds.
void SeekBar::UpdateVisibility(float deltaTime) {
  if (IsDisableAutoOut || !canvasGroup) return;
  const bool asked = mediaPlayer->isStalled() || bProgressDragging || OnRequest;
  if (!asked) {
    if (!IsFullyShown()) return;
    visibleTime += deltaTime;
    if (visibleTime > kAutoOutSeconds) FadeTo(0);
    return;
  }
  // A request restarts the count even when the bar is already shown.
  if (!IsFullyShown() || OnRequest) {
    FadeTo(1);
    visibleTime = 0;
    OnRequest = false;
  }
}

void SeekBar::FadeTo(float alpha) {
  // Two running fades would both write alpha. The new one starts from the current alpha, so a
  // reversal doesn't jump.
  tween.Stop();
  tweenTarget_ = alpha;
  tween = StartCoroutine(Fade(canvasGroup->alpha, alpha));
}

Step SeekBar::Fade(float from, float to) {
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += engine::Time::unscaledDeltaTime()) {
    canvasGroup->alpha = from + (to - from) * elapsed / kFadeSeconds;
    co_await NextFrame();
  }
  // The loop ends before it writes the final value, so it is set exactly here.
  canvasGroup->alpha = to;
}

}  // namespace TAVRO::Common::Movie
