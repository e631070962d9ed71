#include "scenario/direction/screen_effects.h"

#include "scenario/message.h"
#include "scenario/play_setting.h"
#include "scenario/script_runner.h"
#include "scenario/stage/character_manager.h"

namespace TAVRO::Adv::Direction {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kFlashSeconds = 0.1f;
constexpr float kFlash2Seconds = 0.5f;
constexpr float kOverlayAlpha = 0.5f;
constexpr float kBlindSeconds = 2;

/// Paints the filter plainly: a blind before may have left its slats on it.
void Paint(const Ref<ScreenFilter>& filter, Color color, float alpha) {
  filter->SetDefaultMaterial();
  filter->color = Color(color.r, color.g, color.b, alpha);
  filter->gameObject()->SetActive(true);
}

/// After a covering effect: the window closes and the stage empties at once.
Step ClearStage(Ref<Main> runner) {
  if (!runner) co_return;
  if (runner->Message) runner->host->StartCoroutine(runner->Message->Out());
  if (const Ref<CharacterManager> characters = runner->PlaySetting->charaManager) {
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
COMPONENT(Adv::Direction::Scenery)

// Without a filter nothing shows, yet the fade takes its time: a row that waits for it still waits.
Step Fade::Run() {
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::deltaTime()) {
    if (const Ref<ScreenFilter> filter = screenFilter) {
      Paint(filter, parameters.color, AlphaAt(elapsed / kFadeSeconds));
    }
    co_await NextFrame();
  }
  if (const Ref<ScreenFilter> filter = screenFilter) Paint(filter, parameters.color, AlphaAt(1));
  OnFinish();
}

Step FadeIn::Finish() {
  if (const Ref<ScreenFilter> filter = screenFilter) filter->gameObject()->SetActive(false);
  co_return;
}

Step FadeOut::Finish() { co_await ClearStage(main); }

Step Flash::Run() {
  const Ref<ScreenFilter> filter = screenFilter;
  const float seconds = parameters.time > 0 ? parameters.time : kFlashSeconds;
  if (filter) {
    Paint(filter, color, 0);
    co_await NextFrame();
    Paint(filter, color, 1);
    co_await Seconds(seconds);
    filter->gameObject()->SetActive(false);
  }
  OnFinish();
}

Step Flash2::Run() {
  const Ref<ScreenFilter> filter = screenFilter;
  const float half = (parameters.time > 0 ? parameters.time : kFlash2Seconds) / 2;
  if (filter) {
    Paint(filter, color1, 0);
    co_await NextFrame();
    Paint(filter, color1, 1);
    co_await Seconds(half);
    for (float elapsed = 0; elapsed < half; elapsed += Time::deltaTime()) {
      const float t = elapsed / half;
      Paint(filter,
            Color(color1.r + (color2.r - color1.r) * t, color1.g + (color2.g - color1.g) * t,
                  color1.b + (color2.b - color1.b) * t, 1),
            1);
      co_await NextFrame();
    }
    filter->gameObject()->SetActive(false);
  }
  OnFinish();
}

void Transition::OnUpdate(float factor) {
  rangeValue = CoverAt(factor);
  if (const Ref<ScreenFilter> filter = screenFilter) {
    filter->SetFloat("_Range", rangeValue);
    filter->SetFloat("_Cutoff", cutOffValue);
  }
}

// As a fade, a blind without a filter still takes its time.
Step Transition::Run() {
  if (const Ref<ScreenFilter> filter = screenFilter) {
    Paint(filter, parameters.color, parameters.color.a);
    // Its own copy, so that another filter effect later starts from the plain look.
    filter->material = material->Clone();
  }
  for (float elapsed = 0; elapsed < kBlindSeconds; elapsed += Time::deltaTime()) {
    OnUpdate(elapsed / kBlindSeconds);
    co_await NextFrame();
  }
  OnUpdate(1);
  co_await NextFrame();
  OnFinish();
}

Step BlindIn::Finish() {
  if (const Ref<ScreenFilter> filter = screenFilter) {
    filter->SetDefaultMaterial();
    filter->gameObject()->SetActive(false);
  }
  co_return;
}

Step BlindOut::Finish() { co_await ClearStage(main); }

Step OneShotAnimation::Run() {
  if (anm) {
    anm->Play();
    while (anm && anm->isPlaying()) co_await NextFrame();
  }
  OnFinish();
}

Step Overlay::Run() {
  if (const Ref<ScreenFilter> filter = screenFilter) Paint(filter, parameters.color, kOverlayAlpha);
  co_return;
}

Step Overlay::Finish() {
  if (const Ref<ScreenFilter> filter = screenFilter) {
    filter->color = Color(0, 0, 0, 0);
    filter->gameObject()->SetActive(false);
  }
  co_return;
}

}  // namespace TAVRO::Adv::Direction
