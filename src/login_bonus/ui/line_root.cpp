/*
 * Keeps the canvases of the line sweep and the VIP curtain registered with the scene manager while
 * they live, and plays their clips. The LineRootAnimation that woke last is held weakly in a
 * global, through which the static calls reach it; without one they end at once and run no
 * callback. Clips run as coroutines on LoginBonusCoroutineManager, and the sweep waits for its own
 * by polling a flag.
 */
#include "login_bonus/ui/line_root.h"

#include "core/animation/animation_in_out.h"
#include "core/scene/scene_manager.h"
#include "engine/ui/graphics/canvas.h"
#include "login_bonus/manager/login_bonus_coroutine_manager.h"

namespace TAVRO::LoginBonus::UI {
namespace {

using OrbisUtil::Scene::SceneManager;

struct LineStatics {
  Weak<LineRootAnimation> live;
  Action<> oneShot;
};
LineStatics& Statics() { return Global<LineStatics>(); }

void Register(const Ref<Canvas>& canvas) {
  if (!canvas) return;
  SceneManager::RegisterCanvas(canvas, false);
  SceneManager::SetCanvasCamera(canvas->gameObject(), false);
}

void Unregister(const Ref<Canvas>& canvas) {
  if (canvas) SceneManager::UnRegisterCanvas(canvas);
}

}  // namespace

COMPONENT(LineRoot)
COMPONENT(LineRootAnimation)
COMPONENT(VipCurtain)

void LineRoot::Awake() { Register(canvas2D); }
void LineRoot::OnDestroy() {
  Unregister(canvas2D);
  UIBase::OnDestroy();
}

void LineRootAnimation::Awake() {
  AnimationBase::Awake();
  Statics().live = this;
}

void LineRootAnimation::OnDestroy() {
  // Another instance may have woken before this one goes. The global is emptied only if it still
  // points here, or the sweep in use would become unreachable.
  if (Statics().live.Lock().object() == this) Statics().live = nullptr;
  AnimationBase::OnDestroy();
}

bool LineRootAnimation::IsLive() { return static_cast<bool>(Statics().live.Lock()); }

Action<>& LineRootAnimation::OnFinishedLineInOneShot() { return Statics().oneShot; }

Step LineRootAnimation::Call_LoginWindowLineIn(Action<> finished, bool isImmediate) {
  if (const Ref<LineRootAnimation> line = Statics().live.Lock())
    co_await line->LineIn(std::move(finished), isImmediate);
}

Step LineRootAnimation::Call_LoginWindowLineOut(Action<> finished, bool isImmediate) {
  if (const Ref<LineRootAnimation> line = Statics().live.Lock())
    co_await line->LineOut(std::move(finished), isImmediate);
}

Step LineRootAnimation::PlayToEnd(std::string clip, bool isImmediate) {
  if (!enabled()) SetEnabled(true);
  // Raised before the clip starts, so that a clip ending at once lowers it afterwards and the wait
  // below still ends.
  isBusy = true;
  // The clip runs on the feature's host, so that the scene's release stops it with the rest.
  LoginBonusCoroutineManager::StartCoroutineByInstance(RunClip(this, clip, isImmediate));
  co_await While([this] { return isBusy; });
}

Step LineRootAnimation::RunClip(Ref<LineRootAnimation> line, std::string clip, bool isImmediate) {
  co_await line->Play(clip, nullptr, isImmediate);
  // The component may be destroyed while its clip plays, hence the test before the flag is
  // touched.
  if (line) line->isBusy = false;
}

Step LineRootAnimation::LineIn(Action<> finished, bool isImmediate) {
  co_await PlayToEnd(std::string(loginWindowLineInClipName), isImmediate);
  if (finished) finished();
  // The slot is emptied before the action runs, so an action that sets a new one-shot keeps it for
  // the next line-in.
  if (auto oneShot = std::exchange(Statics().oneShot, nullptr)) oneShot();
}

Step LineRootAnimation::LineOut(Action<> finished, bool isImmediate) {
  co_await PlayToEnd(std::string(loginWindowLineOutClipName), isImmediate);
  if (finished) finished();
}

void VipCurtain::Awake() { Register(canvas2D); }
void VipCurtain::OnDestroy() {
  Unregister(canvas2D);
  UIBase::OnDestroy();
}

Step VipCurtain::Play() {
  if (!animInOut) co_return;
  co_await animInOut->In(nullptr, false, 1);
}

void VipCurtain::Skip() {
  if (!animInOut) return;
  LoginBonusCoroutineManager::StartCoroutineByInstance(ShowOpen(animInOut));
}

Step VipCurtain::ShowOpen(Ref<OrbisUtil::Animation::AnimationInOut> anim) {
  co_await anim->In(nullptr, true, 1);
}

}  // namespace TAVRO::LoginBonus::UI
