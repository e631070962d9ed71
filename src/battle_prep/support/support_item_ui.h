#pragma once

#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::UI {

/// One support item slot of the battle preparation: the power-up slot, whose item the player
/// chooses from a list, or a drop-boost slot with its fixed item, switched on and off by a tap.
/// The chosen items travel with the battle start; nothing is spent before.
class SupportItemUI : public UIBase {
 public:
  enum class SupportItemType {
    None = -1,
    PowerUp = 0,
    MultiplyLevelUpItems = 1,
    MultiplyCoins = 2
  };
  enum class ResultType {
    None = 0,
    ChangedUseFlg = 1,
    OpenSelectItemModal = 2,
    CloseSelectItemModal = 3
  };
  struct Result {
    ResultType result = ResultType::None;
    int itemId = 0;
    bool isUsedItem = false;
    SupportItemType itemType = SupportItemType::None;
  };

  static constexpr int ItemIDAtPowerUpLv1 = 601;
  static constexpr int ItemIDAtPowerUpLv2 = 602;
  static constexpr int ItemIDAtDropItemUp = 603;
  static constexpr int ItemIDAtDropCoinUp = 604;
  static constexpr const char* ColorStringSelectedItemIcon = "#ffffff";
  static constexpr const char* ColorStringUnSelectedItemIcon = "#9288ea";

  void Initialize(SupportItemType type, Action<Result> onResult);
  void UpdateItemView();
  void UpdateItemCountView();
  void UpdateView();
  void CreateItemSelectModal();

  SupportItemType TargetItemType = SupportItemType::None;
  /// 0 while the power-up slot has no item.
  int TargetItemID = 0;
  bool SelectedUseItem = false;
  int itemNumber = 0;

 private:
  void OnTap();
  Step RunItemSelectModal(Ref<GameObject> list);
  void OnSelectItem(int id, bool isSelect);
  void Report(ResultType type);
  void CloseItemSelectModal();

  /// The pictures of the items, by their codes in the same order.
  std::vector<std::string> testSelectedItemCodes;
  std::vector<Ref<Texture>> testSelectedItemTextures;
  OptionalRef<Texture> selectedPowerUpItemBgTexture;
  OptionalRef<Texture> unSelectedPowerUpItemBgTexture;
  OptionalRef<Texture> selectedRewardUpItemBgTexture;
  OptionalRef<Texture> unSelectedRewardUpItemBgTexture;
  OptionalRef<RawImage> imageItemBase;
  Ref<RawImage> imageItemIcon;
  Ref<ButtonExtention> buttonSupportItem;
  Ref<GameObject> imagePlusMark;
  Ref<GameObject> imageChangeMark;
  Ref<Text> textNumberOfItems;
  Ref<Text> textItemInfo;
  OptionalRef<GameObject> itemSelectModalTemplate;
  OptionalRef<Transform> itemSelectModalParent;
  Ref<GameObject> itemSelectModal;
  Action<Result> OnChangedUseItemStatus;
  Color colorItemIconSelected = Color::White();
  Color colorItemIconUnSelected = Color::White();
  FIELDS(SupportItemUI, testSelectedItemCodes, testSelectedItemTextures,
         selectedPowerUpItemBgTexture, unSelectedPowerUpItemBgTexture,
         selectedRewardUpItemBgTexture, unSelectedRewardUpItemBgTexture, imageItemBase,
         imageItemIcon, buttonSupportItem, imagePlusMark, imageChangeMark, textNumberOfItems,
         textItemInfo, itemSelectModalTemplate, itemSelectModalParent)
};

}  // namespace TAVRO::SceneQuest::UI
