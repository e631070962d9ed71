/*
 * Shows a featured card as an animated puppet in its costume, as a battle picture, or both, as the
 * caller asks. Init hides what was shown, stops the running coroutines and starts a load that
 * handles the costume first and the battle picture after it. A loaded puppet then cycles through a
 * fixed set of motions in a coroutine of its own. Clip events switch the battle picture between
 * its normal and great textures through a shared flag, and the puppet's opacity follows the canvas
 * group in every update.
 */
#include "home/pickup/character_controller.h"

#include "content/emote/emote_loader.h"
#include "content/tables/motion_path_manager.h"
#include "dance_battle/character_loader.h"
#include "data/dressup/dressup_set_manager.h"
#include "home/pickup/modal_pickup.h"
#include "net/response_cache.h"

namespace TAVRO::Modal::Pickup {

using Network::MotionType;
using Network::TreeRewardType;
using OrbisUtil::Emote::EmotePlayerBase;

COMPONENT(AnimationEvent)
COMPONENT(CharacterController)

namespace {

// Played in this order, over and over.
constexpr MotionType kPickupMotions[] = {MotionType::Nomal, MotionType::Pleased, MotionType::Sad,
                                         MotionType::TouchIn};

StepOf<Ref<Texture>> LoadPickupTexture(std::string charaName, std::string asset) {
  return Battle::CharacterLoader::LoadTexture(std::move(charaName), std::move(asset),
                                              std::string(ModalPickup::ASSET_TAG));
}

}  // namespace

// The names must match the calls set in the animation clips; any other call is ignored.
void AnimationEvent::OnClipEvent(const ClipEvent& event) {
  if (event.call == "ChangeCriticalTexture") ChangeCriticalTexture();
  if (event.call == "ChangeNormalTexture") ChangeNormalTexture();
}

std::string CharacterController::BattleImageName(int battleImageNo) {
  // Pads the number with zeros to seven digits: 123 becomes "ch0000123".
  return fmt::format("ch{:07}", battleImageNo);
}

void CharacterController::Init(Shared<ICardData> cardData, bool bCostume, bool bBattleImage) {
  // The puppet draws inside the panel's canvas, in its order: it has no sorting order of its own.
  if (animationEvent) {
    animationEvent->OnChangeCriticalTexture = {this, [this] {
                                                 // The flag outlasts the event, so a picture that
                                                 // finishes loading later still appears in the
                                                 // version the clip last asked for.
                                                 bGreatTexture = true;
                                                 ShowBattleImage();
                                               }};
    animationEvent->OnChangeNormalTexture = {this, [this] {
                                               bGreatTexture = false;
                                               ShowBattleImage();
                                             }};
  }
  if (emotePlayer) emotePlayer->SetEnabled(false);
  SetActive(emotePlayer, false);
  SetActive(imageChara, false);
  // Ends both a load still under way and the motion loop, which doesn't end by itself while the
  // puppet exists. It has to come before the new load is started, or it would stop that one too.
  StopAllCoroutines();
  currentCardId = cardData ? cardData->CardId() : 0;
  if (cardData) StartCoroutine(Load(cardData, bCostume, bBattleImage));
}

Step CharacterController::Load(Shared<ICardData> cardData, bool bCostume, bool bBattleImage) {
  if (bCostume) co_await LoadCostume(cardData);
  if (bBattleImage) co_await LoadBattleImage(cardData);
}

Step CharacterController::LoadCostume(Shared<ICardData> cardData) {
  // Only the first costume among the tree rewards is shown. A card without one leaves the puppet
  // hidden, and Load goes on to the battle picture.
  const auto costumes = cardData->GetTreeRewards(TreeRewardType::Costume);
  if (costumes.empty() || !emotePlayer) co_return;
  const auto collection = Network::ResponseCache::GetMasterCollection(costumes.front().id);
  if (!collection) co_return;
  emotePlayer->UnloadData();
  EmotePlayerBase::RefleshTimelines(emotePlayer);
  // The motion paths are looked up by character, so the id is taken from the costume's code.
  const int charaId =
      Data::DressupSetManager::GetCostumePathByCostumeCode(collection->collection_code).chara_id;
  co_await Emote::Loader::LoadCharacterByCollectionData(emotePlayer, 0, collection->collection_code,
                                                        std::string(ModalPickup::ASSET_TAG));
  // Checked after the wait: a costume that belongs to a card no longer chosen must not become
  // visible.
  if (currentCardId != cardData->CardId()) co_return;
  SetActive(emotePlayer, true);
  emotePlayer->SetEnabled(true);
  // Started separately rather than awaited, because the loop doesn't return while the puppet
  // exists and Load would never reach the battle picture.
  StartCoroutine(EmoteAnimation(charaId));
}

Step CharacterController::LoadBattleImage(Shared<ICardData> cardData) {
  const std::string name = BattleImageName(cardData->BattleImageNo());
  // For number 123 this asks for "ch0000123_dance011_1" and then "ch0000123_critical2". Nothing is
  // shown from here until both loads have ended.
  textureImageCharaNormal = co_await LoadPickupTexture(name, name + "_dance011_1");
  textureImageCharaGreat = co_await LoadPickupTexture(name, name + "_critical2");
  ShowBattleImage();
}

// A picture that did not load leaves the view empty rather than blank white.
void CharacterController::ShowBattleImage() {
  const Ref<Texture> picture = bGreatTexture ? textureImageCharaGreat : textureImageCharaNormal;
  UIBase::SetTexture(imageChara, picture);
  SetActive(imageChara, static_cast<bool>(picture));
}

Step CharacterController::EmoteAnimation(int charaId) {
  using Type = EmotePlayerBase::TimelineType;
  while (emotePlayer) {
    for (const MotionType motion : kPickupMotions) {
      if (const auto paths =
              Voice::MotionPathManager::GetMotionPathFromServerType(ToInt(motion), charaId)) {
        // A part the motion leaves empty keeps what the motion before gave it.
        for (const auto& [type, path] : {std::pair{Type::FACIAL, &paths->fecialPath},
                                         std::pair{Type::ACTION, &paths->actionPath},
                                         std::pair{Type::POSTURE, &paths->posturePath},
                                         std::pair{Type::CHANGED_ARM, &paths->armPattern}}) {
          if (!path->empty()) EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, type, *path);
        }
      }
      // Waits even when the character has no paths for the motion. Without that, a character with
      // none at all would keep the loop spinning without ever giving up control.
      co_await Seconds(kMotionSeconds);
    }
  }
}

void CharacterController::Update() {
  // Carries the fade of the canvas group over to the puppet's tint; a disabled puppet is left
  // alone.
  if (emotePlayer && emotePlayer->enabled() && canvasGroup)
    emotePlayer->tint.a = canvasGroup->alpha;
}

}  // namespace TAVRO::Modal::Pickup
