#pragma once

#include "core/animation/animation_in_out.h"
#include "net/master/master_shop.h"
#include "shop/modal/modal_base.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Shop::Modal {

/// What the age dialogs share: they hold the back key until Init gives it an action, and close
/// by themselves once answered (the base's closing: blur off, out clip, destroyed).
class ModalAgeBase : public ModalBase {
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Step _Finish() override;

  /// Arms the closing once answered, and plays the dialog in; from the subclass's Init.
  void Open();
  /// The back key, the close button and a tap beside the dialog all run `act`.
  void BindClose(std::string_view label, Action<> act);

  OptionalRef<Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<TAVRO::Modal::Button> eventTrigger;  // The shade behind the card.
  OptionalRef<TAVRO::Modal::Button> closeButton;
  OptionalRef<Text> title;
  OptionalRef<Text> message;
  FIELDS(ModalAgeBase, canvas, animInOut, eventTrigger, closeButton, title, message)

 private:
  Action<> closeAction;
};

/// The bracket of the player's age, whose name and monthly limit the error dialog shows.
Shared<Network::Response::MasterAge::List> PlayerAgeRow();
/// "5,000": a limit as the dialogs write it.
std::string FormatYen(int yen);

/// Shows the player's bracket: as the confirmation of a choice, or as the reason a purchase
/// would pass the month's limit.
class ModalAgeError : public ModalAgeBase {
 public:
  void Init(Action<> closeAct, bool isConfirmation);

 private:
  OptionalRef<Text> info;
  FIELDS(ModalAgeError, info)
};

/// Asks the player's age bracket, sends it, and confirms it in a ModalAgeError.
class ModalAgeConfirmation : public ModalAgeBase {
 public:
  static constexpr int kBrackets = 3;
  static constexpr int kNoLimitBracket = 3;

  void Init(Action<> endAct, Action<> cancelAct);
  Step ChoiceAct(int num);

 private:
  OptionalRef<TAVRO::Modal::Button> Choice1Button;
  OptionalRef<Text> Choice1ButtonText;
  OptionalRef<TAVRO::Modal::Button> Choice2Button;
  OptionalRef<Text> Choice2ButtonText;
  OptionalRef<TAVRO::Modal::Button> Choice3Button;
  OptionalRef<Text> Choice3ButtonText;
  OptionalRef<GameObject> modalAgeErrorPrefab;
  FIELDS(ModalAgeConfirmation, Choice1Button, Choice1ButtonText, Choice2Button, Choice2ButtonText,
         Choice3Button, Choice3ButtonText, modalAgeErrorPrefab)

  Action<> endAction;
  Action<> closeAct;
  bool bChosen = false;
};

}  // namespace TAVRO::Shop::Modal
