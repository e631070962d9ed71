/*
 * Implements the effects that work through the play's one shared screen filter, along with those
 * that just play a template animation. Init prepares the filter's material, colour and visibility,
 * Run drives the change over time and reports the end, and Finish leaves the screen as the effect
 * should. Covering effects keep the filter on and clear the stage behind it; the others switch it
 * off. Since the filter outlives each effect, whatever one leaves on it is what the next one
 * finds, so each Init sets the material it needs.
 */
#include "scenario/direction/screen_effects.h"

#include "scenario/message.h"
#include "scenario/play_setting.h"
#include "scenario/script_runner.h"
#include "scenario/stage/character_manager.h"

namespace TAVRO::Adv::Direction {
namespace {

using OrbisUtil::Tween::TweenFunc;

// Fades and blinds have these fixed lengths whatever time the row gives; the flashes use theirs
// only when the row's time is zero or less.
constexpr float kFadeSeconds = 1;
constexpr float kFlashSeconds = 0.1f;
constexpr float kFlash2Seconds = 0.5f;
constexpr float kOverlayAlpha = 0.5f;
constexpr float kBlindSeconds = 2;

/// The filter in its plain look, shown in `color` at `alpha`.
void Paint(const Ref<ScreenFilter>& filter, Color color, float alpha) {
  filter->SetDefaultMaterial();
  // The alpha of `color` is ignored in favour of the argument.
  filter->color = Color(color.r, color.g, color.b, alpha);
  filter->gameObject()->SetActive(true);
}

/// After a covering effect: the window closes and the stage empties at once. The window's hide
/// step runs on the play's host, not on the effect: the effect's object is destroyed as soon as
/// this ends, which would stop the window's fade halfway and leave it standing half seen.
Step ClearStage(Ref<Main> runner) {
  if (!runner) co_return;
  if (runner->Message) runner->host->StartCoroutine(runner->Message->Out());
  if (const Ref<CharacterManager> characters = runner->PlaySetting->charaManager) {
    // Awaited, so the caller reports itself done, and is destroyed, only after the characters have
    // gone.
    co_await characters->OffAll(true);
  }
}

}  // namespace

COMPONENT(Adv::Direction::FadeIn)
COMPONENT(Adv::Direction::FadeOut)
COMPONENT(Adv::Direction::Flash)
COMPONENT(Adv::Direction::Flash2)
COMPONENT(Adv::Direction::Overlay)
COMPONENT(Adv::Direction::BlindIn)
COMPONENT(Adv::Direction::BlindOut)
COMPONENT(Adv::Direction::OneShotAnimation)
COMPONENT(Adv::Direction::Slash)

// Without a filter nothing shows, yet the fade takes its time: a row that waits for it still waits.
void Fade::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly, float blur,
                CharaDisplayPos pos, Ref<Main> runner) {
  Base::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  if (const Ref<ScreenFilter> filter = screenFilter) {
    // A blind may have left its own material on the filter.
    filter->SetDefaultMaterial();
    filter->gameObject()->SetActive(true);
  }
  tween = TweenFunc::Begin(gameObject(), kFadeSeconds, {this, &Fade::OnUpdate});
}

// Waits on the tween that Init began. With no tween the end is reported at once.
Step Fade::Run() {
  while (tween && tween->enabled()) co_await NextFrame();
  OnFinish();
}

void FadeIn::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly, float blur,
                  CharaDisplayPos pos, Ref<Main> runner) {
  Fade::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  if (const Ref<ScreenFilter> filter = screenFilter) {
    // Starts opaque in the row's colour, so the stage does not show through before the first
    // update. This has to follow Fade::Init, which stores that colour and finds the filter.
    filter->color = Color(directionColor.r, directionColor.g, directionColor.b, 1);
  }
}

void FadeIn::OnUpdate(float factor) {
  // A quarter of the way through, alpha is 0.75.
  if (const Ref<ScreenFilter> filter = screenFilter) filter->SetAlpha(1 - factor);
}

Step FadeIn::Finish(Action<> callback) {
  // Runs on an early end too, so a fade cut short does not leave its colour on the screen.
  if (const Ref<ScreenFilter> filter = screenFilter) filter->gameObject()->SetActive(false);
  co_await Base::Finish(std::move(callback));
}

void FadeOut::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly, float blur,
                   CharaDisplayPos pos, Ref<Main> runner) {
  Fade::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  if (const Ref<ScreenFilter> filter = screenFilter) {
    // Starts clear, the opposite of FadeIn, and OnUpdate raises the alpha with the factor.
    filter->color = Color(directionColor.r, directionColor.g, directionColor.b, 0);
  }
}

void FadeOut::OnUpdate(float factor) {
  if (const Ref<ScreenFilter> filter = screenFilter) filter->SetAlpha(factor);
}

// The filter is left on, so the emptied stage stays hidden until another effect changes or hides
// the filter.
Step FadeOut::Finish(Action<> callback) {
  co_await ClearStage(main);
  co_await Base::Finish(std::move(callback));
}

void Flash::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly, float blur,
                 CharaDisplayPos pos, Ref<Main> runner) {
  Base::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  // A time that was not given arrives as -1, so this test covers it as well as 0.
  if (time <= 0) time = kFlashSeconds;
  // Paints the template's own `color`, not the row's, and keeps it invisible until Run raises the
  // alpha.
  if (const Ref<ScreenFilter> filter = screenFilter) Paint(filter, color, 0);
}

Step Flash::Run() {
  const Ref<ScreenFilter> filter = screenFilter;
  // Unlike a fade, a flash without a filter ends at once and does not use up its time.
  if (!filter) {
    OnFinish();
    co_return;
  }
  co_await NextFrame();
  filter->SetAlpha(1);
  co_await Seconds(time);
  filter->gameObject()->SetActive(false);
  OnFinish();
}

void Flash2::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly, float blur,
                  CharaDisplayPos pos, Ref<Main> runner) {
  Base::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  if (time <= 0) time = kFlash2Seconds;
  if (const Ref<ScreenFilter> filter = screenFilter) Paint(filter, color1, 0);
}

Step Flash2::Run() {
  const Ref<ScreenFilter> filter = screenFilter;
  if (!filter) {
    OnFinish();
    co_return;
  }
  co_await NextFrame();
  filter->SetAlpha(1);
  // At the default 0.5 s, the first colour stands for 0.25 s and the blend takes the other 0.25 s.
  const float half = time * 0.5f;
  co_await Seconds(half);
  const Ref<TweenFunc> blend = TweenFunc::Begin(gameObject(), half, {this, &Flash2::Blend});
  while (blend && blend->enabled()) co_await NextFrame();
  filter->SetAlpha(0);
  filter->gameObject()->SetActive(false);
  OnFinish();
}

// Mixes each channel linearly and holds alpha at 1: red going from 1 to 0 stands at 0.75 when the
// factor is 0.25.
void Flash2::Blend(float factor) {
  if (const Ref<ScreenFilter> filter = screenFilter) {
    filter->color =
        Color(color1.r + (color2.r - color1.r) * factor, color1.g + (color2.g - color1.g) * factor,
              color1.b + (color2.b - color1.b) * factor, 1);
  }
}

// As a fade, a blind without a filter still takes its time.
void Transition::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly,
                      float blur, CharaDisplayPos pos, Ref<Main> runner) {
  Base::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  if (const Ref<ScreenFilter> filter = screenFilter) {
    filter->material = material;
    filter->gameObject()->SetActive(true);
  }
  tween = TweenFunc::Begin(gameObject(), kBlindSeconds, {this, &Transition::OnUpdate});
}

// The one place where the slats' state reaches the material. Subclasses set `rangeValue` first and
// then call this; `cutOffValue` is sent along, though neither blind changes it.
void Transition::OnUpdate(float /*factor*/) {
  if (const Ref<ScreenFilter> filter = screenFilter) {
    filter->SetFloat(rangeNameId, rangeValue);
    filter->SetFloat(cutOffNameId, cutOffValue);
  }
}

Step Transition::Run() {
  while (tween && tween->enabled()) co_await NextFrame();
  // One more frame passes after the tween's last update, so the final slats can be drawn before
  // the end is reported and Finish acts on the filter.
  co_await NextFrame();
  OnFinish();
}

void BlindIn::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly, float blur,
                   CharaDisplayPos pos, Ref<Main> runner) {
  Transition::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  // The base has to run first, as it fills both `screenFilter` and `directionColor`.
  if (const Ref<ScreenFilter> filter = screenFilter) filter->color = directionColor;
  rangeValue = 0;
}

void BlindIn::OnUpdate(float factor) {
  // Set before the base call, which sends it on; the other way round the material would lag one
  // update behind.
  rangeValue = factor;
  Transition::OnUpdate(factor);
}

Step BlindIn::Finish(Action<> callback) {
  // Hides the filter but leaves the blind's material on it, which is why the plain effects restore
  // the default one.
  if (const Ref<ScreenFilter> filter = screenFilter) filter->gameObject()->SetActive(false);
  co_await Base::Finish(std::move(callback));
}

void BlindOut::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly, float blur,
                    CharaDisplayPos pos, Ref<Main> runner) {
  Transition::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  if (const Ref<ScreenFilter> filter = screenFilter) filter->color = directionColor;
  rangeValue = 1;
}

void BlindOut::OnUpdate(float factor) {
  // The open share shrinks as time passes: a factor of 0.25 leaves 0.75 open, and 1 closes the
  // slats.
  rangeValue = 1 - factor;
  Transition::OnUpdate(factor);
}

// As with FadeOut, the filter stays on over the stage while it is emptied.
Step BlindOut::Finish(Action<> callback) {
  co_await ClearStage(main);
  co_await Base::Finish(std::move(callback));
}

// A template without an animation ends at once. One whose animation loops would keep this waiting
// until the manager ends the effect.
Step OneShotAnimation::Run() {
  if (anm) {
    anm->Play();
    while (anm && anm->isPlaying()) co_await NextFrame();
  }
  OnFinish();
}

// The plain look as well: a blind before leaves its slats on the filter, through which the tint
// would show only in stripes, or not at all once the blind has opened.
void Overlay::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly, float blur,
                   CharaDisplayPos pos, Ref<Main> runner) {
  Base::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  // The tint is half transparent whatever alpha the row's colour has. Run is not overridden, so it
  // stays until it is ended.
  if (const Ref<ScreenFilter> filter = screenFilter) Paint(filter, directionColor, kOverlayAlpha);
}

Step Overlay::Finish(Action<> callback) {
  if (const Ref<ScreenFilter> filter = screenFilter) {
    // The tint is cleared as well as hidden, so it does not reappear if the filter is switched on
    // again before a new colour is set.
    filter->color = Color(0, 0, 0, 0);
    filter->gameObject()->SetActive(false);
  }
  co_await Base::Finish(std::move(callback));
}

}  // namespace TAVRO::Adv::Direction
