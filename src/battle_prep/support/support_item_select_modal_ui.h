#pragma once

#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::UI {

class CyalumeUI;
class SupportItemPurchaseModalSetting;

/// The choice of a support item: the power-up list of a support slot, or the glow sticks of one
/// character position of the team on screen.
class SupportItemSelectModalUI : public UIBase {
 public:
  /// List form: one cell per id; `onSelectItem(id, select)` then closes the list.
  void Initialize(const std::vector<int>& itemIdList, int selectedItemId, Action<> onClose,
                  Action<int, bool> onSelectItem);
  /// Glow-stick form for `setToCharaNum` (1 to 3): the character's glow sticks first, then those
  /// for everyone.
  void Initialize(Action<> setItemEvent, Action<> closeEvent, int setToCharaNum);
  void SetAllSupportItemHaveNumAndSetActiveIcon();
  void OnShopButton();
  /// The glow-stick purchase over this dialog.
  void CreateSupportItemPurchaseModal();

 protected:
  void OnDisable() override;

 private:
  std::vector<Ref<CyalumeUI>> ActiveCells() const;
  Ref<Texture> ItemTexture(int itemId) const;
  void Close();

  OptionalRef<ButtonExtention> black_BaseButton;
  OptionalRef<ButtonExtention> shopButton;
  OptionalRef<SupportItemPurchaseModalSetting> supportItemPurchaseModalSetting;
  Ref<Transform> cyalumeGroup;
  /// The list form's cells, in order; a missing one is passed over.
  std::vector<OptionalRef<CyalumeUI>> supportItemUIList;
  /// The pictures of the items, by their codes in the same order.
  std::vector<std::string> testItemCodes;
  std::vector<Ref<Texture>> testItemTextures;
  std::vector<Ref<CyalumeUI>> cyalumeUIs;
  Action<> closeAction;
  bool isBackActionSet = false;
  FIELDS(SupportItemSelectModalUI, black_BaseButton, shopButton, supportItemPurchaseModalSetting,
         cyalumeGroup, supportItemUIList, testItemCodes, testItemTextures)
};

}  // namespace TAVRO::SceneQuest::UI
