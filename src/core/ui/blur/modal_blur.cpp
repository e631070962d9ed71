#include "core/ui/blur/modal_blur.h"

#include "core/behaviour/game_object_extension.h"
#include "core/behaviour/layer.h"
#include "core/ui/blur/camera_blur.h"
#include "core/ui/blur/camera_blur_effect.h"
#include "core/ui/canvas_extension.h"
#include "home/entry.h"

namespace Common::Modal {
namespace {

constexpr char kBlurIn[] = "Camera_Blur_In";
constexpr char kBlurOut[] = "Camera_Blur_Out";

struct OpenDialogs {
  /// Oldest first; the last is on top.
  std::vector<Weak<ModalBlur>> list;
  int counter = 0;
  /// The effects that were on before the first of them, for something else (the home's pages):
  /// they stay on when the last dialog closes, or the home's app list would lose its own blur
  /// under a dialog that closed over it.
  std::vector<Weak<CameraBlurEffect>> heldBefore;
};

OpenDialogs& Dialogs() { return Global<OpenDialogs>(); }

bool SharesLayers(const Camera& a, const Camera& b) { return (a.cullingMask & b.cullingMask) != 0; }

bool IsOnFully(const CameraBlurEffect& effect) {
  const Ref<Animation> clips = effect.Clips();
  return effect.enabled() && !(clips && clips->IsPlaying(kBlurOut));
}

/// Those not fully on already; of two that draw the same layers only the one on top in its scene.
std::vector<Ref<CameraBlurEffect>> EffectsToStart() {
  std::vector<Ref<CameraBlurEffect>> chosen;
  for (const Ref<CameraBlurEffect>& effect : CameraBlurEffect::Instances()) {
    const Ref<Animation> clips = effect->Clips();
    const Ref<Camera> camera = effect->TargetCamera();
    if (!clips || !camera || IsOnFully(*effect)) continue;
    const auto rival = std::ranges::find_if(chosen, [&](const Ref<CameraBlurEffect>& other) {
      return SharesLayers(*other->TargetCamera(), *camera);
    });
    if (rival != chosen.end()) {
      const Ref<Camera> other = (*rival)->TargetCamera();
      if (other->depth >= camera->depth &&
          other->gameObject()->scene() == camera->gameObject()->scene())
        continue;
      chosen.erase(rival);
    }
    chosen.push_back(effect);
  }
  return chosen;
}

bool WasHeldBefore(const Ref<CameraBlurEffect>& effect) {
  return std::ranges::any_of(Dialogs().heldBefore, [&](const Weak<CameraBlurEffect>& held) {
    return held.object() == effect.get();
  });
}

void SwitchOff(const std::vector<Ref<CameraBlurEffect>>& effects) {
  for (const Ref<CameraBlurEffect>& effect : effects) {
    if (effect) effect->SetEnabled(false);
  }
}

/// Once none of the fading clips plays any more.
Step SwitchOffWhenPlayed(std::vector<Weak<Animation>> fading,
                         std::vector<Ref<CameraBlurEffect>> effects) {
  co_await NextFrame();
  co_await While([&] {
    return std::ranges::any_of(
        fading, [](const Weak<Animation>& clips) { return clips && clips.Lock()->isPlaying(); });
  });
  SwitchOff(effects);
}

Ref<CameraBlur> SceneBlur() { return CameraBlur::Instance(); }

}  // namespace

COMPONENT(ModalBlur)

void ModalBlur::ResetList() {
  Dialogs().counter = 0;
  Dialogs().list.clear();
}

int ModalBlur::Counter() { return Dialogs().counter; }

void ModalBlur::OnEnable() { Open(); }

void ModalBlur::MoveTo(int layer) {
  OrbisUtil::GameObjectExtension::SetLayer(gameObject(), layer);
  for (const Ref<Canvas>& canvas : canvases) CanvasExtension::SetCanvasCamera(canvas);
}

void ModalBlur::Open() {
  canvases = GetComponentsInChildren<Canvas>(true);
  MoveTo(ToInt(OrbisUtil::Layer::Modal));
  OpenDialogs& dialogs = Dialogs();
  if (dialogs.counter == 0) {
    dialogs.heldBefore.clear();
    for (const Ref<CameraBlurEffect>& effect : CameraBlurEffect::Instances()) {
      if (IsOnFully(*effect)) dialogs.heldBefore.emplace_back(effect);
    }
  }
  ++dialogs.counter;
  isBlur = true;
  for (const Ref<CameraBlurEffect>& effect : EffectsToStart()) {
    effect->Clips()->Play(kBlurIn);
    effect->StopAllCoroutines();
    effect->SetEnabled(true);
  }
  if (!dialogs.list.empty()) {
    if (const Ref<ModalBlur> below = dialogs.list.back().Lock())
      below->MoveTo(ToInt(OrbisUtil::Layer::UI));
  }
  if (TAVRO::Home::IsLauncherExist()) {
    bLauncherEnabled = TAVRO::Home::IsLauncherEnabled();
    if (isDisableLauncher) TAVRO::Home::SetLauncherEnable(false);
  }
  dialogs.list.emplace_back(this);
  if (const Ref<CameraBlur> blur = SceneBlur()) blur->SetEnable(false, true);
}

void ModalBlur::Close() {
  if (!std::exchange(isBlur, false)) return;
  OpenDialogs& dialogs = Dialogs();
  if (--dialogs.counter < 1) {
    dialogs.counter = 0;
    EndBlur();
  }
  // Found by its address: being destroyed, this one may read as gone already.
  const auto self = std::ranges::find(dialogs.list, this, &Weak<ModalBlur>::object);
  const bool isUnderAnother = self != dialogs.list.end() && std::next(self) != dialogs.list.end();
  // A dialog that closes under another hands what it stored to that one, which puts it back in
  // turn. Put back now, the bar would show under the dialog above, whose own closing would then
  // bring back the hidden bar it found, for good.
  if (isUnderAnother) {
    if (const Ref<ModalBlur> above = std::next(self)->Lock())
      above->bLauncherEnabled = bLauncherEnabled;
  }
  if (self != dialogs.list.end()) dialogs.list.erase(self);
  if (!dialogs.list.empty()) {
    if (const Ref<ModalBlur> top = dialogs.list.back().Lock())
      top->MoveTo(ToInt(OrbisUtil::Layer::Modal));
  }
  if (!isUnderAnother && TAVRO::Home::IsLauncherExist())
    TAVRO::Home::SetLauncherEnable(bLauncherEnabled);
}

void ModalBlur::EndBlur() {
  std::vector<Ref<CameraBlurEffect>> ending;
  for (const Ref<CameraBlurEffect>& effect : CameraBlurEffect::Instances()) {
    if (!WasHeldBefore(effect)) ending.push_back(effect);
  }
  Dialogs().heldBefore.clear();
  Ref<CameraBlurEffect> host;
  std::vector<Weak<Animation>> fading;
  for (const Ref<CameraBlurEffect>& effect : ending) {
    const Ref<Animation> clips = effect->Clips();
    if (!clips || !effect->enabled() || !bPlayBlurAnim) continue;
    clips->Play(kBlurOut);
    fading.emplace_back(clips);
    if (clips->gameObject()->activeInHierarchy()) host = effect;
  }
  if (host) {
    host->StartCoroutine(SwitchOffWhenPlayed(std::move(fading), std::move(ending)));
  } else {
    SwitchOff(ending);
  }
  if (const Ref<CameraBlur> blur = SceneBlur()) blur->SetDisable(false, true);
}

}  // namespace Common::Modal
