#include "room_date/chara/character_controller.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/model/bone_cloth.h"
#include "engine/model/look_at_head.h"
#include "engine/model/model_search.h"
#include "engine/model/skinned_mesh_renderer.h"
#include "room_date/engine/coroutine_manager.h"

namespace TAVRO::RoomDate {
namespace {

using Controller = RoomDateCharacterController;

/// The mouth's viseme states, a i u e o; the first also flaps a mouth without analysis.
constexpr std::array<std::string_view, 5> kVisemeStates = {"lipsync_a", "lipsync_i", "lipsync_u",
                                                           "lipsync_e", "lipsync_o"};
constexpr std::string_view kMouthController = "Models/Motion/LipSync/lipsync";
/// A state at 0 would pose nothing; the least opening keeps each one posed.
constexpr float kLeastOpening = 0.001f;
/// The flap without analysis opens the mouth at three times the clip's pace and closes it at two.
constexpr float kFlapOpenSpeed = 3;
constexpr float kFlapCloseSpeed = -2;
/// Blend units a second: a whole change of face takes a quarter of a second.
constexpr float kFacialRate = 400;
constexpr float kFullShape = 100;
constexpr std::string_view kMotionPaths[] = {"Models/Motion/Common/", "Models/Motion/Emote/"};
constexpr std::string_view kBodyController = "Models/Motion/CharaAnim";

Shared<const AnimationClip> FindMotion(const std::string& name) {
  for (const std::string_view path : kMotionPaths) {
    if (auto clip = AnimationClip::TryFind(std::string(path) + name)) return clip;
  }
  return nullptr;
}

std::string StateName(int index) { return fmt::format("clip{}", index + 1); }
std::string PlaceholderName(int index) { return fmt::format("controllerClip{}", index + 1); }

bool HasMotionStates(const Shared<const AnimatorController>& controller) {
  return controller && !controller->layers.empty() && controller->layers[0].Find(StateName(0)) &&
         controller->layers[0].Find(StateName(1));
}

/// Moves a weight towards `goal` by at most `step`.
float Towards(float now, float goal, float step) {
  return now < goal ? std::min(goal, now + step) : std::max(goal, now - step);
}

/// Moves one group's shapes towards `target` (an index into the group, -1 for none); true when
/// the group has arrived.
bool MoveGroup(const Ref<SkinnedMeshRenderer>& face, const std::vector<int>& indexes, int target,
               float step) {
  bool done = true;
  for (size_t i = 0; i < indexes.size(); ++i) {
    const int shape = indexes[i];
    if (shape < 0) continue;
    const bool isTarget = static_cast<int>(i) == target && indexes[target] >= 0;
    const float goal = isTarget ? kFullShape : 0;
    const float now = face->GetBlendShapeWeight(shape);
    const float next = Towards(now, goal, step);
    face->SetBlendShapeWeight(shape, next);
    done = done && next == goal;
  }
  return done;
}

}  // namespace

COMPONENT(RoomDate::RoomDateCharacterController)

void Controller::Init(Shared<Data::Character::Data> data) {
  charaData = std::move(data);
  if (!isNoModel) {
    m_face = FindLastSkinnedMesh(transform(), "_head");
    m_eye = FindLastSkinnedMesh(transform(), "_eye_ball");
    const auto indexesOf = [this](const auto& names) {
      std::vector<int> indexes;
      for (const std::string_view name : names) {
        indexes.push_back(m_face && !name.empty() ? m_face->GetBlendShapeIndex(name) : -1);
      }
      return indexes;
    };
    m_blendShapeIndexList = indexesOf(m_blendShapeName);
    m_blendShapeMouthIndexList = indexesOf(m_blendShapeMouthName);
    m_blendShapeEyeIndexList = indexesOf(m_blendShapeEyeName);
    if (m_face) {
      lipsAnim = m_face->gameObject()->GetOrAddComponent<Animator>();
      if (!lipsAnim->runtimeController())
        lipsAnim->SetController(AnimatorController::Find(kMouthController));
      lipsAnim->SetEnabled(false);
    }
    if (!anim) anim = GetComponent<Animator>();
    // A model from a modelling tool brings no animator: its root gets the date's own.
    if (!anim) anim = gameObject()->AddComponent<Animator>();
    // A model's imported animator comes with a controller of no states: the motions need the two.
    if (!HasMotionStates(anim->runtimeController())) {
      anim->SetController(AnimatorController::Find(kBodyController));
    }
    animOverride.emplace(anim->runtimeController());
    anim->SetController(animOverride->controller());
    anim->SetEnabled(false);
    lookAt = GetComponentInChildren<LookAtHead>(true);
    if (boneCloths.empty()) boneCloths = GetComponentsInChildren<BoneCloth>(true);
    if (!fxRoot) fxRoot = FindLastNamed(transform(), "Hips");
    // A model without a hips bone has no place for the exit effect to take: the effects stand at
    // the character's root instead.
    if (!fxRoot) fxRoot = transform();
  }
  m_isInitialized = true;
}

void Controller::PlayMotion(const std::string& motionName, float fadeTime) {
  motionStep.Stop();
  if (isNoModel) return;
  const Shared<const AnimationClip> clip = FindMotion(motionName);
  if (!clip || !anim || !animOverride) return;
  motionStarted = true;
  motionStep = RoomDateCoroutineManager::Run(MotionStep(clip, fadeTime));
}

Step Controller::MotionStep(Shared<const AnimationClip> clip, float fadeTime) {
  const Ref<Controller> self = this;
  anim->SetEnabled(true);
  anim->speed = 1;
  SetStateClip(clip);
  if (fadeTime != 0) {
    anim->CrossFadeInFixedTime(StateName(stateIndex), fadeTime, 0);
  } else {
    anim->Play(StateName(stateIndex), 0, 0);
  }
  isMotion = true;
  stateIndex = 1 - stateIndex;
  for (float elapsed = 0; elapsed < clip->length; elapsed += Time::deltaTime()) {
    co_await NextFrame();
    if (!self) co_return;
  }
  isMotion = false;
  if (charaData) charaData->isFirstMotionEnd = true;
}

void Controller::SetStateClip(const Shared<const AnimationClip>& clip) {
  animOverride->Set(PlaceholderName(stateIndex), clip);
  anim->SetController(animOverride->controller());
}

void Controller::PreMotion(const std::string& motionName) {
  const Shared<const AnimationClip> clip = isNoModel ? nullptr : FindMotion(motionName);
  if (!clip || !anim || !animOverride) return;
  anim->SetEnabled(true);
  anim->speed = 0;
  SetStateClip(clip);
  anim->Play(StateName(stateIndex), 0, 0);
  stateIndex = 1 - stateIndex;
}

Step Controller::PreMotionMove() {
  const Ref<Controller> self = this;
  if (isNoModel || !anim) co_return;
  anim->speed = 0.1f;
  co_await NextFrame();
  if (self && anim) anim->speed = 0;
}

void Controller::MotionLast() {
  if (isNoModel || !anim || !anim->runtimeController()) return;
  const Animator::StateInfo state = anim->GetCurrentStateInfo(0);
  const std::string name = state.IsName(StateName(0)) ? StateName(0) : StateName(1);
  // The state is posed at its length read as a normalised time, which for any motion longer than
  // a second is its held last frame.
  anim->Play(name, 0, state.length);
}

void Controller::MotionPause(bool isPause) {
  if (anim) anim->speed = isPause ? 0 : 1;
}

void Controller::PlayVoice(const std::string& voiceName) {
  playback = DateVoices::Play(voiceSourceNo, voiceName);
}

bool Controller::IsVoice() const { return DateVoices::IsPlaying(playback); }

bool& Controller::isLipForceOff() {
  struct LipSwitch {
    bool forcedOff = false;
  };
  return Global<LipSwitch>().forcedOff;
}

void Controller::LipSyncStart() {
  if (isLipForceOff() || isNoModel || !lipsAnim || DateVoices::ChannelCount() == 0 ||
      lipStep.IsRunning())
    return;
  lipStep = RoomDateCoroutineManager::Run(LipSyncStep());
}

Step Controller::LipSyncStep() {
  const Ref<Controller> self = this;
  isLip = true;
  EnableMouth(true);
  // The face's own mouth shape would fight the vowels.
  FacialMouthReset();
  do {
    if (gameObject()->activeInHierarchy()) {
      const VowelAmounts vowels = DateVoices::Vowels(voiceSourceNo);
      SetVowels({vowels.a, vowels.i, vowels.u, vowels.e, vowels.o});
    }
    co_await NextFrame();
    if (!self) co_return;
  } while (IsVoice());
  LipSyncStop();
}

void Controller::LipSyncStop() {
  if (!isLip) return;
  isLip = false;
  if (gameObject()->activeInHierarchy()) {
    RoomDateCoroutineManager::Run(CloseMouth());
    return;
  }
  // Hidden, the mouth closes at once and its animator stays as it is.
  lipStep.Stop();
  CloseVisemes();
}

// The closed pose is held still for a frame, then the mouth's animator rests. A lip sync or flap
// started in that frame keeps its animator and its pace.
Step Controller::CloseMouth() {
  const Ref<Controller> self = this;
  lipStep.Stop();
  CloseVisemes();
  if (lipsAnim) lipsAnim->speed = 0;
  co_await NextFrame();
  if (!self || !lipsAnim || isLip || isLipsyncNoLink) co_return;
  EnableMouth(false);
  lipsAnim->speed = 1;
}

Step Controller::LipSyncNotSyncVoice() {
  const Ref<Controller> self = this;
  if (isNoModel || isLip || isLipsyncNoLink || !lipsAnim) co_return;
  isLipsyncNoLink = true;
  bool closing = false;
  EnableMouth(true);
  lipsAnim->speed = kFlapOpenSpeed;
  lipsAnim->Play(kVisemeStates[0], -1, 0);
  while (isLipsyncNoLink) {
    if (gameObject()->activeInHierarchy() && !isLip && IsVoice()) {
      // The clip holds its end and counts on past it: reaching it is what turns the mouth.
      const float at = lipsAnim->GetCurrentStateInfo(0).normalizedTime;
      if (!closing && at >= 1) {
        lipsAnim->speed = kFlapCloseSpeed;
        lipsAnim->Play(kVisemeStates[0], -1, 1);
        closing = true;
      } else if (closing && at <= 0) {
        lipsAnim->speed = kFlapOpenSpeed;
        lipsAnim->Play(kVisemeStates[0], -1, 0);
        closing = false;
      }
    } else {
      isLipsyncNoLink = false;
    }
    co_await NextFrame();
    if (!self || !lipsAnim) co_return;
  }
  if (isLip) {
    if (lipsAnim->speed != 1 && lipsAnim->speed != 0) lipsAnim->speed = 1;
    co_return;
  }
  lipsAnim->speed = 0;
  lipsAnim->Play(kVisemeStates[0], -1, 0);
  co_await NextFrame();
  if (!self || !lipsAnim) co_return;
  EnableMouth(false);
  lipsAnim->speed = 1;
}

void Controller::CloseVisemes() {
  if (!lipsAnim) return;
  for (const std::string_view state : kVisemeStates) lipsAnim->Play(state, -1, 0);
}

void Controller::SetVowels(std::array<float, 5> amounts) {
  if (!lipsAnim) return;
  for (size_t i = 0; i < kVisemeStates.size(); ++i) {
    lipsAnim->Play(std::string(kVisemeStates[i]), -1, std::clamp(amounts[i], kLeastOpening, 1.f));
  }
}

void Controller::EnableMouth(bool enabled) {
  if (lipsAnim) lipsAnim->SetEnabled(enabled);
}

void Controller::FacialChange(int next) {
  facialStep.Stop();
  // A script's face number outside the table would read past its shape lists.
  if (isNoModel || !m_face || next < 0 || next >= kFacialCount) return;
  facialStep = RoomDateCoroutineManager::Run(FacialStep(next));
}

Step Controller::FacialStep(int next) {
  const Ref<Controller> self = this;
  for (;;) {
    const float step = kFacialRate * Time::deltaTime();
    const bool face = MoveGroup(m_face, m_blendShapeIndexList, next, step);
    const bool mouth = isLip || MoveGroup(m_face, m_blendShapeMouthIndexList, next, step);
    const bool eyes = MoveGroup(m_face, m_blendShapeEyeIndexList, next, step);
    const bool eyeBall = MoveEyeBall(m_blendShapeEyeSize[static_cast<size_t>(next)], step);
    if (face && mouth && eyes && eyeBall) co_return;
    co_await NextFrame();
    if (!self || !m_face) co_return;
  }
}

bool Controller::MoveEyeBall(float goal, float step) {
  if (!m_eye || m_eye->blendShapeCount() == 0) return true;
  const float next = Towards(m_eye->GetBlendShapeWeight(0), goal, step);
  m_eye->SetBlendShapeWeight(0, next);
  return next == goal;
}

void Controller::FacialReset() {
  for (const auto* group :
       {&m_blendShapeIndexList, &m_blendShapeMouthIndexList, &m_blendShapeEyeIndexList})
    ResetShapes(*group);
}

void Controller::FacialMouthReset() {
  if (!isNoModel) ResetShapes(m_blendShapeMouthIndexList);
}

void Controller::ResetShapes(const std::vector<int>& shapes) {
  if (!m_face) return;
  for (const int shape : shapes) {
    if (shape >= 0) m_face->SetBlendShapeWeight(shape, 0);
  }
}

bool Controller::isLookAt() const { return static_cast<bool>(lookAt); }

void Controller::LookAtCamera(bool isActive) {
  if (isNoModel) return;
  if (!lookAt) lookAt = GetComponentInChildren<LookAtHead>(true);
  if (lookAt) lookAt->SetActive(isActive);
}

Ref<Transform> Controller::LookAtGetTarget() const { return lookAt ? lookAt->target : nullptr; }

void Controller::LookAtSetTarget(const Ref<Transform>& target) {
  if (lookAt) lookAt->target = target;
}

void Controller::ResetBoneCloth() {
  for (const Ref<BoneCloth>& cloth : boneCloths) {
    if (cloth) cloth->Reset();
  }
}

void Controller::In() {
  if (isNoModel || gameObject()->activeSelf()) return;
  if (charaData) charaData->isIn = true;
  gameObject()->SetActive(true);
}

void Controller::Out() {
  if (isNoModel || !gameObject()->activeSelf()) return;
  if (charaData) charaData->isIn = false;
  gameObject()->SetActive(false);
}

Step Controller::CreateFxAppearance(Ref<GameObject> templ) {
  if (isNoModel || !templ || !fxRoot) co_return;
  const Ref<GameObject> effect = Instantiate(templ, fxRoot);
  const Ref<Animation> player = effect->GetComponent<Animation>();
  while (player && player->isPlaying()) co_await NextFrame();
  if (effect) Destroy(effect);
}

Step Controller::CreateFxExit(Ref<GameObject> templ) {
  if (isNoModel || !templ) co_return;
  const Ref<Transform> root = fxRoot ? fxRoot : transform();
  const Ref<GameObject> effect = Instantiate(templ, transform()->parent());
  effect->transform()->SetPosition(root->position());
  effect->transform()->SetRotation(root->rotation());
  const Ref<Animation> player = effect->GetComponent<Animation>();
  while (player && player->isPlaying()) co_await NextFrame();
  if (effect) Destroy(effect);
}

}  // namespace TAVRO::RoomDate
