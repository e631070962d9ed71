#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneQuest::UI {

/// An item that a part rewards, with how many the player holds and what earns it (a full combo,
/// rank S).
class DropItemUI : public UIBase {
 public:
  void Initialize(int itemId, bool isComboFinish, bool isRankS, bool isObtained);
  void SetHaveCount(int count);
  void UpdateParam();
  void IsEnableViewItemInfo(bool enable);
  int ItemID() const { return itemID; }

 private:
  Ref<GameObject> item_S_Template;
  Ref<Transform> dropItemParent;
  Ref<Common::Item::ItemSUI> itemSUI;
  OptionalRef<GameObject> rootObtainedRewardMark;
  OptionalRef<GameObject> rootComboFinishMark;
  OptionalRef<GameObject> rootRankSRewardMark;
  Ref<Text> textItemHaveCount;
  int itemID = 0;
  FIELDS(DropItemUI, item_S_Template, dropItemParent, rootObtainedRewardMark, rootComboFinishMark,
         rootRankSRewardMark, textItemHaveCount)
};

}  // namespace TAVRO::SceneQuest::UI
