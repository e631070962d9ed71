#pragma once

#include <optional>

#include "core/ui/ui_base.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/widgets/slider.h"
#include "engine/video/video_player.h"

namespace TAVRO::Common::Movie {

/// A movie's seek bar: a played gauge and a buffered gauge over the play range, dragged to seek,
/// faded out after a few seconds that nothing asks for it.
class SeekBar : public UIBase {
 public:
  static constexpr float kAutoOutSeconds = 5;
  static constexpr float kFadeSeconds = 0.5f;

  void SetPlayer(const Ref<engine::VideoPlayer>& player) { mediaPlayer = player; }
  void SetSliderLoaded(float value);
  void SetSliderRegenerated(float value);
  /// The played gauge moved under the finger.
  void OnChangeProgress();
  /// The finger let go: the player seeks to the gauge's place in the range.
  void OnFinishedProgress();

  /// Asks the bar to show once.
  bool OnRequest = false;
  /// The bar's visibility is left to the caller.
  bool IsDisableAutoOut = false;
  /// The play range in seconds; 0 is the timeline's own bound.
  double StartTime = 0;
  double EndTime = 0;
  /// Told the played gauge's value while it is dragged and when the drag ends.
  Action<float> OnSeek;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateGauges();
  void UpdateVisibility(float deltaTime);
  void FadeTo(float alpha);
  Step Fade(float from, float to);
  bool IsFullyShown() const;

  OptionalRef<CanvasGroup> canvasGroup;
  OptionalRef<engine::EventTrigger> eventTriggerOn;
  OptionalRef<engine::EventTrigger> eventTriggerSeek;
  OptionalRef<engine::EventTrigger> eventTriggerHandle;
  OptionalRef<Slider> sliderLoaded;
  OptionalRef<Slider> sliderRegenerated;
  OptionalRef<engine::VideoPlayer> mediaPlayer;
  bool bProgressDragging = false;
  Coroutine tween;
  std::optional<float> tweenTarget_;  // Where the last fade went; none before the first.
  float visibleTime = 0;
  FIELDS(SeekBar, canvasGroup, eventTriggerOn, eventTriggerSeek, eventTriggerHandle, sliderLoaded,
         sliderRegenerated, IsDisableAutoOut)
};

}  // namespace TAVRO::Common::Movie
