#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "shop/modal/modal_base.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Shop::Vip {

class VipPurchaseViewController;

/// The VIP page in a dialog, over any app, with a way to the shop's VIP tab. The dialog service
/// makes it (ModalManager::OpenVip) and calls Init; the opener may set the two actions.
class ModalVip : public Modal::ModalBase {
 public:
  static constexpr std::string_view kTemplatePath = "Modal/Modal_VIP";

  void Init();
  void OnClick_Shop();
  void OnClick_Ok();

  /// Runs when the player goes to the shop from here, before the dialog closes.
  Action<> onShopAction;
  /// Runs once the dialog has gone, however it closed.
  Action<> onDestroyedAction;

 protected:
  void Awake() override;
  void OnDestroy() override;
  Step _Finish() override;

 private:
  void Close();

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<TAVRO::Modal::Button> eventTrigger;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<::UI::TextButton> buttonShop;
  OptionalRef<::UI::TextButton> buttonOk;
  OptionalRef<Transform> parentTrans;
  OptionalRef<GameObject> pagePrefab;
  FIELDS(ModalVip, canvas, eventTrigger, animInOut, buttonShop, buttonOk, parentTrans, pagePrefab)

  Ref<VipPurchaseViewController> controller;
  /// The back key and the shade stay live while it closes: a second close would play the closing
  /// clip again on a dialog that the first is destroying.
  bool isClosing = false;
};

}  // namespace TAVRO::Shop::Vip
