/*
 * Adapts the runner's requests to a vehicle that carries three riders. ChangeAnimation first
 * rewrites strikes and runs into rises and descents, then uses the runner's request storage and
 * lane moves. UpdateTime advances the move, and UpdateVehicleState chains the follow-ups: a jump
 * leads to a descent, that to a landing and that to a run. Tint and pictures apply to the riders'
 * images, whose own colours are saved by Initialize and put back by ClearTexColor.
 */
#include "rhythm_game/character/player_vehicle.h"

#include "data/cards/card_data.h"
#include "engine/anim/animator.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "rhythm_game/effects/effect_ui_manager.h"

namespace TAVRO::RhythmGame::Character {

COMPONENT(PlayerVehicle)

namespace {

constexpr int kVehicleRunFrames = 5;
// A rise lasts 7 frames at 60 a second, about 0.117 seconds, and a struck descent 5, about 0.083.
constexpr int kVehicleRiseFrames = 7;
constexpr int kVehicleDescentFrames = 5;
constexpr const char* kVehicleRunAir = "run_air";
constexpr const char* kVehicleJumpDown = "jump_down";

bool IsVehicleStrike(PlayerState state) {
  return state == PlayerState::Attack || state == PlayerState::Attack_Double ||
         state == PlayerState::Attack_Barrage || state == PlayerState::Attack_Barrage_Finish;
}

}  // namespace

void PlayerVehicle::Initialize(InitializeParamVehicle param) {
  InitializeBase(param);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  for (const auto& [type, rider] : param.charaDatas) {
    const int slot = ToInt(type);
    const auto& [card, isVip] = rider;
    // Slots 1 to 3 stand for indices 0 to 2 below; an entry without a card keeps the picture its
    // image has.
    if (slot < 1 || slot > 3 || !card || !effects) continue;
    const OptionalRef<RawImage> image = Riders()[static_cast<size_t>(slot - 1)];
    const Ref<Texture> picture =
        effects->GetPlayerRideMotionTexture(card->master_charaCard()->chara_id, isVip);
    if (image && picture) image->texture = picture;
  }
  const auto riders = Riders();
  const auto colors = RiderColors();
  for (size_t i = 0; i < riders.size(); ++i) {
    // Riders and RiderColors run in the same order. The colours must be saved before the first
    // tint, or the tint itself would be put back.
    if (riders[i]) *colors[i] = riders[i]->color;
  }
}

void PlayerVehicle::ChangeAnimation(PlayerAnimationParam param) {
  const bool moving = moveParam.IsMoving();
  const bool atBottom = currentPlayerHeight == NotesLaneType::Bottom;
  // A strike on the bottom lane is a descent to it; one above is a rise.
  bool fromStrike = false;
  if (IsVehicleStrike(param.state)) {
    if (param.position == NotesLaneType::Bottom) {
      // Already on the bottom lane, a strike there changes nothing: the current request and its
      // animation go on.
      if (atBottom) return;
      param.state = PlayerState::Descent;
      fromStrike = true;
    } else {
      param.state = PlayerState::Jump;
    }
  } else if (param.state == PlayerState::Run) {
    // Still on its way down from a rise: the run waits for the landing.
    const bool comingDown = moving && prevAnimationParam &&
                            prevAnimationParam->position != NotesLaneType::Bottom && hasCurrent &&
                            current.position == NotesLaneType::Bottom;
    // An eased descent counts as the bottom lane from its first frame, so atBottom alone would
    // miss it; comingDown catches that case. A fall under gravity keeps its old height until it
    // lands.
    if (!atBottom || comingDown) param.state = PlayerState::Descent;
  }
  TakeRequest(param);
  const std::string name = GetAnimationName(current);
  // The same animation is not started over, so "run_air" plays on from one descent request to the
  // next.
  if (name != currentSetAnimationStateName) PlayAnimation(name);
  if (current.state == PlayerState::Damage &&
      !(atBottom && (!moving || moveParam.Lane() == NotesLaneType::Bottom))) {
    SetMovePositionParam(PlayerState::Damage, NotesLaneType::Bottom, 0);
    return;
  }
  if (current.position == currentPlayerHeight &&
      (!moving ||
       (moveParam.OrderState() == current.state && moveParam.Lane() == current.position)))
    return;
  // A descent that is not a strike falls under gravity.
  const bool falls = current.state == PlayerState::Descent && !fromStrike;
  // A struck descent takes 5 eased frames; any other passes 0 and speeds up until it lands.
  SetMovePositionParam(current.state, current.position, falls ? 0 : CalcMoveFrame());
}

// Unlike the runner's version, this changes neither the request nor the tint. Strikes need no
// case, as ChangeAnimation has already turned them into Jump or Descent.
std::string PlayerVehicle::GetAnimationName(PlayerAnimationParam& param) {
  const bool atBottom = currentPlayerHeight == NotesLaneType::Bottom;
  switch (param.state) {
    case PlayerState::Run:
      return atBottom ? "run" : kVehicleRunAir;
    case PlayerState::Jump:
      return "jump";
    case PlayerState::Attack_Long:
      // The height is still that from before the move: a long attack at the bottom asked for from
      // above starts in "run_air", and UpdateVehicleState lands it.
      return param.position == NotesLaneType::Bottom && atBottom ? "run" : kVehicleRunAir;
    case PlayerState::Descent:
      return kVehicleRunAir;
    case PlayerState::Damage:
      return "damage";
    case PlayerState::Dead:
      return "lose";
    case PlayerState::Add:
      return "add";
    case PlayerState::JumpDown:
      return kVehicleJumpDown;
    default:
      return "";
  }
}

int PlayerVehicle::CalcMoveFrame() const {
  switch (current.state) {
    case PlayerState::Run:
    case PlayerState::Descent:
      return kVehicleDescentFrames;
    case PlayerState::Jump:
    case PlayerState::Attack_Long:
      return kVehicleRiseFrames;
    default:
      return 0;
  }
}

// Unlike a runner on foot, the vehicle keeps no clock of its own and moves on while hidden.
void PlayerVehicle::UpdateTime(float time) {
  if (hasCurrent) {
    // The move goes first, so UpdateVehicleState can react to a landing in the same frame.
    AdvanceMove(time);
    UpdateVehicleState();
  }
  ClearTexColorWhenDue();
}

void PlayerVehicle::UpdateVehicleState() {
  const bool moving = moveParam.IsMoving();
  switch (current.state) {
    case PlayerState::Jump:
      // From here the chain runs by itself: Descent falls to the bottom lane, JumpDown plays the
      // landing there, and Run follows when that animation ends.
      if (!moving && IsAnimationEnded()) Request(PlayerState::Descent, NotesLaneType::Bottom);
      break;
    case PlayerState::Attack_Long:
      if (moving || currentPlayerHeight != NotesLaneType::Bottom) break;
      // A long attack keeps its state while the animation goes from "run_air" through "jump_down"
      // to "run". One begun on the bottom lane already plays "run" and passes both tests by.
      if (currentSetAnimationStateName == kVehicleRunAir) {
        PlayAnimation(kVehicleJumpDown);
      } else if (currentSetAnimationStateName == kVehicleJumpDown && IsAnimationEnded()) {
        PlayAnimation("run");
      }
      break;
    case PlayerState::Damage:
      if (IsAnimationEnded() && !moving) Request(PlayerState::Run, NotesLaneType::Bottom);
      break;
    case PlayerState::Add:
      if (IsAnimationEnded()) Request(PlayerState::Run, currentPlayerHeight);
      break;
    case PlayerState::Descent:
      // Requested at the height now held, so the landing animation plays without a new move.
      if (!moving) Request(PlayerState::JumpDown, currentPlayerHeight);
      break;
    case PlayerState::JumpDown:
      if (IsAnimationEnded()) Request(PlayerState::Run, currentPlayerHeight);
      break;
    default:
      break;
  }
}

void PlayerVehicle::SetDamageColor() {
  for (const auto& rider : Riders()) {
    if (rider) rider->color = colorDamage;
  }
  isSetDamageColor = true;
  // ClearTexColorWhenDue counts from this frame and then calls ClearTexColor below.
  SetDamageColorFrameCount = Time::frameCount();
}

void PlayerVehicle::ClearTexColor() {
  const auto riders = Riders();
  const auto colors = RiderColors();
  for (size_t i = 0; i < riders.size(); ++i) {
    // Gives each rider its own saved colour, as the three may differ.
    if (riders[i]) riders[i]->color = *colors[i];
  }
  isSetDamageColor = false;
}

void PlayerVehicle::SetEnableCharacter(RunningCharacterType type, bool enable) {
  // Only the three riders have an image; None and All name none.
  const int slot = ToInt(type);
  if (slot < 1 || slot > 3) return;
  const OptionalRef<RawImage> rider = Riders()[static_cast<size_t>(slot - 1)];
  // A rider without a picture stays hidden even when it is enabled.
  if (rider) rider->gameObject()->SetActive(enable && rider->texture);
}

Ref<Texture> PlayerVehicle::GetRideTexture(int index, bool isVip) const {
  if (isVip) return testVipCharacterRideTexture;
  if (testCharacterRideTextures.empty()) return nullptr;
  // An index outside the list falls back to the first picture: with three pictures, both -1 and 3
  // give number 0.
  return index >= 0 && index < testCharacterRideTextures.size() ? testCharacterRideTextures[index]
                                                                : testCharacterRideTextures[0];
}

}  // namespace TAVRO::RhythmGame::Character
