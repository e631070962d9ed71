#include "core/input/tap_effect_manager.h"

#include "core/scene/scene_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/input/input.h"

namespace UI {

COMPONENT(TapEffectManager)

void TapEffectManager::SetEnable(bool enable) {
  // Made here, a bare manager would take the place of the one the boot puts up with its camera and
  // effect, and no touch would ever sparkle.
  if (!IsExistInstance() && enable) return;
  const Ref<TapEffectManager> manager = Instance();
  manager->bEnable = enable;
  if (enable) return;
  // The manager's own camera is a child too, and stays.
  for (const Ref<Transform>& child : manager->transform()->children()) {
    if (child->GetComponentInChildren<ParticleSystem>()) child->gameObject()->SetActive(false);
  }
}

void TapEffectManager::Update() {
  if (!bEnable || !Input::GetMouseButtonDown()) return;
  if (!mainCamera)
    mainCamera = OrbisUtil::Scene::SceneManager::GetCurrentCamera(gameObject()->layer);
  if (!mainCamera || !tapEffPrefab) return;
  const Ref<GameObject> effect = Instantiate(tapEffPrefab, transform());
  effect->transform()->SetPosition(mainCamera->ScreenToWorldPoint(Vec3(Input::mousePosition(), 0)));
  StartCoroutine(Follow(effect));
}

Step TapEffectManager::Follow(Ref<GameObject> effect) {
  const auto systems = effect->GetComponentsInChildren<ParticleSystem>(true);
  co_await NextFrame();
  while (Input::GetMouseButton() && mainCamera) {
    MoveToTouch(*effect);
    co_await NextFrame();
  }
  for (const Ref<ParticleSystem>& system : systems) system->Stop();
  for (const Ref<ParticleSystem>& system : systems) {
    // An effect hidden by SetEnable(false) no longer ages: waiting for it to die out would keep it
    // for good.
    co_await While([&] { return system->isActiveAndEnabled() && system->IsAlive(); });
  }
  Destroy(effect);
}

void TapEffectManager::MoveToTouch(const GameObject& effect) const {
  const Vec2 point = mainCamera->ScreenToWorldPoint(Vec3(Input::mousePosition(), 0));
  effect.transform()->SetPosition(Vec3(point, 0));
}

}  // namespace UI
