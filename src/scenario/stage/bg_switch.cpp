/*
 * Covers the screen with a wipe made from a template, holds it still, and later lets it run out.
 * Cover returns the frozen object, which the caller hands to Uncover; that call resumes it, waits
 * and destroys it. Both coroutines check the object again after waiting, since it can be destroyed
 * between frames.
 */
#include "scenario/stage/bg_switch.h"

#include "core/animation/animation_event_func.h"
#include "engine/anim/animation.h"
#include "engine/anim/particle_system.h"

namespace TAVRO::Adv {
namespace {

void SetLayerOf(const Ref<GameObject>& object, int layer) {
  object->layer = layer;
  for (int i = 0; i < object->transform()->childCount(); ++i) {
    SetLayerOf(object->transform()->GetChild(i)->gameObject(), layer);
  }
}

}  // namespace

void BgSwitch::SetMoving(const Ref<GameObject>& wipe, bool moving) {
  if (const Ref<ParticleSystem> particles = wipe->GetComponentInChildren<ParticleSystem>()) {
    if (moving) {
      particles->Play();
    } else {
      particles->Pause();
    }
  }
  // Speed 0 holds each clip state where it stands, and speed 1 carries on from there.
  if (const Ref<Animation> animation = wipe->GetComponentInChildren<Animation>()) {
    for (const Ref<AnimationState>& state : animation->states()) state->speed = moving ? 1 : 0;
  }
}

StepOf<Ref<GameObject>> BgSwitch::Cover(Ref<GameObject> prefab, Ref<Transform> parent,
                                        std::optional<int> layer) {
  if (!prefab || !parent) co_return Ref<GameObject>();
  const Ref<GameObject> wipe = Instantiate(prefab, parent);
  wipe->name = prefab->name;
  if (layer) SetLayerOf(wipe, *layer);
  // Shared with the event handler, so the flag outlives this coroutine if the handler does.
  auto covered = MakeShared<bool>(false);
  if (const auto relay = wipe->GetComponentInChildren<OrbisUtil::Animation::AnimationEventFunc>()) {
    relay->OnEvent = {wipe, [covered](int) { *covered = true; }};
  }
  while (wipe && !*covered) co_await NextFrame();
  if (wipe) SetMoving(wipe, false);
  co_return wipe;
}

Step BgSwitch::Uncover(Ref<GameObject> wipe) {
  if (!wipe) co_return;
  SetMoving(wipe, true);
  const Ref<Animation> animation = wipe->GetComponentInChildren<Animation>();
  while (animation && animation->isPlaying()) co_await NextFrame();
  // Looked up only after the animation has ended, by when the wipe may be gone.
  const Ref<ParticleSystem> particles =
      wipe ? wipe->GetComponentInChildren<ParticleSystem>() : nullptr;
  while (particles && particles->IsAlive()) co_await NextFrame();
  if (wipe) Destroy(wipe);
}

}  // namespace TAVRO::Adv
