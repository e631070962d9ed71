// The widgets of the play screen that the game drives: the life gauge, the resume countdown and
// the pause window.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class Animator;
class Slider;
class Text;
}  // namespace engine
namespace OrbisUtil::Animation {
class AnimationInOut;
}  // namespace OrbisUtil::Animation
class ButtonExtention;

namespace TAVRO::RhythmGame::UI {

/// The life bar, with a trailing bar that shows the last damage.
class LifeGaugeUI : public Component {
 public:
  static constexpr float kMoveSeconds = 0.05f;
  /// The frames between steps of the gauge's earlier frame-counted move; it now moves over
  /// `kMoveSeconds`, and nothing reads this.
  static constexpr int cUPDATE_FRAME = 3;

  void Init(int max);
  void Set(int value);
  void Add(int v);
  void Decrease(int v);
  void SetText(int value);
  int MaxValue() const { return m_maxValue; }

 private:
  Step UpdateValue(int value);
  float BaseValue() const;

  Ref<Animation> m_animation;
  Ref<Slider> m_damageSlider;
  Ref<Slider> m_baseSlider;
  Array<Ref<Text>> m_textLabel;
  int m_maxValue = 0;
  Coroutine m_animStep;
  FIELDS(LifeGaugeUI, m_animation, m_damageSlider, m_baseSlider, m_textLabel)
};

/// The countdown before a paused play goes on. It runs on unscaled time.
class CountDownUI : public Component {
 public:
  bool IsPlaying();
  /// Called by its clip on each count.
  void PlaySE();

 protected:
  void Awake() override;

 private:
  Ref<Animator> m_animation;
  FIELDS(CountDownUI, m_animation)
};

/// The pause button and the window it opens: the time left, retire and resume.
class PauseUI : public Component {
 public:
  static constexpr const char* cIN_ANIM = "Wid_In";
  static constexpr const char* cOUT_ANIM = "Wid_Out";

  bool IsEnable() const;
  void SetOnPressedPauseButton(Action<> pressed);
  /// `onCloseEvent` hears true when the player retired.
  void Open(int64_t remainMsec, Action<bool> onCloseEvent);
  void Close();
  void Exit();
  void SetEnable(bool sw);
  bool IsOpen() const;

 protected:
  void Awake() override;

 private:
  Step Closing();
  void OnRetire();
  void OnResume();

  Ref<GameObject> m_window;
  Ref<Animation> m_animation;
  /// The play behind the window dims and softens while it is open.
  OptionalRef<OrbisUtil::Animation::AnimationInOut> m_blur;
  Ref<Text> m_titleLabel;
  Ref<Text> m_contentLabel;
  Ref<Text> m_remainTimeLabel;
  Ref<ButtonExtention> m_bootButton;
  Ref<ButtonExtention> m_retireButton;
  Ref<ButtonExtention> m_resumeButton;
  Ref<Text> m_retireButtonLabel;
  Ref<Text> m_resumeButtonLabel;
  Action<bool> m_onCloseEvent;
  Action<> m_onPressed;
  bool m_isExit = false;
  FIELDS(PauseUI, m_window, m_animation, m_blur, m_titleLabel, m_contentLabel, m_remainTimeLabel,
         m_bootButton, m_retireButton, m_resumeButton, m_retireButtonLabel, m_resumeButtonLabel)
};

}  // namespace TAVRO::RhythmGame::UI
