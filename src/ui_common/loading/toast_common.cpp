/*
 * Stacks short notices. The manager keeps one view, made for the first toast, and each text handed
 * to it starts a coroutine that waits its turn, adds a bar and removes it when its clip ends. The
 * list of bars still playing spaces new ones and tells whether a toast is showing.
 */
#include "ui_common/loading/toast_common.h"

#include "core/behaviour/game_object_extension.h"
#include "data/save/save_data.h"

namespace TAVRO::Common {
namespace {

constexpr std::string_view kToastPath = "Modal/Toast_Common";
constexpr float kBarInterval = 0.1f;

}  // namespace

COMPONENT(ToastCommonBar)
COMPONENT(ToastCommon)
COMPONENT(ToastCommonManager)

// The stack's layout lifts the older bars at once; the clip eases each one up from where it was.
void ToastCommonBar::Move() {
  moveAnim->SetEnabled(true);
  moveAnim->Play();
}

bool ToastCommonBar::isEnd() { return !anim->isPlaying(); }

Step ToastCommon::ViewBar(std::string text) {
  while (!barList.empty() && Time::time() <= oldTime + kBarInterval) co_await NextFrame();
  // Taken with no wait before the bar joins the list, so of several coroutines waiting in one
  // frame the first goes on and the others wait again. After a bar at 5.00, one asked for at 5.05
  // starts in the first frame past 5.10.
  oldTime = Time::time();
  // Done before the new bar is added, so that it does not move itself.
  for (const Ref<ToastCommonBar>& shown : barList) shown->Move();

  const Ref<ToastCommonBar> added = Instantiate<ToastCommonBar>(bar, root);
  barList.push_back(added);
  added->Set(std::move(text));
  added->gameObject()->SetActive(true);
  while (!added->isEnd()) co_await NextFrame();
  std::erase(barList, added);
  Destroy(added->gameObject());
}

Ref<ToastCommon> ToastCommonManager::SetToastCommon(std::string text) {
  const Ref<ToastCommonManager> self = Instance();
  const Ref<GameObject> prefab = Resources::Require<GameObject>(kToastPath);
  if (!self->toastCommon) self->toastCommon = Instantiate<ToastCommon>(prefab, self->transform());
  const Ref<ToastCommon> view = self->toastCommon.get();
  // Checked on each call, so switching effects off also reaches a view made earlier.
  if (!Data::SaveData::Instance().userData.IsEffect())
    OrbisUtil::GameObjectExtension::RemoveParticlesInChilren(view->gameObject());
  view->Set(std::move(text));
  return view;
}

bool ToastCommonManager::IsToastNow() {
  return IsExistInstance() && Instance()->toastCommon && !Instance()->toastCommon->isEnd();
}

}  // namespace TAVRO::Common
