#pragma once

#include "battle_prep/widgets/phone_layer.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}
namespace TAVRO::Common::Card {
class CardPartsSUI;
}
namespace TAVRO::Data {
class EventData;
class ItemData;
}  // namespace TAVRO::Data

namespace TAVRO::SceneQuest::UI {

/// An item that a part rewards, with how many the player holds and what earns it (a full combo,
/// rank S), or, in the quick clear, a drop with the marks of the boosts that raise it.
class DropItemUI : public UIBase {
 public:
  /// The quick clear's form: the item or card fragment with its boost marks.
  void Initialize(const Shared<Data::ItemData>& item, const Shared<Data::EventData>& eventData);
  void Initialize(int itemId, bool isComboFinish, bool isRankS, bool isObtained);
  void SetActiveBoost(const Shared<Data::ItemData>& item, const Shared<Data::EventData>& eventData,
                      bool isCardParts);
  /// The item is the running event's hunt item.
  bool IsDropHantItem() const { return isDropHantItem; }
  void SetHaveCount(int count);
  void UpdateParam();
  void IsEnableViewItemInfo(bool enable);
  int ItemID() const { return itemID; }

 private:
  Ref<GameObject> item_S_Template;
  OptionalRef<GameObject> cardParts_S_Template;
  Ref<Transform> dropItemParent;
  Ref<Common::Item::ItemSUI> itemSUI;
  Ref<Common::Card::CardPartsSUI> cardPartsSUI;
  OptionalRef<GameObject> eventBoostItem;
  OptionalRef<GameObject> cardBoostItem;
  OptionalRef<GameObject> rootObtainedRewardMark;
  OptionalRef<GameObject> rootComboFinishMark;
  OptionalRef<GameObject> rootRankSRewardMark;
  Ref<Text> textItemHaveCount;
  int itemID = 0;
  bool isDropHantItem = false;
  /// The phone frame's layer before the item was shown, given back when its details close.
  PhoneRenderType prevRenderType = PhoneRenderType::Invalid;
  FIELDS(DropItemUI, item_S_Template, cardParts_S_Template, dropItemParent, eventBoostItem,
         cardBoostItem, rootObtainedRewardMark, rootComboFinishMark, rootRankSRewardMark,
         textItemHaveCount)
};

}  // namespace TAVRO::SceneQuest::UI
