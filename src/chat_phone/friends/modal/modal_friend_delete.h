#pragma once

#include "ui_common/modal/modal_base.h"

namespace TAVRO::Friend::Modal {

/// Asks whether to remove a friend: their icon, level and name, cancel and OK. The back key and the
/// shade cancel. The dialog destroys itself once answered.
class ModalFriendDelete : public TAVRO::Modal::ModalBase {
 public:
  /// `onDeleted` runs only when the player confirms.
  void Init(int friendId, Action<> onDeleted);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowIcon(int setIconCollectionId);
  Step Run();
  void OnClick_OkClose();
  void OnClick_Cancel();

  Ref<Text> textSentence;
  Ref<TAVRO::Modal::Button> buttonNegative;
  Ref<TAVRO::Modal::Button> buttonPositive;
  Ref<RawImage> imageIcon;
  Ref<GameObject> goDefaultIcon;
  Ref<Text> textLevel;
  Ref<Text> textName;
  bool bInitialized = false;
  bool bFinished = false;
  Action<> onDeleted;
  FIELDS(ModalFriendDelete, textSentence, buttonNegative, buttonPositive, imageIcon, goDefaultIcon,
         textLevel, textName)
};

}  // namespace TAVRO::Friend::Modal
