/*
 * Turns requests for a state and a lane into an animation, a pose picture and a vertical move.
 * ChangeAnimation stores the request, picks the animation from it and the one before, and starts a
 * move through moveParam; UpdateTime advances that move and lets UpdateState ask for the
 * follow-up, such as the fall after a jump or the run after a strike. The clips' events are
 * rewritten at set-up to call SetAnimationTex, which swaps the picture. A help character skips the
 * moves: it appears at its lane and hides again. Initialize must come first, as the lane points
 * and pictures are set there.
 */
#include "rhythm_game/character/player_character.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_event_call.h"
#include "engine/anim/particle_system.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "rhythm_game/notes/collider_object.h"

namespace TAVRO::RhythmGame::Character {

COMPONENT(PlayerCharacter)
CLIP_EVENT(PlayerCharacter, SetAnimationTex)

namespace {

constexpr const char* kRunState = "Player_Chara";
constexpr int kJumpFrames = 7;
// At 60 frames a second a strike's move takes about 0.083 seconds, and a jump's 7 frames about
// 0.117.
constexpr int kAttackFrames = 5;
/// After this many frames of an attack in the air the runner starts to fall.
constexpr float kAirAttackFrames = 15;
constexpr float kRunnerFramesPerSecond = 60;
// Counted in Time::frameCount, so how long the tint lasts in seconds depends on the frame rate.
constexpr int kDamageTintFrames = 15;
// The least time a help character stays after its latest request, even if its animation ends
// sooner.
constexpr float kHelpStaySeconds = 1.0f;
constexpr int kVipCharacterNumber = 12;

void SetTagRecursively(const Ref<Transform>& root, const std::string& tag) {
  root->gameObject()->tag = tag;
  for (const Ref<Transform>& child : root->children()) SetTagRecursively(child, tag);
}

/// The runner's picture of each pose is named for its clip; the long attack's two clips share one.
constexpr std::string_view kOnePoseClips[] = {"attack_a",    "attack_b",      "attack_jump",
                                              "attack_down", "attack_double", "jump",
                                              "damage",      "lose"};
constexpr std::string_view kLongAttackClips[] = {"attack_long_in", "attack_long_loop"};
constexpr const char* kLongAttackPose = "attack_long";
constexpr const char* kRunClip = "run";
/// The run's steps are numbered from 1 to this; its first event shows step 2.
constexpr int kRunSteps = 4;
constexpr int kFirstRunStep = 2;

ClipEvent PoseEvent(float time, std::string key) {
  ClipEvent event;
  event.time = time;
  // Must match the method name registered with CLIP_EVENT above; the key travels as the event's
  // string.
  event.call = "SetAnimationTex";
  event.stringValue = std::move(key);
  return event;
}

/// The events that replace `removed`, the clip's own, on a runner's player.
std::vector<ClipEvent> PoseEvents(const std::string& clip, const std::vector<ClipEvent>& removed) {
  if (std::ranges::find(kOnePoseClips, clip) != std::end(kOnePoseClips))
    return {PoseEvent(0, clip)};
  if (std::ranges::find(kLongAttackClips, clip) != std::end(kLongAttackClips))
    return {PoseEvent(0, kLongAttackPose)};
  // An empty list still goes to SetEvents, so a clip not named above loses its own events.
  if (clip != kRunClip) return {};
  if (removed.empty()) return {PoseEvent(0, fmt::format("{}{}", kRunClip, kFirstRunStep))};
  std::vector<ClipEvent> steps;
  int step = kFirstRunStep;
  // The run keeps its own event times and only the pictures are set: five events show run2, run3,
  // run4, run1, run2.
  for (const ClipEvent& event : removed) {
    steps.push_back(PoseEvent(event.time, fmt::format("{}{}", kRunClip, step)));
    step = step % kRunSteps + 1;
  }
  return steps;
}

void Burst(const Ref<ParticleSystem>& particles) {
  // The object is switched on before the particles are played, as it may start out hidden.
  if (!particles->gameObject()->activeSelf()) particles->gameObject()->SetActive(true);
  particles->Play();
}

}  // namespace

void PlayerCharacter::Start() { SetTagRecursively(transform(), "Player"); }

void PlayerCharacter::Initialize(InitializeParamPlayer param) {
  // Stored before InitializeBase, which builds the picture names from charaId and isVip.
  initParam = std::move(param);
  charaId = initParam.charaId;
  helpCharacter = initParam.helpChara;
  if (helpCharacter) {
    if (rootShadow) rootShadow->SetActive(false);
    rootCharacter->SetActive(false);
    if (collider) collider->SetEnableCollider(false);
  }
  InitializeBase(initParam);
}

void PlayerCharacter::InitializeBase(const InitializeParamBase& lanes) {
  // Initialize passes initParam itself, which makes this a self-assignment; the vehicle passes a
  // record of its own, whose lane points are copied here.
  static_cast<InitializeParamBase&>(initParam) = lanes;
  pointTop = lanes.top;
  pointMiddle = lanes.middle;
  pointBottom = lanes.bottom;
  if (collider) collider->SetEnableDebugRender(false);
  // White is the colour to fall back on if the text gives none.
  colorDamage = Color::White();
  TryParseHtmlColor(TexColorDamage, colorDamage);
  InitializeAnimationEvents();
  // Read before any tint, since ClearTexColor puts this colour back.
  if (imageTex) initTexColor = imageTex->color;
  // Played directly, so currentSetAnimationStateName stays as it was and this run is not watched
  // for its end.
  animatorMain->Play(kRunState, 0, 0);
  SetHeightPosition(NotesLaneType::Bottom);
  // The runner starts as if a run on the bottom lane had been requested. The first real request
  // therefore finds a current one and moves it to prevAnimationParam.
  current = {};
  hasCurrent = true;
  prevAnimationParam.reset();
}

void PlayerCharacter::InitializeAnimationEvents() {
  if (isInitilaizedAnimationEvents) return;
  isInitilaizedAnimationEvents = true;
  std::vector<std::string> poses;
  for (const Shared<const AnimationClip>& clip : animatorMain->animationClips()) {
    // The new events are worked out from the old ones, whose times the run needs, before SetEvents
    // replaces them.
    std::vector<ClipEvent> events = PoseEvents(clip->name, animatorMain->Events(*clip));
    for (const ClipEvent& event : events) poses.push_back(event.stringValue);
    animatorMain->SetEvents(clip, std::move(events));
  }
  LoadPoseTextures(poses);
}

std::string PlayerCharacter::PosePictureName(const std::string& key) const {
  const int number = initParam.isVip ? kVipCharacterNumber : charaId;
  // Character 3 with the key "jump" gives "ch0030001_jump"; the vip gives "ch0120001_jump".
  return fmt::format("ch{:03}0001_{}", number, key);
}

void PlayerCharacter::LoadPoseTextures(std::vector<std::string> poses) {
  // Sorted first because unique drops only neighbouring duplicates; the two long attack clips both
  // ask for "attack_long".
  std::ranges::sort(poses);
  poses.erase(std::ranges::unique(poses).begin(), poses.end());
  // A set to choose from: a play shows a few of the poses, some never, so each picture is decoded
  // as it is first drawn. Decoded ahead, every runner's poses held their pixels for the whole play.
  poseTextures.clear();
  for (const std::string& pose : poses) {
    const std::string name = PosePictureName(pose);
    // A pose without a picture is left out, and SetAnimationTex then keeps the picture already
    // shown.
    if (!Resources::Exists<Texture>(testTextures + "/" + name)) continue;
    poseTextures.emplace_back(name, Resources::Load<Texture>(testTextures + "/" + name));
  }
}

Vec3 PlayerCharacter::LanePosition(NotesLaneType lane) const {
  switch (lane) {
    case NotesLaneType::Top:
      return pointTop->localPosition();
    case NotesLaneType::Middle:
      return pointMiddle->localPosition();
    case NotesLaneType::Bottom:
      return pointBottom->localPosition();
  }
  return Vec3(0);
}

void PlayerCharacter::SetHeightPosition(NotesLaneType lane) {
  Vec3 position = rootMoveY->localPosition();
  // Only the height comes from the lane point; x and z stay the figure's own.
  position.y = LanePosition(lane).y;
  rootMoveY->SetLocalPosition(position);
  currentPlayerHeight = lane;
}

PlayerState PlayerCharacter::GetCurrentPlayerState() const {
  return hasCurrent ? current.state : PlayerState::Unknown;
}

void PlayerCharacter::PlayAnimation(const std::string& name) {
  // An empty name means that the present animation goes on, with its name still the one watched
  // for an end.
  if (name.empty()) return;
  animatorMain->Play(name, 0, 0);
  currentSetAnimationStateName = name;
}

bool PlayerCharacter::IsEndedCurrentStateAnimation() {
  if (currentSetAnimationStateName.empty()) return false;
  const Animator::StateInfo info = animatorMain->GetCurrentStateInfo(0);
  // False for a looping state, and while the animator is in a state other than the one last asked
  // for.
  return info.IsName(currentSetAnimationStateName) && !info.loop && info.normalizedTime >= 1;
}

bool PlayerCharacter::IsAnimationEnded() { return IsEndedCurrentStateAnimation(); }

// Picks at random among the motions other than the one playing, so that two strikes in a row look
// different. With "attack_a" playing, the other three remain; if none remains, the first of the
// list is repeated.
std::string PlayerCharacter::GetAttackMotionName() {
  const std::string playing = animatorMain->GetCurrentStateInfo(0).name;
  std::vector<std::string> choices;
  for (const std::string& motion : AttackMotions) {
    if (motion != playing) choices.push_back(motion);
  }
  if (choices.empty()) return AttackMotions.empty() ? "" : AttackMotions[0];
  return choices[static_cast<size_t>(Random::Range(0, static_cast<int>(choices.size())))];
}

// Besides naming the animation this can change the request, step the barrage motions and tint the
// picture, so it is called once a request. It must run before the move starts, because a move with
// frames changes currentPlayerHeight at once.
std::string PlayerCharacter::GetAnimationName(PlayerAnimationParam& param) {
  switch (param.state) {
    case PlayerState::Run:
      return kRunState;
    case PlayerState::Jump:
      // A jump asked for straight after a request on the top lane becomes a strike. The change is
      // written to the stored request, so CalcMoveFrame and UpdateState treat it as an attack too.
      if (prevAnimationParam && prevAnimationParam->position == NotesLaneType::Top) {
        param.state = PlayerState::Attack;
        return GetAttackMotionName();
      }
      return "jump";
    case PlayerState::Attack:
      // From the bottom lane, a strike at the top gives "attack_jump"; a strike at the height
      // already held gives a random motion.
      if (param.position == currentPlayerHeight || param.position == NotesLaneType::Middle)
        return GetAttackMotionName();
      return param.position == NotesLaneType::Top ? "attack_jump" : "attack_down";
    case PlayerState::Attack_Double:
      return "attack_double";
    case PlayerState::Attack_Long:
      // A long attack that follows another keeps its animation running instead of starting over.
      return prevAnimationParam && prevAnimationParam->state == PlayerState::Attack_Long
                 ? ""
                 : "attack_long";
    case PlayerState::Attack_Barrage: {
      if (RepeatedHitsMotions.empty()) return "";
      const std::string name = RepeatedHitsMotions[repeatedHitsCount];
      // Steps through the list and wraps: attack_a, attack_b, attack_down, attack_a. The count
      // carries over from one barrage to the next.
      repeatedHitsCount = (repeatedHitsCount + 1) % RepeatedHitsMotions.size();
      return name;
    }
    case PlayerState::Attack_Barrage_Finish:
      return "attack_down";
    case PlayerState::Damage:
      SetDamageColor();
      return "damage";
    case PlayerState::Dead:
      SetDamageColor();
      return "lose";
    default:
      return "";
  }
}

int PlayerCharacter::CalcMoveFrame() const {
  switch (current.state) {
    case PlayerState::Jump:
      return kJumpFrames;
    case PlayerState::Attack:
    case PlayerState::Attack_Double:
    case PlayerState::Attack_Long:
    case PlayerState::Attack_Barrage:
    case PlayerState::Attack_Barrage_Finish:
      return kAttackFrames;
    default:
      // No frames means a move under gravity, as when a run is requested from the top lane.
      return 0;
  }
}

void PlayerCharacter::TakeRequest(const PlayerAnimationParam& param) {
  // Kept before the new request overwrites it; GetAnimationName compares the two.
  if (hasCurrent) prevAnimationParam = current;
  current = param;
  hasCurrent = true;
}

void PlayerCharacter::ChangeAnimation(PlayerAnimationParam param) {
  TakeRequest(param);
  PlayAnimation(GetAnimationName(current));
  if (helpCharacter) {
    if (current.state == PlayerState::Run) {
      PlayExitHelpCharacter(current.isEnableAddHelpFx);
    } else {
      // Read before the figure is switched on, so the effect plays when it appears and not at a
      // further strike while it is shown.
      const bool wasShown = rootCharacter->activeSelf();
      rootCharacter->SetActive(true);
      SetHeightPosition(current.position);
      if (!wasShown && current.isEnableAddHelpFx) Burst(particleHelpCharacter);
      rootMoveY->localScale = Vec3(current.isScalingCharacterSize ? HelpCharacterScalingValue : 1);
    }
    changedAnimationStateResultTime = elapsedTime;
    return;
  }
  const bool moving = moveParam.IsMoving();
  // A hit runner drops to the bottom lane unless it is there or already on its way with that
  // height taken.
  if (current.state == PlayerState::Damage &&
      !(currentPlayerHeight == NotesLaneType::Bottom &&
        (!moving || moveParam.Lane() == NotesLaneType::Bottom))) {
    // The request's own lane is not used here: a hit always drops to the bottom.
    SetMovePositionParam(PlayerState::Damage, NotesLaneType::Bottom, 0);
  } else if (!(current.position == currentPlayerHeight &&
               (!moving || (moveParam.OrderState() == current.state &&
                            moveParam.Lane() == current.position)))) {
    // Reached when the lane differs or a move with another order is running. A strike at the top
    // during a jump there restarts the move from the present height with 5 frames.
    SetMovePositionParam(current.state, current.position, CalcMoveFrame());
  }
  changedAnimationStateResultTime = elapsedTime;
}

void PlayerCharacter::SetMovePositionParam(PlayerState orderState, NotesLaneType target, int frame,
                                           Action<> onEndMove) {
  // An eased move counts as being on its target lane from the start; a fall changes the height
  // only on landing.
  if (frame != 0) currentPlayerHeight = target;
  moveParam.Init(orderState, target, frame, rootMoveY->localPosition(), LanePosition(target),
                 {this, [this, target, onEndMove] {
                    // Without an earlier request there is no smoke, which keeps it away from the
                    // set-up pose.
                    if (prevAnimationParam && target == NotesLaneType::Bottom) Burst(particleSmoke);
                    currentPlayerHeight = target;
                    movedPositionResultTime = elapsedTime;
                    // Last, because it may request a run: with the height already set to the
                    // bottom lane, that request starts no further move.
                    if (onEndMove) onEndMove();
                  }});
}

void PlayerCharacter::FallToRun(PlayerState orderState) {
  SetMovePositionParam(orderState, NotesLaneType::Bottom, 0,
                       {this, [this] {
                          // Read on landing, not when the fall begins. A strike stays current
                          // instead, and UpdateState turns it into a run once its animation ends.
                          if (current.state == PlayerState::Jump)
                            Request(PlayerState::Run, NotesLaneType::Bottom);
                        }});
}

void PlayerCharacter::Request(PlayerState state, NotesLaneType lane) {
  PlayerAnimationParam param;
  param.state = state;
  param.position = lane;
  ChangeAnimation(param);
}

void PlayerCharacter::UpdateTime(float time) {
  // The clock also runs while the runner is hidden; moves and state changes do not.
  elapsedTime += time;
  if (!gameObject()->activeSelf()) return;
  // Moves come before UpdateState, so a landing in this frame is already seen there.
  AdvanceMove(time);
  if (helpCharacter) {
    if (rootCharacter->activeSelf() && IsAnimationEnded() &&
        elapsedTime >= changedAnimationStateResultTime + kHelpStaySeconds)
      PlayExitHelpCharacter(true);
  } else if (hasCurrent) {
    UpdateState();
  }
  ClearTexColorWhenDue();
}

void PlayerCharacter::AdvanceMove(float time) {
  if (!hasCurrent || !moveParam.IsMoving()) return;
  moveParam.Update(time);
  Vec3 position = rootMoveY->localPosition();
  // Written after Update, whose landing callback may request a run; that starts no new move, so
  // this is still the landing height.
  position.y = moveParam.CurrentPosition().y;
  rootMoveY->SetLocalPosition(position);
}

void PlayerCharacter::ClearTexColorWhenDue() {
  if (isSetDamageColor && Time::frameCount() >= SetDamageColorFrameCount + kDamageTintFrames)
    ClearTexColor();
}

void PlayerCharacter::UpdateState() {
  const bool moving = moveParam.IsMoving();
  const bool atBottom = currentPlayerHeight == NotesLaneType::Bottom;
  switch (current.state) {
    case PlayerState::Jump:
      // Having reached the upper lane at 2.0 seconds, the runner starts to fall at 2.3 with the
      // default keep time. The moving test stops the fall from being started again each frame.
      if (!moving && elapsedTime >= movedPositionResultTime + JumpKeepTimeDefault && !atBottom)
        FallToRun(PlayerState::Jump);
      break;
    case PlayerState::Attack:
    case PlayerState::Attack_Double:
    case PlayerState::Attack_Barrage_Finish:
      if (atBottom) {
        if (IsAnimationEnded()) Request(PlayerState::Run, NotesLaneType::Bottom);
      } else if (!moving) {
        const Animator::StateInfo info = animatorMain->GetCurrentStateInfo(0);
        // Frames are counted along the clip: 0.5 seconds * 60 * 0.5 reaches 15, half way through.
        // The name test ignores a state left over from before.
        if (info.IsName(currentSetAnimationStateName) &&
            info.length * kRunnerFramesPerSecond * info.normalizedTime >= kAirAttackFrames)
          FallToRun(current.state);
      }
      break;
    case PlayerState::Attack_Long:
      // The opening part has ended, so the hold begins; while a looping state plays,
      // IsAnimationEnded is false and it is not restarted.
      if (IsAnimationEnded() && !moving) PlayAnimation("attack_long_loop");
      break;
    case PlayerState::Damage:
      if (IsAnimationEnded() && !moving && atBottom)
        Request(PlayerState::Run, NotesLaneType::Bottom);
      break;
    default:
      break;
  }
}

void PlayerCharacter::PlayExitHelpCharacter(bool playFx) {
  rootCharacter->SetActive(false);
  if (playFx) Burst(particleHelpCharacter);
  // Set directly: a request for a run would come back here through ChangeAnimation without end.
  current.state = PlayerState::Run;
  if (OnExitHelpCharacter) OnExitHelpCharacter();
}

void PlayerCharacter::Entering(bool playFx) {
  gameObject()->SetActive(true);
  if (playFx) Burst(particleEnteringCharacter);
  Request(PlayerState::Run, NotesLaneType::Bottom);
}

void PlayerCharacter::Exiting() { gameObject()->SetActive(false); }

void PlayerCharacter::OnChangedPauseGame(bool isPaused) { animatorMain->speed = isPaused ? 0 : 1; }

void PlayerCharacter::SetDamageColor() {
  if (imageTex) imageTex->color = colorDamage;
  isSetDamageColor = true;
  // A further hit while tinted starts the count of frames again.
  SetDamageColorFrameCount = Time::frameCount();
}

void PlayerCharacter::ClearTexColor() {
  if (imageTex) imageTex->color = initTexColor;
  isSetDamageColor = false;
}

void PlayerCharacter::SetAnimationTex(std::string key) {
  if (!imageTex) return;
  const std::string name = PosePictureName(key);
  // Looked up by full name; with no match the image keeps its present picture.
  const auto found =
      std::ranges::find(poseTextures, name, &decltype(poseTextures)::value_type::first);
  if (found != poseTextures.end()) imageTex->texture = found->second;
}

}  // namespace TAVRO::RhythmGame::Character
