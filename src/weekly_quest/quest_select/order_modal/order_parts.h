// The small pieces of the order dialog: a row of rewards, one reward, a condition line and a
// character tab.
#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "net/records/week_quest.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal {

using Reward = Network::Response::WeekQuestMap::Week::Location::WeekQuest::Reward;

/// One reward: its icon, how many the player holds, and the boost mark while the boost lasts.
class OrderReward : public UIBase {
 public:
  void Init(int itemId);
  int ItemId() const { return itemId; }

 private:
  Step ViewBoost();

  OptionalRef<Common::Item::ItemSUI> itemS;
  OptionalRef<Text> textNum;
  OptionalRef<GameObject> goBoost;
  FIELDS(OrderReward, itemS, textNum, goBoost)

  int itemId = 0;
};

/// A row of up to five rewards.
class QuestOrderGrid : public BehaviourBase {
 public:
  void Init(const Ref<GameObject>& rewardPrefab, const std::vector<Shared<Reward>>& rewards);
  int Count() const { return static_cast<int>(entries.size()); }

 private:
  OptionalRef<Transform> transContent;
  FIELDS(QuestOrderGrid, transContent)

  std::vector<Ref<OrderReward>> entries;
};

/// A condition of a locked place, ticked when it is met; the player cannot change the tick.
class UnlockCondition : public UIBase {
 public:
  void Init(bool bClear, const std::string& localizeLabel);
  bool IsClear() const { return toggle && toggle->isOn(); }

 protected:
  void Awake() override;

 private:
  OptionalRef<Toggle> toggle;
  OptionalRef<Text> text;
  FIELDS(UnlockCondition, toggle, text)
};

/// The tab of one quest of the place, named after its character.
class CharaNameTab : public Common::Tab::TabToggle {
 public:
  void SetCharacter(int characterId);

 protected:
  void Awake() override;

 private:
  OptionalRef<RawImage> imageChara;
  FIELDS(CharaNameTab, imageChara)
};

}  // namespace TAVRO::SceneWeekQuest::QuestSelect::OrderModal
