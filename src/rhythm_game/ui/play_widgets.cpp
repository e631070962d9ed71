/*
 * Moves the life bars, times the resume countdown and runs the pause window from opening to its
 * answer. A life change goes through `Set`, which replaces the running `UpdateValue` coroutine, so
 * one move at a time writes the bars and the label. In the pause window both buttons end in
 * `Closing`, and `m_isExit` carries which of them was pressed to the action given to `Open`. The
 * countdown and the pause window animate on unscaled time.
 */
#include "rhythm_game/ui/play_widgets.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/cue/cri_sound_manager.h"
#include "core/animation/animation_in_out.h"
#include "core/ui/button_extention.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_event_call.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(LifeGaugeUI)
COMPONENT(CountDownUI)
COMPONENT(PauseUI)
CLIP_EVENT(CountDownUI, PlaySE)

namespace {

constexpr int kCountCue = 11;
constexpr int kButtonCue = 20;
constexpr const char* kDamageClip = "Life_Damage";

}  // namespace

void LifeGaugeUI::Init(int max) {
  // A move still running would go on writing its old value over the full bars.
  m_animStep.Stop();
  m_maxValue = max;
  for (const Ref<Slider>& bar : {m_damageSlider, m_baseSlider}) {
    bar->minValue = 0;
    bar->maxValue = static_cast<float>(max);
    bar->SetValueWithoutNotify(static_cast<float>(max));
  }
  SetText(max);
}

float LifeGaugeUI::BaseValue() const { return m_baseSlider->value(); }

void LifeGaugeUI::Set(int value) {
  m_animStep.Stop();
  m_animStep = StartCoroutine(UpdateValue(value));
}

void LifeGaugeUI::Add(int v) {
  // Counts from the life bar, not the trailing one, and rounds up so that a fraction of life still
  // makes a point: with 83.4 showing, a loss of 10 gives 73.4 and sets 74. With a maximum of 100,
  // 95 + 10 is held at 100.
  Set(static_cast<int>(std::ceil(
      std::clamp(BaseValue() + static_cast<float>(v), 0.0f, static_cast<float>(m_maxValue)))));
}

void LifeGaugeUI::Decrease(int v) { Add(-v); }

void LifeGaugeUI::SetText(int value) {
  for (const Ref<Text>& label : m_textLabel) label->text = fmt::format("{}/{}", value, m_maxValue);
}

// A loss flashes, drops the life bar at once and lets the trailing bar follow; a gain lets the
// life bar rise to the trailing one.
Step LifeGaugeUI::UpdateValue(int value) {
  // In whole points: a trailing bar caught mid-way (83.4 on its way to 83) reads as 83, so a
  // value it already stands at is no loss.
  const float prev = std::trunc(m_damageSlider->value());
  const float next = static_cast<float>(value);
  const bool loss = next < prev;
  if (loss) {
    // Both bars and the label keep their old values until the flash is over.
    m_animation->Play(kDamageClip);
    while (m_animation->isPlaying()) co_await NextFrame();
    m_baseSlider->SetValueWithoutNotify(next);
  } else {
    m_animation->Stop();
    m_animation->Rewind();
    m_damageSlider->SetValueWithoutNotify(next);
  }
  const Ref<Slider> moving = loss ? m_damageSlider : m_baseSlider;
  // The first pass shows `prev` itself; going from 100 to 80, the bar stands at 90 after 0.025
  // seconds.
  for (float elapsed = 0; elapsed < kMoveSeconds; elapsed += Time::deltaTime()) {
    const float shown = Lerp(prev, next, elapsed / kMoveSeconds);
    moving->SetValueWithoutNotify(shown);
    SetText(static_cast<int>(std::ceil(shown)));
    co_await NextFrame();
  }
  // The loop ends before it has shown `next`, so both bars are put on the exact value here.
  m_damageSlider->SetValueWithoutNotify(next);
  m_baseSlider->SetValueWithoutNotify(next);
  SetText(value);
}

void CountDownUI::Awake() { m_animation->unscaledTime = true; }

// The normalized time reaches 1 when the state has played through once.
bool CountDownUI::IsPlaying() { return m_animation->GetCurrentStateInfo(0).normalizedTime < 1; }

void CountDownUI::PlaySE() { CRISoundManager::SE()->Play(kCountCue); }

void PauseUI::Awake() {
  m_retireButton->onClick.RemoveAllListeners();
  m_retireButton->onClick.AddListener({this, &PauseUI::OnRetire});
  m_resumeButton->onClick.RemoveAllListeners();
  m_resumeButton->onClick.AddListener({this, &PauseUI::OnResume});
  m_contentLabel->text = Localize::LocalizeManager::Get("OPENTEST_PAUSE_SENTENCE");
  m_retireButtonLabel->text = Localize::LocalizeManager::Get("OPENTEST_PAUSE_RETIRE");
  m_resumeButtonLabel->text = Localize::LocalizeManager::Get("OPENTEST_PAUSE_RESUME");
  // Unscaled time keeps the window's clips moving, and `Closing` able to finish, even at a time
  // scale of 0.
  m_animation->unscaledTime = true;
  if (m_blur) {
    if (const Ref<Animation> blur = m_blur->GetComponent<Animation>()) blur->unscaledTime = true;
  }
  m_window->SetActive(false);
}

void PauseUI::OnRetire() {
  CRISoundManager::SE()->Play(kButtonCue);
  Exit();
}

void PauseUI::OnResume() {
  CRISoundManager::SE()->Play(kButtonCue);
  Close();
}

bool PauseUI::IsEnable() const { return m_bootButton && m_bootButton->gameObject()->activeSelf(); }
bool PauseUI::IsOpen() const { return m_window->activeSelf(); }

void PauseUI::SetOnPressedPauseButton(Action<> pressed) {
  m_onPressed = std::move(pressed);
  m_bootButton->onClick.RemoveAllListeners();
  m_bootButton->onClick.AddListener({this, [this] {
                                       if (m_onPressed) m_onPressed();
                                       CRISoundManager::SE()->Play(kButtonCue);
                                     }});
}

void PauseUI::SetEnable(bool sw) {
  if (m_bootButton) m_bootButton->gameObject()->SetActive(sw);
}

void PauseUI::Open(int64_t remainMsec, Action<bool> onCloseEvent) {
  // Whole seconds, rounded down: 59999 ms shows 59.
  m_remainTimeLabel->text = Format("残り{0}秒", remainMsec / 1000);
  // Cleared at each opening, so that an earlier retirement is not reported when a later pause is
  // resumed.
  m_isExit = false;
  m_window->SetActive(true);
  m_animation->Play(cIN_ANIM);
  if (m_blur) m_blur->In();
  m_onCloseEvent = std::move(onCloseEvent);
}

void PauseUI::Close() { StartCoroutine(Closing()); }

void PauseUI::Exit() {
  m_isExit = true;
  Close();
}

Step PauseUI::Closing() {
  m_animation->Play(cOUT_ANIM);
  if (m_blur) m_blur->Out();
  while (m_animation->isPlaying()) co_await NextFrame();
  // The action runs before the window is hidden, so `IsOpen` is still true while it does.
  if (m_onCloseEvent) m_onCloseEvent(m_isExit);
  m_window->SetActive(false);
}

}  // namespace TAVRO::RhythmGame::UI
