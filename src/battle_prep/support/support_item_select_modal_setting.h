#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::ModalControl {
class ModalControl;
}

namespace TAVRO::SceneQuest::UI {

class SupportItemSelectModalUI;

/// Opens and closes the glow-stick choice of the battle preparation's team pages.
class SupportItemSelectModalSetting : public UIBase {
 public:
  /// The choice for character position `setToCharaNum` of the character `charaId`, through the
  /// open preparation dialog's owner; nothing without one.
  static void OpenForSlot(int setToCharaNum, int charaId, Action<> closeEvent);

  Step CreateSupportItemSelectModal(int setToCharaNum, Action<> closeEvent);
  /// After a glow stick was set; then the owner's callback runs.
  void CloseSupportItemSelectModalAndSetItem();
  void CloseSupportItemSelectModal();

 private:
  Step Close(bool setItem);
  /// The owner's callback, then DestroyModal.
  void SetItemAndDestroyModal();
  void DestroyModal();
  /// The key of this dialog's action on the quest header's back button.
  int HeaderBackKey() const;

  OptionalRef<GameObject> supportItemSelectModalTemplate;
  OptionalRef<Transform> supportItemSelectModalParent;
  Ref<SupportItemSelectModalUI> supportItemSelectModalUI;
  OptionalRef<ModalControl::ModalControl> modalControl;
  Action<> closeEvent;
  bool isClosing = false;
  FIELDS(SupportItemSelectModalSetting, supportItemSelectModalTemplate,
         supportItemSelectModalParent)
};

}  // namespace TAVRO::SceneQuest::UI
