/*
 * Fades an image's alpha to 1 or 0 and then runs a callback. FadeOut and FadeIn both go through
 * StartFade, which leaves the direction and callback in members for the FadeStep coroutine to
 * read.
 */
#include "room_date/room/fade_manager.h"

#include <algorithm>

namespace TAVRO::RoomDate {

COMPONENT(RoomDate::RoomDateFadeManager)

void RoomDateFadeManager::Awake() {
  UIBase::Awake();
  // Passing true includes inactive children, as the image's object is off while clear.
  if (!m_image) m_image = GetComponentInChildren<Image>(true);
}

void RoomDateFadeManager::Reset() {
  if (!m_image) return;
  Color clear = m_color;
  clear.a = 0;
  m_image->color = clear;
  m_image->gameObject()->SetActive(false);
}

bool RoomDateFadeManager::FadeOut(float time, Action<> onFinish) {
  return StartFade(true, time, std::move(onFinish));
}

bool RoomDateFadeManager::FadeIn(float time, Action<> onFinish) {
  return StartFade(false, time, std::move(onFinish));
}

bool RoomDateFadeManager::StartFade(bool out, float time, Action<> onFinish) {
  if (fading.IsRunning() && m_fadeout == out) return false;
  fading.Stop();
  m_fadeout = out;
  m_onFinish = std::move(onFinish);
  fading = StartCoroutine(FadeStep(time));
  return true;
}

Step RoomDateFadeManager::FadeStep(float time) {
  const Ref<RoomDateFadeManager> self = this;
  if (!m_image) co_return;
  m_image->gameObject()->SetActive(true);
  // Starting from the current alpha avoids a jump on reversal: a fade in begun at 0.4 runs from
  // 0.4 to 0 over the full time.
  const float from = m_image->color.a;
  const float to = m_fadeout ? 1 : 0;
  if (from == to) {
    co_await NextFrame();
  } else {
    for (float elapsed = 0; elapsed <= time;) {
      elapsed += Time::deltaTime();
      Color color = m_image->color;
      // A time of 0 goes straight to the target instead of dividing by zero.
      color.a = std::clamp(time > 0 ? from + (to - from) * (elapsed / time) : to, 0.f, 1.f);
      m_image->color = color;
      co_await NextFrame();
      if (!self || !m_image) co_return;
    }
  }
  if (!self || !m_image) co_return;
  Color color = m_image->color;
  color.a = to;
  m_image->color = color;
  if (!m_fadeout) m_image->gameObject()->SetActive(false);
  // Cleared before the call, because clearing afterwards would wipe the callback of a fade started
  // inside it.
  const Action<> finished = m_onFinish;
  m_onFinish = nullptr;
  if (finished) finished();
}

}  // namespace TAVRO::RoomDate
