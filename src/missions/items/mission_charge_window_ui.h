#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "missions/entry.h"
#include "missions/mission_data_controller.h"

namespace TAVRO::Common::Card {
class CardLUI;
class CardPartsSUI;
}  // namespace TAVRO::Common::Card
namespace TAVRO::Common::Item {
class ItemSUI;
}
namespace TAVRO::Common::Exp {
class ExpSUI;
}

namespace TAVRO::SceneMission {

/// One order of a charge mission as a large window: the progress towards its total, its reward (a
/// card in both stages, or a row of item, experience and collection slots) and the one button that
/// claims the reward or goes where the order is pursued.
class MissionChargeWindowUI : public UIBase {
 public:
  using MissionData = MissionDataController::MissionData;

  /// Fills the window for one order; `loadEnd` runs once its pictures are in place.
  virtual void Init(Shared<MissionData> mission, Action<> reload, Action<> afterReward,
                    Action<> returnHome, Action<> loadEnd, StopButtonFunction stopBtnFunc,
                    int eventType);
  void PlayAnim(std::string_view animName);
  void SetAct(Action<> reCreate) { reCreateAct = std::move(reCreate); }
  /// Once the mission has closed, an order still in progress can no longer be pursued.
  void LockMove();
  void OnClick();
  Step GetProc();

  int orderId() const;
  bool isPlaying() const { return anim && anim->isPlaying(); }
  const Shared<MissionData>& Mission() const { return mission; }

 private:
  int Status() const;
  void Buttons(int eventType);
  void Progress();
  void RewardView(const Action<>& loadEnd);
  /// True when the order's reward is a card; one whose view cannot be built leaves the reward
  /// area as the template has it.
  bool ShowCard(const MissionDataController::MasterOrder& order);
  /// Fills the slots from `first` with the order's items; true when an icon reports `loadEnd`.
  bool ShowItems(const MissionDataController::MasterOrder& order, size_t first,
                 const Action<>& loadEnd);
  void ShowCollections(const MissionDataController::MasterOrder& order, size_t first);
  void Jump();

  OptionalRef<Animation> anim;
  OptionalRef<Slider> gauge;
  OptionalRef<Text> num_text;
  OptionalRef<Text> nonAwakenText;
  OptionalRef<Text> awakenText;
  std::vector<Ref<Text>> itemTexts;
  OptionalRef<Text> btnText;
  OptionalRef<Text> clearbtnText;
  OptionalRef<Button> btn;
  OptionalRef<GameObject> rewardItemRoot;
  OptionalRef<GameObject> rewardCardRoot;
  OptionalRef<GameObject> awakenObj;
  OptionalRef<GameObject> noAwakenObj;
  OptionalRef<GameObject> memoryObj;
  std::vector<Ref<GameObject>> itemObj;
  OptionalRef<GameObject> btn_disable;
  OptionalRef<GameObject> btn_disableBase;
  OptionalRef<GameObject> clearBtn_disable;
  OptionalRef<GameObject> clearBtn_disableBase;
  OptionalRef<GameObject> clearBtnBase;
  OptionalRef<GameObject> badgeNotice;
  OptionalRef<GameObject> disable;
  OptionalRef<GameObject> tapBlockObj;
  OptionalRef<Common::Card::CardLUI> nonAwakenCard;
  OptionalRef<Common::Card::CardLUI> awakenCard;
  OptionalRef<Common::Card::CardLUI> memoryCard;
  std::vector<Ref<Common::Item::ItemSUI>> itemSUIs;
  std::vector<Ref<Common::Card::CardPartsSUI>> cardPartsSUIs;
  OptionalRef<Common::Exp::ExpSUI> expSUIs;
  OptionalRef<GameObject> rewardGetModalPrefab;
  FIELDS(MissionChargeWindowUI, anim, gauge, num_text, nonAwakenText, awakenText, itemTexts,
         btnText, clearbtnText, btn, rewardItemRoot, rewardCardRoot, awakenObj, noAwakenObj,
         memoryObj, itemObj, btn_disable, btn_disableBase, clearBtn_disable, clearBtn_disableBase,
         clearBtnBase, badgeNotice, disable, tapBlockObj, nonAwakenCard, awakenCard, memoryCard,
         itemSUIs, cardPartsSUIs, expSUIs, rewardGetModalPrefab)

  Shared<MissionData> mission;
  Action<> reloadAct;
  Action<> afterRewardAct;
  Action<> returnHomeAct;
  Action<> reCreateAct;
  StopButtonFunction stopBtnFun;
};

}  // namespace TAVRO::SceneMission
