/*
 * Declares two dialogs that share a pattern: Init takes the callbacks once, Set fills the dialog
 * for each showing, and a private coroutine animates it out before telling the host through
 * closeAction. The first also carries the composition request, whose progress IsProc exposes. The
 * second only reports a result and builds its card view from a prefab.
 */
#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_fragment_data.h"
#include "engine/anim/animation.h"

namespace Common::Modal {
// A top-level Common namespace, distinct from the TAVRO::Common below. Inside TAVRO a plain Common
// finds the inner one, which is why the blur members are written with a leading "::".
class ModalBlur;
}

namespace TAVRO::Common::Card {
class CardLUI;
class CardPartsLUI;
}  // namespace TAVRO::Common::Card

namespace TAVRO::SceneContacts {

class ContactsModalUI;

/// A card made from its fragments: the card, the fragments held against those needed and the
/// coins it costs. The result of the server's answer decides what follows.
class CompositeFragmentModal : public UIBase {
 public:
  void Init(Action<> endAction, Ref<ContactsModalUI> modal, Action<bool> headerAble);
  void Set(Shared<Data::CardFragmentData> cardData, Action<> action);
  void Composite();
  void Close(bool noSe);
  // True from the tap on compose until the run has failed or closed the dialog, and also while a
  // coin refill is pending. Close does nothing during that time.
  bool IsProc() const { return isProc; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void CostView();
  int CardId() const;
  Step CompositeProc();
  Step CloseProc();

  OptionalRef<Common::Card::CardLUI> cardL;
  OptionalRef<Common::Card::CardPartsLUI> cardPartsL;
  OptionalRef<Text> titleText;
  OptionalRef<Text> confirmationText;
  OptionalRef<Text> cardNameText;
  OptionalRef<Text> charaNameText;
  OptionalRef<Text> needMoneyText;
  OptionalRef<Text> needMoneyHeadText;
  OptionalRef<Text> needNumHeadText;
  OptionalRef<Text> closeBtnText;
  OptionalRef<Text> compositeBtnText;
  OptionalRef<Text> fragmentNumText;
  OptionalRef<GameObject> imageDefault;
  OptionalRef<Button> closeBtn;
  OptionalRef<Button> compositeBtn;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  OptionalRef<engine::Animation> cardAnim;
  OptionalRef<Slider> slider;
  OptionalRef<::Common::Modal::ModalBlur> blur;

  Ref<ContactsModalUI> modalUI;
  Shared<Data::CardFragmentData> card;
  // Called once for each successful composition, before closeAction; a cancel or a refusal does
  // not call it.
  Action<> compositeAction;
  Action<> closeAction;
  // Given false while a composition is sent and played, and true again on refusal or after the
  // dialog has closed.
  Action<bool> headerAble;
  bool isProc = false;
  // The coin count at the last drawing of the price, kept to notice a change; it does not decide
  // whether the player can pay.
  int haveMoney = 0;
  FIELDS(CompositeFragmentModal, cardL, cardPartsL, titleText, confirmationText, cardNameText,
         charaNameText, needMoneyText, needMoneyHeadText, needNumHeadText, closeBtnText,
         compositeBtnText, fragmentNumText, imageDefault, closeBtn, compositeBtn, anim, cardAnim,
         slider, blur)
};

/// After a composition whose card the player had at its top skill: the items it turned into.
class ContactsItemChangeModal : public UIBase {
 public:
  void Init(Action<> endAction);
  void Set(int item_id, int upNum, int cardId, bool isChara);
  void Close();

 protected:
  void OnEnable() override;

 private:
  Step CloseProc();

  OptionalRef<Text> infoText;
  OptionalRef<Text> itemNum_after;
  OptionalRef<Text> itemNum_before;
  OptionalRef<Button> btn;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  Ref<Transform> cardLRoot;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  Ref<GameObject> cardPrefab;
  // Empty until the first Set creates it from cardPrefab, and absent from FIELDS below.
  Ref<Common::Card::CardLUI> cardLUI;
  Action<> closeAction;
  FIELDS(ContactsItemChangeModal, infoText, itemNum_after, itemNum_before, btn, anim, cardLRoot,
         blur, cardPrefab)
};

}  // namespace TAVRO::SceneContacts
