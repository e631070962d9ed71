#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "net/records/battle.h"

namespace TAVRO::Common::Card {
class CardPartsSUI;
}

namespace TAVRO::SceneQuest::UI {

class RewardBarUI;

/// One run of a quick clear: its number, the experience it gave and its rewards.
class QuickClearResultInfoUI : public UIBase {
 public:
  using Entry = Network::Response::BattleResult::List;

  /// `isHantBoost`: the hunt item `hantItemID` drops boosted in this clear.
  void Initialize(int clearNum, const Shared<Entry>& battleResult, bool isHantBoost,
                  int hantItemID);
  Step PlayOpen();
  /// The final state at once.
  void Skip();
  void SetAllInteractableRewardItem(bool active);

 private:
  struct Campaigns {
    bool exp = false;
    bool drop = false;
    bool money = false;
  };
  bool IsBoosted(const Entry::Reward& reward, const Campaigns& campaigns, bool isHantBoost,
                 int hantItemID) const;
  void AddReward(const Entry::Reward& reward, bool isBoost, bool dropCampaign);

  Ref<GameObject> rewardBarTemplate;
  Ref<GameObject> itemTemplate;
  OptionalRef<GameObject> cardPartsTemplate;
  OptionalRef<Animation> getEXPTextAnim;
  Ref<Text> clearNumText;
  Ref<Text> getEXPText;
  Ref<GameObject> vipObj;
  Ref<Text> textNumPlus;
  Ref<Transform> dropItemParent;
  OptionalRef<Animation> anim;
  std::vector<Ref<RewardBarUI>> resultRewardBarUIs;
  std::vector<Ref<Component>> rewardItems;
  std::vector<Ref<Common::Card::CardPartsSUI>> rewardCardParts;
  bool isTutorialCleared = false;
  FIELDS(QuickClearResultInfoUI, rewardBarTemplate, itemTemplate, cardPartsTemplate, getEXPTextAnim,
         clearNumText, getEXPText, vipObj, textNumPlus, dropItemParent, anim)
};

}  // namespace TAVRO::SceneQuest::UI
