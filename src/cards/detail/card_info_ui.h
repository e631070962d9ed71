#pragma once

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "engine/anim/animation.h"
#include "engine/ui/events/event_trigger.h"

namespace TAVRO::SceneContacts {

class CardInfoSubUI;
class ContactsUI;
class ContactsModalUI;

/// Pages through the cards of the list like a deck: two copies of the page, one on screen and one
/// that takes the next card and slides in. The buttons and a horizontal swipe turn the page.
class CardInfoUI : public UIBase {
 public:
  using ChangeCardFunc = Func<int, int, bool, bool>;

  void Init(Shared<Data::CharaCardData> data, Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal,
            ChangeCardFunc changeCard);
  void Init(Shared<Data::MemoryCardData> data, Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal,
            ChangeCardFunc changeCard);
  void BackCard();
  void NextCard();
  void Reload();
  void Restore();

  void OnBeginDrag(const engine::PointerEventData& data);
  void OnDrag(const engine::PointerEventData& data);
  void OnEndDrag(const engine::PointerEventData& data);

  int cardId() const { return cardId_; }
  bool isChara() const { return isChara_; }
  /// The copy on screen.
  Ref<CardInfoSubUI> Front() const;

  Action<> backAction;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Card>
  void InitWith(Shared<Card> data, Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal,
                ChangeCardFunc changeCard);
  void Init();
  void Turn(bool isNext);
  Step WaitTurn();
  Step ReleaseFilter();

  Ref<CardInfoSubUI> cardInfo_01;
  Ref<CardInfoSubUI> cardInfo_02;
  OptionalRef<Button> L_btn;
  OptionalRef<Button> R_btn;
  Ref<engine::Animation> cardInfoAnim_01;
  Ref<engine::Animation> cardInfoAnim_02;
  OptionalRef<engine::EventTrigger> eventTrigger;
  OptionalRef<Graphic> filter;
  Ref<ContactsUI> contactsUI;
  bool bChecked = false;
  bool isViewFront = true;
  bool isChara_ = true;
  int cardId_ = 0;
  ChangeCardFunc changeCardFunc;
  FIELDS(CardInfoUI, cardInfo_01, cardInfo_02, L_btn, R_btn, cardInfoAnim_01, cardInfoAnim_02,
         eventTrigger, filter)
};

}  // namespace TAVRO::SceneContacts
