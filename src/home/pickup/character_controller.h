#pragma once

#include <string>

#include "content/emote/emote_player.h"
#include "core/behaviour/behaviour_base.h"
#include "engine/anim/animation_clip.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "home/pickup/card_data.h"

namespace TAVRO::Modal::Pickup {

/// Raised by the character view's clip (`<Event call="ChangeCriticalTexture"/>` and the like)
/// when the battle picture should change.
class AnimationEvent : public BehaviourBase, public ClipEventReceiver {
 public:
  Action<> OnChangeCriticalTexture;
  Action<> OnChangeNormalTexture;

  // Called by the clip's events.
  void ChangeCriticalTexture() {
    if (OnChangeCriticalTexture) OnChangeCriticalTexture();
  }
  void ChangeNormalTexture() {
    if (OnChangeNormalTexture) OnChangeNormalTexture();
  }
  // The clip also marks its skill moments; the showcase has nothing to do there.
  void EnableSkillAnimationFlag() {}
  void DisableSkillAnimationFlag() {}

 private:
  void OnClipEvent(const ClipEvent& event) override;
};

/// The featured card's character: the puppet in the costume that the card rewards, and the card's
/// battle pictures, normal and critical, which the view's clip switches between.
class CharacterController : public BehaviourBase {
 public:
  /// Each motion of the puppet's loop lasts this long.
  static constexpr float kMotionSeconds = 5;

  /// The bundle and asset name of battle picture `battleImageNo`: "ch" and seven digits.
  static std::string BattleImageName(int battleImageNo);

  void Init(Shared<ICardData> cardData, bool bCostume, bool bBattleImage);
  Step Load(Shared<ICardData> cardData, bool bCostume, bool bBattleImage);
  /// The puppet's motions in turn, for as long as it is shown.
  Step EmoteAnimation(int charaId);

  int CurrentCardId() const { return currentCardId; }
  bool IsGreatTexture() const { return bGreatTexture; }

 protected:
  void Update() override;

 private:
  Step LoadCostume(Shared<ICardData> cardData);
  Step LoadBattleImage(Shared<ICardData> cardData);
  void ShowBattleImage();

  OptionalRef<AnimationEvent> animationEvent;
  OptionalRef<RawImage> imageChara;
  OptionalRef<OrbisUtil::Emote::EmotePlayer> emotePlayer;
  OptionalRef<engine::CanvasGroup> canvasGroup;
  int currentCardId = 0;
  OptionalRef<Texture> textureImageCharaNormal;
  OptionalRef<Texture> textureImageCharaGreat;
  bool bGreatTexture = false;
  FIELDS(CharacterController, animationEvent, imageChara, emotePlayer, canvasGroup)
};

}  // namespace TAVRO::Modal::Pickup
