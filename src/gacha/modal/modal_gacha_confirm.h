#pragma once

#include <vector>

#include "core/ui/text/text_button.h"
#include "gacha/header/gacha_header_view_controller.h"
#include "gacha/modal/gacha_modal_manager.h"
#include "gacha/widgets/card_type_info.h"
#include "net/master/master_gacha.h"
#include "net/master/master_item.h"

namespace TAVRO::Gacha::Modal {

/// The places of the buttons of one layout of the confirmation, in the order they fill.
class GachaConfirmLayoutPos : public UIBase {
 public:
  std::vector<Ref<Transform>> transes;

 private:
  FIELDS(GachaConfirmLayoutPos, transes)
};

/// One way to pay in the confirmation: the item's name, icon and the amount.
class GachaConfirmButton : public UIBase {
 public:
  void Init(const Shared<Network::Response::MasterItem::List>& masterItem, int needCount,
            Action<> onSelect);

 private:
  Ref<::UI::TextButton> button;
  OptionalRef<Text> textTicketName;
  OptionalRef<UI::ItemInfo> itemInfo;
  FIELDS(GachaConfirmButton, button, textTicketName, itemInfo)
};

/// The confirmation of a paid draw, with one button per way to pay that the player can afford.
class ModalGachaConfirm : public ModalBase {
 public:
  /// Closes and destroys it on the gacha's step host.
  void Finish();
  void OnClick_Cancel();
  Action<> OnCancelFinished;

  Ref<GachaConfirmButton> buttonTicketNormalPrefab;
  Ref<GachaConfirmButton> buttonTicketNoctaPointPrefab;
  Ref<GachaConfirmButton> buttonTicketSSRPrefab;
  Ref<GachaConfirmButton> buttonTicketUR_URPlusPrefab;
  OptionalRef<GameObject> billingObj;
  OptionalRef<GameObject> virtualObj;
  OptionalRef<Header::GachaTicket> ticketNormal;
  OptionalRef<Header::GachaTicket> ticketSSR;
  OptionalRef<Header::GachaTicket> ticketUR;
  OptionalRef<Header::GachaTicket> ticketURPlus;
  OptionalRef<Text> titleText;
  OptionalRef<Text> messageText;
  OptionalRef<Text> textCaution;
  /// By the number of buttons: layout n holds n places.
  std::vector<Ref<GachaConfirmLayoutPos>> layouts;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  Step _Enter() override;
  Step _Finish() override;

 private:
  OptionalRef<Canvas> canvas;
  OptionalRef<engine::EventTrigger> eventTrigger;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<::UI::TextButton> cancelButton;
  FIELDS(ModalGachaConfirm, buttonTicketNormalPrefab, buttonTicketNoctaPointPrefab,
         buttonTicketSSRPrefab, buttonTicketUR_URPlusPrefab, billingObj, virtualObj, ticketNormal,
         ticketSSR, ticketUR, ticketURPlus, titleText, messageText, textCaution, layouts, canvas,
         eventTrigger, animInOut, cancelButton)
};

}  // namespace TAVRO::Gacha::Modal
