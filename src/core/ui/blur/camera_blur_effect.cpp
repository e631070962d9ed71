/*
 * Keeps a list of the live blur effects, fades them with animation clips and adds their blur
 * passes to the render chain. Awake and OnDestroy keep the list, so it runs in order of creation,
 * and lookups go through it. A fade runs as a coroutine on the effect, which is enabled before a
 * fade in and disabled after a fade out.
 */
#include "core/ui/blur/camera_blur_effect.h"

#include "core/ui/render/kawase_blur.h"
#include "engine/scene/scenes.h"

namespace {

struct LiveBlurEffects {
  std::vector<Weak<CameraBlurEffect>> effects;
};

}  // namespace

COMPONENT(CameraBlurEffect)

std::vector<Ref<CameraBlurEffect>> CameraBlurEffect::Instances() {
  std::vector<Ref<CameraBlurEffect>> live;
  for (const Weak<CameraBlurEffect>& effect : Global<LiveBlurEffects>().effects) {
    // Effects taken from the dialogs by RemoveInstanceList are left out here, though FindInScene
    // still finds them.
    if (effect && effect.Lock()->driven) live.push_back(effect);
  }
  return live;
}

Ref<CameraBlurEffect> CameraBlurEffect::FindInScene(const Scene& scene, std::string_view namePart) {
  for (const Weak<CameraBlurEffect>& weak : Global<LiveBlurEffects>().effects) {
    const Ref<CameraBlurEffect> effect = weak.Lock();
    if (effect && effect->gameObject()->scene().get() == &scene &&
        effect->gameObject()->name.find(namePart) != std::string::npos)
      return effect;
  }
  return nullptr;
}

bool CameraBlurEffect::FadeIn(BlurClips clips, Action<> done) {
  const Ref<Animation> animation = Clips();
  // A refused fade never runs `done`.
  if (enabled() || !animation || animation->isPlaying() || !animation->State(clips.in))
    return false;
  SetEnabled(true);
  StartCoroutine(Fade(std::string(clips.in), true, std::move(done)));
  return true;
}

bool CameraBlurEffect::FadeOut(BlurClips clips, Action<> done) {
  const Ref<Animation> animation = Clips();
  if (!animation || animation->isPlaying() || !animation->State(clips.out)) return false;
  StartCoroutine(Fade(std::string(clips.out), false, std::move(done)));
  return true;
}

// Clip name and callback are taken by value, since the coroutine outlives the call that started it
// and a view of the caller's name could dangle.
Step CameraBlurEffect::Fade(std::string clip, bool on, Action<> done) {
  const Ref<Animation> animation = Clips();
  animation->Play(clip);
  // The wait also ends when the animation is gone.
  co_await While([&] { return animation && animation->IsPlaying(clip); });
  // On a fade out the effect is still enabled here, so a FadeIn called from `done` would be
  // refused.
  done();
  if (!on) SetEnabled(false);
}

void CameraBlurEffect::SetAllEnabled(bool enabled) {
  for (const Ref<CameraBlurEffect>& effect : Instances()) effect->SetEnabled(enabled);
}

void CameraBlurEffect::Awake() { Global<LiveBlurEffects>().effects.emplace_back(this); }

void CameraBlurEffect::OnDestroy() {
  // By its address: being destroyed, this one reads as gone already.
  std::erase_if(Global<LiveBlurEffects>().effects,
                [this](const Weak<CameraBlurEffect>& effect) { return effect.object() == this; });
}

void CameraBlurEffect::AddRenderPasses(PostChain& chain) {
  // At 0 or below no passes are added, which spares their cost; above 1 the strength is clamped,
  // so 1.5 blurs like 1.
  if (strength <= 0) return;
  KawaseBlur::AddPasses(chain, tmpRT1, tmpRT2, passes, downsample, Clamp01(strength));
}
