/*
 * Plays the mask's animation for either direction in a coroutine and calls back at the end.
 */
#include "core/fade/mask_fade.h"

COMPONENT(MaskFade)

void MaskFade::Begin(bool fadein, Action<> onEndEvent) {
  if (const Ref<MaskFade> mask = Instance())
    mask->m_execStep = mask->StartCoroutine(mask->Play(fadein, std::move(onEndEvent)));
}

Step MaskFade::Play(bool fadein, Action<> onEndEvent) {
  m_onActionEndEvent = std::move(onEndEvent);
  m_animation->gameObject()->SetActive(true);
  m_animation->Play(fadein ? cFADEIN_ANIM : cFADEOUT_ANIM);
  co_await While([this] { return m_animation->IsPlaying(); });
  if (fadein) m_animation->gameObject()->SetActive(false);
  // State is settled before the callback, so one that starts another fade finds this one finished.
  m_execStep = nullptr;
  m_isFadeOut = !fadein;
  m_onActionEndEvent();
}
