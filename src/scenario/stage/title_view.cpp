/*
 * Fades the title by the canvas group's alpha; On and Off end only when their fade has.
 */
#include "scenario/stage/title_view.h"

#include "engine/anim/tween.h"

namespace TAVRO::Adv {

COMPONENT(Adv::TitleView)

void TitleView::Awake() {
  if (canvasGroup) canvasGroup->alpha = 0;
}

Step TitleView::On(std::string caption) {
  gameObject()->SetActive(true);
  // Captions write a line break as a backslash and an n.
  SetText(text, Replace(caption, "\\n", "\n"));
  co_await FadeTo(1);
}

Step TitleView::Off() { co_await FadeTo(0); }

// Without a canvas group the caption neither fades nor waits.
Step TitleView::FadeTo(float alpha) {
  if (!canvasGroup) co_return;
  const Ref<TweenAlpha> fade =
      TweenAlpha::Begin(gameObject(), canvasGroup->alpha, alpha, FadeSeconds);
  while (fade && fade->enabled()) co_await NextFrame();
  // The tween may be missing or stop early, so the final alpha is set outright.
  if (canvasGroup) canvasGroup->alpha = alpha;
}

}  // namespace TAVRO::Adv
