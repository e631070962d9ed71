#include "core/fade/fade_manager.h"

COMPONENT(FadeManager)

void FadeManager::AwakeChild() {
  if (!m_image) m_image = GetComponentInChildren<Image>();
  m_image->SetEnabled(false);
  m_image->color = m_color.WithAlpha(0);
}

void FadeManager::SetColor(Color color) {
  const Ref<FadeManager> manager = Instance();
  if (!manager) return;
  manager->m_color = color;
  manager->m_image->color = color.WithAlpha(manager->m_image->color.a);
}

bool FadeManager::Begin(bool fadeOut, float time, Action<> onFinish) {
  const Ref<FadeManager> manager = Instance();
  if (!manager || (IsExec() && IsFadeOut() == fadeOut)) return false;
  std::exchange(manager->m_execStep, nullptr).Stop();
  manager->m_onFinish = std::move(onFinish);
  if (const Coroutine step = manager->StartCoroutine(manager->Exec(fadeOut, time)))
    manager->m_execStep = step;
  return true;
}

Step FadeManager::Exec(bool fadeOut, float time) {
  m_image->SetEnabled(true);
  m_fadeout = fadeOut;
  const float start = m_image->color.a;
  const float target = fadeOut ? 1 : 0;
  if (start == target) co_await NextFrame();
  for (float elapsed = 0; start != target && elapsed <= time;) {
    elapsed += Time::deltaTime();
    m_image->color.a = Lerp(start, target, time > 0 ? elapsed / time : 1);
    co_await NextFrame();
    if (time == 0) break;  // Stopped game time must not hold up a fade that takes none.
  }
  m_image->SetEnabled(fadeOut);
  m_image->color.a = target;
  // Cleared first, so that the callback may start the next fade.
  m_execStep = nullptr;
  std::exchange(m_onFinish, nullptr)();
}
