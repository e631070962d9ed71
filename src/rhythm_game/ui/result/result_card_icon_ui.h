#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class Animation;
class RawImage;
class Slider;
class Text;
}  // namespace engine
namespace TAVRO::Data {
class CharaCardData;
class MemoryCardData;
}  // namespace TAVRO::Data

namespace TAVRO::RhythmGame::UI {

/// One card's experience gauge on the reward phase, filling from before the play to after it.
class ResultCardIconUI : public Component {
 public:
  /// The card before and after the play: a character card, or else a memory card.
  struct InitializeParam {
    Shared<Data::CharaCardData> prevCharaCard;
    Shared<Data::CharaCardData> afterCharaCard;
    Shared<Data::MemoryCardData> prevMemoryCard;
    Shared<Data::MemoryCardData> afterMemoryCard;

    /// As the server counts cards.
    NESTED_ENUM(CardType, Character = 1, Memory = 2)

    CardType TargetCardType() const {
      return prevCharaCard ? CardType::Character : CardType::Memory;
    }
    bool IsCharacter() const { return TargetCardType() == CardType::Character; }
    std::string CardCode() const;
    int BeforeLevel() const;
    int AfterLevel() const;
    int BeforeExp() const;
    int AfterExp() const;
    /// Never negative.
    int AcquiredExp() const;
  };

  /// To fill one level's gauge.
  static constexpr float ExpGaugeSec = 0.75f;

  void Initialize(InitializeParam param);
  void SetExpGaugeParameters(int lv, float exp);
  void PlayAcquiredExpAnimation() { isPlayingExpAnimation = true; }
  void PlayLevelUpAnimation();
  void SkipAnimation();
  bool IsEndedAnimation() const { return isEndedAnimation; }
  bool IsPlayingExpAnimation() const { return isPlayingExpAnimation; }
  int currentLv() const { return currentLv_; }
  int expCount() const { return expCount_; }

 protected:
  void Update() override;

 private:
  OptionalRef<RawImage> imageIcon;
  Ref<Slider> sliderExp;
  OptionalRef<GameObject> effectLvUp;
  Ref<Text> textAcquiredExp;
  OptionalRef<Animation> animationLvUp;
  FIELDS(ResultCardIconUI, imageIcon, sliderExp, effectLvUp, textAcquiredExp, animationLvUp)

  InitializeParam initParam;
  int acquiredExp = 0;
  int expCount_ = 0;
  int currentLv_ = 0;
  bool isEndedAnimation = false;
  bool isPlayingExpAnimation = false;
};

/// A reward of the reward phase, with the marks of the S rank and the full combo it came for.
class ResultRewardItemUI : public Component {
 public:
  /// Marked when the S rank or the full combo brought it; the item id is not shown.
  void Initialize(int itemId, bool rankS, bool combo);
  void PlayAnimation();
  void SkipAnimation();
  bool IsPlayingAnimation() const;

 private:
  OptionalRef<Animation> animation;
  OptionalRef<RawImage> imageIcon;
  Ref<GameObject> rewardRankSMark;
  Ref<GameObject> rewardComboFinishMark;
  FIELDS(ResultRewardItemUI, animation, imageIcon, rewardRankSMark, rewardComboFinishMark)
};

}  // namespace TAVRO::RhythmGame::UI
