#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "net/records/week_quest.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneWeekQuest::Result {

/// One reward of the result: its icon and count, coloured with a mark while boosted.
class ResultRewardItem : public UIBase {
 public:
  void Init(const Shared<Network::Response::WeekQuestResult::Reward>& reward, bool bBoost);
  void PlayAnim();

 private:
  OptionalRef<Animation> anim;
  OptionalRef<Common::Item::ItemSUI> itemS;
  OptionalRef<Text> textNum;
  OptionalRef<GameObject> goBoost;
  FIELDS(ResultRewardItem, anim, itemS, textNum, goBoost)
};

}  // namespace TAVRO::SceneWeekQuest::Result
