#pragma once

#include "net/records/account.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Option::Inherit {

/// Links a social account to the player's, so that it too can bring the game to another device,
/// or removes the link. The mark shows while one is linked.
class SnsButton : public UIBase {
 public:
  using TakeoverType = Network::TakeoverType;
  using Takeover = Network::Response::Takeover;

  void Init(TakeoverType type, Shared<Takeover> takeOver);
  void OnClick();

  /// Asks the server to link the account `id`; the action runs once it has.
  Action<TakeoverType, std::string, Action<bool>> OnTakeOver;

 protected:
  void Awake() override;

 private:
  bool IsLinked() const;
  void ShowLinked() { SetActive(goCooperation, IsLinked()); }
  void OnFacebook();
  void OnTwitter();
  void OnApple();
  void DidLogin(std::string id);
  void Unlink();

  OptionalRef<TAVRO::Modal::Button> button;
  OptionalRef<Text> textButton;
  OptionalRef<GameObject> goCooperation;
  OptionalRef<Text> textCooperation;
  FIELDS(SnsButton, button, textButton, goCooperation, textCooperation)

  TakeoverType takeoverType = TakeoverType::Twitter;
  Shared<Takeover> takeOver;
};

}  // namespace TAVRO::Option::Inherit
