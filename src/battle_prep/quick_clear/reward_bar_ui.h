#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneQuest::UI {

/// The bar under one reward of a quick-clear run, with its boost marks and its reveal.
class RewardBarUI : public UIBase {
 public:
  void Init(bool isBoost, int upHantItemCount);
  /// Shows the mark of a boosted drop.
  void IsActiveEventBoost(bool active) { SetActive(eventBoost, active); }
  void PlayRewardAnim();
  /// The final frame at once.
  void Skip();
  bool IsPlaying() const { return anim && anim->isPlaying(); }
  Ref<Transform> ItemParent() const { return parentTrans; }
  /// Card fragments go apart from items.
  Ref<Transform> CardPartsParent() const { return cardPartsTrans ? cardPartsTrans : parentTrans; }

 private:
  OptionalRef<Animation> anim;
  Ref<Transform> parentTrans;
  OptionalRef<Transform> cardPartsTrans;
  OptionalRef<GameObject> eventBoost;
  OptionalRef<GameObject> hantCardBoostUI;
  OptionalRef<Text> hantCardBoostText;
  FIELDS(RewardBarUI, anim, parentTrans, cardPartsTrans, eventBoost, hantCardBoostUI,
         hantCardBoostText)
};

}  // namespace TAVRO::SceneQuest::UI
