#include "ui_common/loading/toast_common.h"

#include "data/save/save_data.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween.h"

namespace TAVRO::Common {
namespace {

constexpr std::string_view kToastPath = "Modal/Toast_Common";
constexpr float kBarInterval = 0.1f;

}  // namespace

COMPONENT(ToastCommonBar)
COMPONENT(ToastCommon)
COMPONENT(ToastCommonManager)

void ToastCommonBar::Move() {
  const Vec2 at = transform()->anchoredPosition;
  const Vec3 from(at.x, at.y, transform()->localZ);
  TweenPosition::Begin(gameObject(), from, from + Vec3(0, moveDistance, 0), moveSeconds)->easeType =
      EaseType::easeOutCubic;
}

bool ToastCommonBar::isEnd() { return !anim->isPlaying(); }

Step ToastCommon::ViewBar(std::string text) {
  while (!barList.empty() && Time::time() <= oldTime + kBarInterval) co_await NextFrame();
  oldTime = Time::time();
  for (const Ref<ToastCommonBar>& shown : barList) shown->Move();

  const Ref<ToastCommonBar> added = Instantiate<ToastCommonBar>(bar, root);
  barList.push_back(added);
  added->Set(std::move(text));
  added->gameObject()->SetActive(true);
  while (added && !added->isEnd()) co_await NextFrame();
  std::erase(barList, added);
  if (added) Destroy(added->gameObject());
}

Ref<ToastCommon> ToastCommonManager::SetToastCommon(std::string text) {
  const Ref<ToastCommonManager> self = Instance();
  const Ref<GameObject> prefab = Resources::Require<GameObject>(kToastPath);
  if (!self->toastCommon) self->toastCommon = Instantiate<ToastCommon>(prefab, self->transform());
  const Ref<ToastCommon> view = self->toastCommon.get();
  if (!Data::SaveData::Instance().userData.IsEffect()) {
    for (const Ref<ParticleSystem>& effect : view->GetComponentsInChildren<ParticleSystem>(true))
      Destroy(effect->gameObject());
  }
  view->Set(std::move(text));
  return view;
}

bool ToastCommonManager::IsToastNow() {
  return IsExistInstance() && Instance()->toastCommon && !Instance()->toastCommon->isEnd();
}

}  // namespace TAVRO::Common
