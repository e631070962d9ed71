#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "net/records/battle.h"

namespace TAVRO::SceneQuest::UI {

class RewardBarUI;

/// One run of a quick clear: its number, the experience it gave and its rewards.
class QuickClearResultInfoUI : public UIBase {
 public:
  using Entry = Network::Response::BattleResult::List;

  void Initialize(int clearNum, const Shared<Entry>& battleResult);
  Step PlayOpen();
  /// The final state at once.
  void Skip();
  void SetAllInteractableRewardItem(bool active);

 private:
  Ref<GameObject> rewardBarTemplate;
  Ref<GameObject> itemTemplate;
  Ref<Text> clearNumText;
  Ref<Text> getEXPText;
  Ref<GameObject> vipObj;
  Ref<Text> textNumPlus;
  Ref<Transform> dropItemParent;
  OptionalRef<Animation> anim;
  std::vector<Ref<RewardBarUI>> resultRewardBarUIs;
  std::vector<Ref<Component>> rewardItems;
  FIELDS(QuickClearResultInfoUI, rewardBarTemplate, itemTemplate, clearNumText, getEXPText, vipObj,
         textNumPlus, dropItemParent, anim)
};

}  // namespace TAVRO::SceneQuest::UI
