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

void Paint(const Ref<Image>& filter, Color color, float alpha) {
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

Step Fade::Run() {
  const Ref<Image> filter = ScreenFilter();
  if (filter) {
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::deltaTime()) {
      Paint(filter, parameters.color, AlphaAt(elapsed / kFadeSeconds));
      co_await NextFrame();
    }
    Paint(filter, parameters.color, AlphaAt(1));
  }
  OnFinish();
}

Step FadeIn::Finish() {
  if (const Ref<Image> filter = ScreenFilter()) filter->gameObject()->SetActive(false);
  co_return;
}

Step FadeOut::Finish() { co_await ClearStage(main); }

Step Flash::Run() {
  const Ref<Image> filter = ScreenFilter();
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
  const Ref<Image> filter = ScreenFilter();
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

Step Overlay::Run() {
  if (const Ref<Image> filter = ScreenFilter()) Paint(filter, parameters.color, kOverlayAlpha);
  co_return;
}

Step Overlay::Finish() {
  if (const Ref<Image> filter = ScreenFilter()) {
    filter->color = Color(0, 0, 0, 0);
    filter->gameObject()->SetActive(false);
  }
  co_return;
}

}  // namespace TAVRO::Adv::Direction
