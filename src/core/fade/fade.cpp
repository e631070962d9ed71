/*
 * Fades by running an alpha tween on one shared image, which the static calls reach through the
 * singleton.
 */
#include "core/fade/fade.h"

#include "core/scene/scene_manager.h"

namespace UI {

COMPONENT(Fade)

void Fade::Awake() {
  BehaviourSingleton::Awake();
  // The flag is read after the base has run, and an instance that carries it registers no canvas.
  if (IsDestroy) return;
  OrbisUtil::Scene::SceneManager::SetCanvasCamera(gameObject(), true);
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, true);
}

Color Fade::Color() {
  // Inside the class, `Color` names this function, hence the qualified type.
  return Instance()->image ? Instance()->image->color : engine::Color::Clear();
}

void Fade::SetColor(engine::Color color) {
  if (Instance()->image) Instance()->image->color = color;
}

void Fade::SetRaycastTarget(bool flag) {
  if (Instance()->image) Instance()->image->raycastTarget = flag;
}

Ref<Fade::Operation> Fade::FadeTo(float alpha, float duration, Action<> onFinished) {
  const Ref<Operation> operation = New<Operation>();
  const Ref<Image> image = Instance()->image;
  // Without a tween the operation does not keep its waiter.
  if (!image) return operation;
  operation->tween = TweenAlpha::Begin(image->gameObject(), image->color.a, alpha, duration);
  if (duration <= 0) {
    onFinished();
  } else {
    operation->tween->onFinished.AddListener(std::move(onFinished));
  }
  return operation;
}

}  // namespace UI
