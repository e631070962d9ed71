#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "net/records/box_gacha.h"

namespace TAVRO::SceneBoxGacha::UI {

/// One prize of a box: its icon and name, the note on it, how many of it have been drawn out of
/// how many the box holds, the pickup mark and the mark of a prize drawn to the last.
class BoxGachaInfo : public UIBase {
 public:
  using Reward = Network::Response::BoxGacha::List::Box::Reward;
  using MasterReward = Network::Response::MasterBoxGacha::List::Box::Reward;

  void Init(const Reward& reward, const MasterReward& master) { Init(reward, &master); }
  /// Without a master row the prize has no icon, name, note or marks, and counts its draws out
  /// of none.
  void Init(const Reward& reward, const MasterReward* master);

 protected:
  void Awake() override;

 private:
  /// The icon and the name for the prize; an empty name when there is nothing to show.
  std::string SetIcon(const MasterReward& master);
  std::string SetItemIcon(const MasterReward& master);
  std::string SetCardIcon(const MasterReward& master);
  void OpenCardDetail();
  Step CutName(std::string name);

  Ref<GameObject> itemSPrefab;
  Ref<GameObject> cardSPrefab;
  Ref<GameObject> cardPartsSPrefab;
  OptionalRef<Transform> goItemRoot;
  OptionalRef<Text> textRewardName;
  OptionalRef<Text> textAnnotaion;
  OptionalRef<Text> textExecutionTime;
  OptionalRef<Text> textExecutionTitle;
  OptionalRef<GameObject> goMarkPickup;
  OptionalRef<GameObject> goGet;
  /// The card of a card prize, for its detail dialog.
  Shared<Data::CharaCardData> charaCard;
  Shared<Data::MemoryCardData> memoryCard;
  FIELDS(BoxGachaInfo, itemSPrefab, cardSPrefab, cardPartsSPrefab, goItemRoot, textRewardName,
         textAnnotaion, textExecutionTime, textExecutionTitle, goMarkPickup, goGet)
};

}  // namespace TAVRO::SceneBoxGacha::UI
