#pragma once

#include "content/movie/movie_player.h"
#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Common::Movie {
class SeekBar;
}  // namespace TAVRO::Common::Movie

namespace TAVRO::SceneUmbracast {

/// The video player's controls: title, play and pause, ten-second skips, seek bar, time left,
/// sound and volume, subtitle and quality buttons, the restart button at the end and close. The
/// layer hides itself 2 s after the last touch; double taps at the sides skip whether it shows or
/// not. It only raises events: the player decides what they do.
class UmbracastPlayerUI : public UIBase {
 public:
  /// Tells a double tap from a single one on one tap area.
  class DoubleTap : public Object {
   public:
    static constexpr float DoubleTapThreashold = 0.3f;

    DoubleTap(Ref<EventTrigger> eventTrigger, Action<> onDoubleTap, Action<> onTap);
    void Dispose();

   private:
    void OnTap();
    Step WaitSingleTap();

    Ref<EventTrigger> eventTrigger;
    Action<> onDoubleTap;
    Action<> onTap;
    /// Game time of the last single tap.
    float time = 0;
    Coroutine coTap;
  };

  Action<> OnClose, OnPlayPause, OnBack10Sec, OnForward10Sec, OnSubtitleOption, OnQualityOption,
      OnRestart;
  Action<float> OnSeek;

  void On();
  void Off();
  bool IsOn() const { return isOn; }
  void SetIsOn(bool on) { isOn = on; }
  void ResetSettings();
  void SetPlayer(Ref<OrbisUtil::MoviePlayer> player) { moviePlayer = std::move(player); }
  void SetTitle(std::string title);
  void SetPauseButton();
  void VisibleRestart(bool visible);
  /// A double-tap handler for a zone of the player while the layer is hidden: a double tap skips,
  /// a single tap shows the layer.
  Ref<DoubleTap> SetDoubleTapWithoutMenu(Ref<EventTrigger> tapArea, bool bBack);

  /// The remaining time as the label shows it.
  static std::string RemainingText(double duration, double position);

 protected:
  void Awake() override;
  void Update() override;

 private:
  Step ShowStep();
  Step AutoOff();
  Step HideStep();
  void OnSoundToggle(bool on);
  void OnVolumeSlider(float value);
  void OnPlayToggle(bool on);
  void OnRestartButton();
  void Save() const;
  void Raise(const Action<>& action) const {
    if (action) action();
  }

  Ref<OrbisUtil::Animation::AnimationInOut> animInOut;
  Ref<EventTrigger> eventTrigger;
  Ref<Text> textName;
  Ref<Toggle> togglePlayPause;
  Ref<Button> buttonBack;
  Ref<Button> buttonForward;
  OptionalRef<Common::Movie::SeekBar> seekBar;
  Ref<Toggle> toggleVolume;
  Ref<Slider> sliderVolume;
  Ref<Text> textTime;
  Ref<Button> buttonQuality;
  Ref<Button> buttonSubtitle;
  Ref<GameObject> goSubtitleDisableFilter;
  Ref<Button> buttonClose;
  Ref<EventTrigger> eventTriggerBack;
  Ref<EventTrigger> eventTriggerForward;
  Ref<GameObject> goPlayStartRoot;
  Ref<Button> buttonPlayStart;
  Ref<Text> textPlayStart;
  FIELDS(UmbracastPlayerUI, animInOut, eventTrigger, textName, togglePlayPause, buttonBack,
         buttonForward, seekBar, toggleVolume, sliderVolume, textTime, buttonQuality,
         buttonSubtitle, goSubtitleDisableFilter, buttonClose, eventTriggerBack,
         eventTriggerForward, goPlayStartRoot, buttonPlayStart, textPlayStart)

  bool isOn = false;
  Ref<OrbisUtil::MoviePlayer> moviePlayer;
  Coroutine coAutoOff;
  bool bProcPlayPause = false;
  Ref<DoubleTap> doubleTapBack;
  Ref<DoubleTap> doubleTapForward;
};

}  // namespace TAVRO::SceneUmbracast
