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
  // A fade of negative duration has ended inside the call, and leaves no handle behind.
  if (const Coroutine step = manager->StartCoroutine(manager->Exec(fadeOut, time)))
    manager->m_execStep = step;
  return true;
}

Step FadeManager::Exec(bool fadeOut, float time) {
  m_image->SetEnabled(true);
  m_fadeout = fadeOut;
  const float start = m_image->color.a;
  const float target = fadeOut ? 1 : 0;
  const Color color = m_image->color;
  if (start == target) co_await NextFrame();
  for (float elapsed = 0; start != target && elapsed <= time;) {
    elapsed += Time::deltaTime();
    m_image->color = color.WithAlpha(Lerp(start, target, time > 0 ? elapsed / time : 1));
    co_await NextFrame();
    // With game time stopped a fade that takes no time would otherwise never end: its elapsed
    // time stays at 0, which is never past the duration.
    if (time == 0) break;
  }
  m_image->SetEnabled(fadeOut);
  m_image->color.a = target;
  // The fade still runs inside its callback. A fade the callback starts has put its own handle and
  // callback here; those stay.
  const Coroutine own = m_execStep;
  const Action<> onFinish = m_onFinish;
  onFinish();
  if (m_execStep != own) co_return;
  m_execStep = nullptr;
  m_onFinish = nullptr;
}
