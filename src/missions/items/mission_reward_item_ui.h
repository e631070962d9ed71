#pragma once

#include "core/ui/ui_base.h"
#include "net/master/master_mission.h"

namespace TAVRO::Common::Card {
class CardSUI;
class CardPartsSUI;
}  // namespace TAVRO::Common::Card
namespace TAVRO::Common::Item {
class ItemSUI;
}  // namespace TAVRO::Common::Item
namespace TAVRO::Common::Exp {
class ExpSUI;
}  // namespace TAVRO::Common::Exp
namespace TAVRO::Data {
class CardFragmentData;
}

namespace TAVRO::SceneMission {

/// One reward icon of an order: an item, a card fragment, a card, experience or a collection, with
/// its count.
class MissionRewardItemUI : public UIBase {
 public:
  using RewardItem = Network::Response::MasterMission::Tab::Mission::Order::RewardItem;

  /// `loadEnd` runs once the icon's picture is in place.
  void Set(const RewardItem& item, Action<> loadEnd, bool labelHide);
  void SetCard(int cardId, int cardType, int level);
  void SetExp(int exp);
  void SetCollection(int collectionID);
  void ViewCardInfo(int cardId, int cardType, int level);
  void ViewCardPartInfo(int itemId);

 private:
  void Clear();

  OptionalRef<RawImage> icon;
  OptionalRef<Text> numText;
  OptionalRef<Button> rewardIconBtn;
  OptionalRef<Transform> rewardIconRoot;
  OptionalRef<Common::Item::ItemSUI> itemS;
  OptionalRef<Common::Card::CardSUI> cardSPrefab;
  OptionalRef<Common::Card::CardPartsSUI> cardPartsSPrefab;
  OptionalRef<Common::Exp::ExpSUI> expSPrefab;
  OptionalRef<GameObject> cardDetailsModalPrefab;
  FIELDS(MissionRewardItemUI, icon, numText, rewardIconBtn, rewardIconRoot, itemS, cardSPrefab,
         cardPartsSPrefab, expSPrefab, cardDetailsModalPrefab)

  Ref<GameObject> created;
};

}  // namespace TAVRO::SceneMission
