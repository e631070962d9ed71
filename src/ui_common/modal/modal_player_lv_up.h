#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "net/records/account.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Modal {

/// Tells that the player's level rose, and how far the AP cap rose with it.
class ModalPlayerLvUp : public UIBase {
 public:
  using User = Shared<Network::Response::User::List>;

  /// Null without its template.
  static Ref<ModalPlayerLvUp> CreatePlayerLvUp(User oldUser, Ref<Transform> parent = nullptr);
  void Init(User prevUser, User afterUser, Action<> onFinished = nullptr);
  /// Closes once, however many of the button, the cover and the back key ask.
  Step Out();

  void OnClick_Ok() { CloseAction(); }
  void OnClick_Back();
  void CloseAction();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Text> levelUpText;
  OptionalRef<Text> playerNameText;
  OptionalRef<Text> numLvText;
  OptionalRef<Text> textApAllRecovery;
  OptionalRef<GameObject> textApMaxUp;
  OptionalRef<Text> textApMaxUpLabel;
  OptionalRef<Text> textApMaxBeforeNum;
  OptionalRef<Text> textApMaxAfterNum;
  OptionalRef<Button> okButton;
  OptionalRef<engine::Button> coverButton;
  Action<> onFinished;
  Action<> closeAction;
  bool bClosing = false;
  FIELDS(ModalPlayerLvUp, animInOut, levelUpText, playerNameText, numLvText, textApAllRecovery,
         textApMaxUp, textApMaxUpLabel, textApMaxBeforeNum, textApMaxAfterNum, okButton,
         coverButton, onFinished, closeAction)
};

}  // namespace TAVRO::Modal
