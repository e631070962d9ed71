/*
 * Declares the offer made when paid currency runs short, along with the prefabs of other dialogs
 * that its owner can fetch from it. The owner calls Init with one callback per choice, and the
 * three click handlers share Answer so that only one choice takes effect.
 */
#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/text/emoji_text.h"
#include "core/ui/text/text_button.h"
#include "engine/ui/graphics/canvas.h"
#include "net/master/master_shop.h"
#include "shop/modal/modal_base.h"

namespace TAVRO::Common::Item {
// Declared only, which spares includers these UI headers; the .cpp includes them where the members
// are used.
class ItemSUI;
}  // namespace TAVRO::Common::Item

namespace TAVRO::Shop::UI {
class CostInfoUI;
class NoctaPointInfoUI;
}  // namespace TAVRO::Shop::UI

namespace TAVRO::Shop::Modal {

/// Offers one pack of paid currency when the player lacks some: buy it now, cancel (also the
/// back key) or go to the shop. Its flow closes it.
class ModalShortage : public ModalBase {
 public:
  using MasterLineup = Network::Response::MasterShop::List::Lineup;

  // A callback may be empty. A null lineupMaster leaves the title, message, item and cost as they
  // were.
  void Init(Shared<MasterLineup> lineupMaster, Action<> onOk, Action<> onCancel, Action<> onShop,
            bool isShopVisible);
  void OnClick_Ok();
  void OnClick_Cancel();
  void OnClick_Shop();

  Ref<engine::Canvas> Canvas() const { return canvas; }
  // This class only hands the prefabs out and creates none of them. Their fields are optional, so
  // a caller should expect null.
  Ref<GameObject> ModalGetPrefab() const { return modalGetPrefab; }
  Ref<GameObject> ModalGetSetPrefab() const { return modalGetSetPrefab; }
  Ref<GameObject> ModalAgeConfirmationPrefab() const { return modalAgeConfirmationPrefab; }
  Ref<GameObject> ModalAgeErrorPrefab() const { return modalAgeErrorPrefab; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  Step _Finish() override;

 private:
  // Runs the given callback unless an answer has already been taken since Init.
  void Answer(Action<>& answer);

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<::UI::EmojiText> titleText;
  OptionalRef<Text> messageText;
  OptionalRef<::UI::TextButton> shopBtn;
  OptionalRef<::UI::TextButton> cancelBtn;
  OptionalRef<::UI::TextButton> okBtn;
  OptionalRef<UI::CostInfoUI> costInfoUI;
  OptionalRef<Common::Item::ItemSUI> itemUI;
  OptionalRef<GameObject> modalGetPrefab;
  OptionalRef<GameObject> modalGetSetPrefab;
  OptionalRef<GameObject> modalAgeConfirmationPrefab;
  OptionalRef<GameObject> modalAgeErrorPrefab;
  OptionalRef<UI::NoctaPointInfoUI> noctaPointInfo;
  // The callbacks stay out of this list: Init supplies them and OnDestroy clears them.
  FIELDS(ModalShortage, canvas, animInOut, titleText, messageText, shopBtn, cancelBtn, okBtn,
         costInfoUI, itemUI, modalGetPrefab, modalGetSetPrefab, modalAgeConfirmationPrefab,
         modalAgeErrorPrefab, noctaPointInfo)

  Action<> onOk;
  Action<> onCancel;
  Action<> onShop;
};

}  // namespace TAVRO::Shop::Modal
