/*
 * Runs stage effects as coroutines. The shakes start an endless loop of short tweens beside a
 * timer, and stop the loop when the time is up. The blur and the looks only switch themselves on
 * in Run and then last until Finish. What Run finds or changes is kept in members, so that Finish
 * can undo it before it passes the callback on to Base::Finish. The two volume components at the
 * end draw the grey and grain looks as render passes.
 */
#include "scenario/direction/stage_effects.h"

#include "core/ui/render/kawase_blur.h"
#include "core/ui/render/motion_blur_urp.h"
#include "core/ui/render/sepia_urp.h"
#include "engine/base/random.h"
#include "scenario/play_setting.h"
#include "scenario/script_runner.h"
#include "scenario/stage/bg_manager.h"
#include "scenario/stage/character_manager.h"

namespace TAVRO::Adv::Direction {
namespace {

using Order = BgManager::Order;

constexpr float kShakeSeconds = 1;
constexpr float kSwaySeconds = 0.02f;
// To each side of the resting place, so a full swing covers 100.
constexpr float kSwayDistance = 50;
constexpr float kHandShakeSeconds = 0.1f;
/// Each way from where the layer stood: -50 to 49.
constexpr int kHandShakeReach = 50;
constexpr float kShakenBlur = 0.8f;
/// The characters stand in screen units, not in the scene units of a camera's world: a sway of
/// 0.05 of them would not move a pixel, and the shake would show nothing. A few of them do.
constexpr float kCharaSwayDistance = 5;
constexpr float kBlurSeconds = 0.1f;

Vec3 PositionOf(const Ref<Transform>& transform) {
  return {transform->anchoredPosition, transform->localZ};
}

/// Until the tween has run out, and at least a frame.
Step UntilDone(Ref<Tween> tween) {
  // The wait comes before the test, so even a null tween costs one frame. The endless shake loops
  // need that: with no character left to move, ShakeCharacter::ShakeLoop would otherwise spin
  // without ever giving up the frame.
  do {
    co_await NextFrame();
  } while (tween && tween->enabled());
}

/// The row's time, or a second when none was given; kept in `time`.
float ShakeSeconds(float& time) {
  // A negative time counts as not given: -1 and 0 both become 1, while 2.5 stays.
  if (time <= 0) time = kShakeSeconds;
  return time;
}

/// The camera of the play's background; none for a chat or call played in place.
Ref<Camera> BgCamera(const Ref<PlaySetting>& setting) {
  return setting ? setting->cameraBg : nullptr;
}

/// One swing of the beat: the root turns and grows from the front layer's own angles and scale.
Step Swing(Ref<GameObject> root, Ref<Transform> front, Vec3 angles, float scale, float seconds) {
  if (!root || !front) co_return;
  // The turn is not awaited. It starts with the scaling and lasts as long, so waiting for the
  // scaling covers both.
  TweenRotation::Begin(root, front->localEulerAngles, angles, seconds);
  co_await UntilDone(TweenScale::Begin(root, front->localScale, Vec3(scale, scale, 0), seconds));
}

}  // namespace

COMPONENT(Adv::Direction::Object::ShakeBg)
COMPONENT(Adv::Direction::Object::ShakeCharacter)
COMPONENT(Adv::Direction::Object::BlurBg)
COMPONENT(Adv::Direction::Object::Grayscale)
COMPONENT(Adv::Direction::Object::Noise)
COMPONENT(Adv::Direction::Object::Sepia)
COMPONENT(Adv::Direction::GrayscaleVolume)
COMPONENT(Adv::Direction::NoiseVolume)

namespace Object {

Step ShakeBg::Run() {
  const Ref<PlaySetting> setting = Setting();
  const Ref<Camera> camera = BgCamera(setting);
  UsePostProcessing(camera);
  if (volume) motionBlurUrp = volume->GetComponent<MotionBlurURP>();
  const Ref<BgManager> bg = setting ? setting->bgManager : nullptr;
  bgManager = bg;
  // Read before the loop starts, because the loop moves the layer. Every sway is measured from
  // this place and Finish returns to it.
  initialPos = bg ? bg->GetPosition(Order::Front) : Vec3(0);
  coShake = StartCoroutine(ShakeLoop());
  co_await Seconds(ShakeSeconds(time));
  EndPostProcessing(camera);
  coShake.Stop();
  OnFinish();
}

// Picks the motion for the shake type. The motions repeat for as long as the layer exists, so it
// is Run's timer or Finish that ends them.
Step ShakeBg::ShakeLoop() {
  const Ref<BgManager> bg = bgManager;
  if (!bg) co_return;
  if (const Ref<Transform> back = bg->GetTransform(Order::Back))
    back->gameObject()->SetActive(true);
  const Ref<Transform> front = bg->GetTransform(Order::Front);
  if (!front) co_return;
  switch (shakeType) {
    case ShakeType::Vertical:
    case ShakeType::Horizontal:
      co_await Sway(front);
      break;
    case ShakeType::Beat:
      co_await Beat(front);
      break;
    case ShakeType::HandShake:
      co_await HandShake(front);
      break;
  }
}

Step ShakeBg::Sway(Ref<Transform> front) {
  Vec2 offset = shakeType == ShakeType::Vertical ? Vec2(0, kSwayDistance) : Vec2(kSwayDistance, 0);
  while (front) {
    // The target is built from the resting place, not from the current one, so the swings cannot
    // drift. With a resting x of 10, a horizontal sway goes to 60, then -40, then 60 again. The
    // depth goes to 0 meanwhile, and Finish restores it from initialPos.
    co_await UntilDone(TweenPosition::Begin(front->gameObject(), PositionOf(front),
                                            Vec3(Vec2(initialPos) + offset, 0), kSwaySeconds));
    offset = -offset;
  }
}

Step ShakeBg::Beat(Ref<Transform> front) {
  const Ref<BgManager> bg = bgManager;
  if (!bg) co_return;
  if (motionBlurUrp) motionBlurUrp->blurAmount = kShakenBlur;
  goBeatRoot = GameObject::Create("BeatRoot", bg->transform());
  const Ref<Transform> root = goBeatRoot->transform();
  // In the layer's own place among the background's children: last, it would draw the layer over
  // the rain or snow that stands on the background.
  root->SetSiblingIndex(front->GetSiblingIndex());
  // It spans the background, so that the layer keeps its size and turns about the middle.
  root->anchorMin = Vec2(0);
  // Anchors at 0 and 1 with no size difference make the root exactly as large as its parent.
  root->anchorMax = Vec2(1);
  root->sizeDelta = Vec2(0);
  root->anchoredPosition = Vec2(0);
  root->localZ = 0;
  root->localEulerAngles = Vec3(0);
  root->localScale = Vec3(1);
  bg->ChangeParent(Order::Front, root, true);
  // A reference of the loop's own, since Finish empties the member.
  const Ref<GameObject> beat = goBeatRoot;
  // One round is a strong beat (1.05) and a weaker one (1.02). Its parts add up to 0.1 + 0.05 +
  // 0.25 + 0.1 + 0.05 + 0.5 = 1.05 s, so a shake of the default second ends just before the first
  // round does.
  while (beat && front) {
    beat->transform()->localEulerAngles = Vec3(0, 0, -2);
    co_await Swing(beat, front, Vec3(0, 0, 2.5f), 1.05f, 0.1f);
    co_await Swing(beat, front, Vec3(0), 1, 0.05f);
    co_await Seconds(0.25f);
    co_await Swing(beat, front, Vec3(0, 0, 2.5f), 1.02f, 0.1f);
    co_await Swing(beat, front, Vec3(0), 1, 0.05f);
    co_await Seconds(0.5f);
  }
}

Step ShakeBg::HandShake(Ref<Transform> front) {
  if (motionBlurUrp) motionBlurUrp->blurAmount = kShakenBlur;
  while (front) {
    // Both axes are drawn anew for each move and added to the resting place, so the layer never
    // strays further than the reach however long it shakes.
    const Vec2 step(Random::Range(-kHandShakeReach, kHandShakeReach),
                    Random::Range(-kHandShakeReach, kHandShakeReach));
    co_await UntilDone(TweenPosition::Begin(front->gameObject(), PositionOf(front),
                                            Vec3(Vec2(initialPos) + step, 0), kHandShakeSeconds));
  }
}

Step ShakeBg::Finish(Action<> callback) {
  // First of all, or the loop could start another tween while the layer is being put back.
  coShake.Stop();
  if (const Ref<BgManager> bg = bgManager) {
    if (goBeatRoot) {
      TweenScale::Begin(goBeatRoot, goBeatRoot->transform()->localScale, Vec3(1), 0);
      TweenRotation::Begin(goBeatRoot, goBeatRoot->transform()->localEulerAngles, Vec3(0), 0);
      // Before the root is destroyed: the front layer is still its child and would be destroyed
      // with it.
      bg->RevertParent(Order::Front, true);
      Destroy(std::exchange(goBeatRoot, nullptr));
    }
    // After the layer is back below its own parent, because initialPos was measured there.
    if (const Ref<Transform> front = bg->GetTransform(Order::Front)) {
      TweenPosition::Begin(front->gameObject(), PositionOf(front), initialPos, 0);
    }
    if (const Ref<Transform> back = bg->GetTransform(Order::Back)) {
      back->gameObject()->SetActive(false);
    }
  }
  if (motionBlurUrp) motionBlurUrp->blurAmount = 0;
  co_await Base::Finish(std::move(callback));
}

Step ShakeCharacter::Run() {
  const Ref<PlaySetting> setting = Setting();
  if (const Ref<CharacterManager> manager = setting ? setting->charaManager : nullptr) {
    for (const Ref<Character>& chara : manager->GetAll()) {
      if (!chara || !chara->IsIn()) continue;
      if (charaPos != CharaDisplayPos::Invalid && chara->CurrentPos != charaPos) continue;
      // The resting place is noted before any shaking. The object is held weakly, so the loop and
      // Finish both check that the character still exists.
      charas.emplace_back(chara->gameObject(), PositionOf(chara->transform()));
    }
  }
  coShake = StartCoroutine(ShakeLoop());
  co_await Seconds(ShakeSeconds(time));
  coShake.Stop();
  OnFinish();
}

Step ShakeCharacter::ShakeLoop() {
  if (!Ref<Main>(main)) co_return;
  // Any other type moves nothing, yet Run still waits out its time.
  if (shakeType != ShakeType::Vertical && shakeType != ShakeType::Horizontal) co_return;
  Vec2 offset = shakeType == ShakeType::Horizontal ? Vec2(kCharaSwayDistance, 0)
                                                   : Vec2(0, kCharaSwayDistance);
  for (;;) {
    Ref<TweenPosition> last;
    // All characters sway together, each about its own resting place: one at x 120 goes to 125,
    // then 115. The tweens are equally long, so waiting for the last one is enough. Unlike the
    // background layer, a character keeps its depth.
    for (const auto& [held, rest] : charas) {
      const Ref<GameObject> chara = held;
      if (!chara) continue;
      last = TweenPosition::Begin(chara, PositionOf(chara->transform()),
                                  Vec3(Vec2(rest) + offset, rest.z), kSwaySeconds);
    }
    co_await UntilDone(last);
    offset = -offset;
  }
}

Step ShakeCharacter::Finish(Action<> callback) {
  coShake.Stop();
  // Emptying the list as it is read means that a second call moves nobody.
  for (const auto& [held, rest] : std::exchange(charas, {})) {
    const Ref<GameObject> chara = held;
    if (!chara) continue;
    // A tween still running would overwrite the position set below.
    if (const Ref<TweenPosition> tween = chara->GetComponent<TweenPosition>())
      tween->SetEnabled(false);
    chara->transform()->anchoredPosition = Vec2(rest);
    chara->transform()->localZ = rest.z;
  }
  co_await Base::Finish(std::move(callback));
}

void BlurBg::Init(Adv::DirectionId id, float givenTime, Color givenColor, bool bgOnly, float blur,
                  CharaDisplayPos pos, Ref<Main> runner) {
  Base::Init(id, givenTime, givenColor, bgOnly, blur, pos, std::move(runner));
  blurSize += 1;
  if (time <= 0) time = kBlurSeconds;
}

// Ends as soon as the tween is started. The tween then raises the blur through ShowBlur, and the
// full blur stays until Finish.
Step BlurBg::Run() {
  if (!Ref<Main>(main)) co_return;
  camBg = BgCamera(Setting());
  UsePostProcessing(camBg);
  blur = volume ? volume->GetComponent<KawaseBlur>() : nullptr;
  if (!blur) co_return;
  blur->passes = 1;
  tween = TweenValue::Begin(gameObject(), 0, 1, time);
  tween->onUpdate = {this, &BlurBg::ShowBlur};
}

void BlurBg::ShowBlur(float factor) {
  // The fraction is cut off, so the blur rises in whole passes. With a blurSize of 4, a factor of
  // 0.5 gives 2 passes, 0.9 gives 3, and only 1 gives all 4.
  if (blur) blur->passes = static_cast<int>(blurSize * factor);
}

Step BlurBg::Finish(Action<> callback) {
  // Nothing is awaited before the tween is disabled below, so it gets no update in which to raise
  // the passes again.
  if (blur) blur->passes = 0;
  EndPostProcessing(camBg);
  if (tween) tween->SetEnabled(false);
  co_await Base::Finish(std::move(callback));
}

Step PostProcessingBase::Run() {
  AtStart();
  co_return;
}

// Sepia extends this to switch its own effect on first.
void PostProcessingBase::AtStart() {
  const Ref<PlaySetting> setting = Setting();
  camBg = BgCamera(setting);
  camChara = setting ? setting->cameraChara : nullptr;
  UsePostProcessing(camBg);
  if (!bBgOnly) UsePostProcessing(camChara);
}

Step PostProcessingBase::Finish(Action<> callback) {
  EndPostProcessing(camBg);
  EndPostProcessing(camChara);
  co_await Base::Finish(std::move(callback));
}

void Sepia::AtStart() {
  sepia = volume ? volume->GetComponent<SepiaURP>() : nullptr;
  if (sepia) sepia->bEnable = true;
  PostProcessingBase::AtStart();
}

Step Sepia::Finish(Action<> callback) {
  if (sepia) sepia->bEnable = false;
  co_await PostProcessingBase::Finish(std::move(callback));
}

}  // namespace Object

// The picture is copied to a kept texture and drawn back from there through the shader, since a
// pass cannot dependably read the texture it is drawing into. The grain below works the same way.
void GrayscaleVolume::AddRenderPasses(PostChain& chain) {
  RenderTexture* picture = chain.Fit(kept);
  chain.Add({.source = chain.picture(), .target = picture});
  chain.Add({.source = picture,
             .target = chain.picture(),
             .shader = PostShader::Grayscale,
             .opacity = weight()});
}

void NoiseVolume::AddRenderPasses(PostChain& chain) {
  constexpr int64_t kSeeds = 1024;
  RenderTexture* picture = chain.Fit(kept);
  chain.Add({.source = chain.picture(), .target = picture});
  // The frame count is the seed, wrapped at 1024 so that it stays small enough for a float to hold
  // exactly: frame 1025 gives 1. The grain's seeds therefore repeat after 1024 frames.
  chain.Add({.source = picture,
             .target = chain.picture(),
             .shader = PostShader::Noise,
             .parameters = {strength, static_cast<float>(Time::frameCount() % kSeeds)},
             .opacity = weight()});
}

}  // namespace TAVRO::Adv::Direction
