#pragma once

#include "engine/ui/events/event_trigger.h"
#include "ui_common/card/card_info_ui_base.h"

namespace TAVRO::SceneContacts {

class ContactsUI;
class ContactsModalUI;
class ContactsBirthdayMarkUI;
class CardInfoLimitScrollRect;

/// The card app's page of one card: the shared details with the app's own buttons for the tree,
/// the level-up, the level-cap raise and dress-up. A card with one picture leads from the
/// image-change button to the node of its tree that gives the second.
class CardInfoSubUI : public CardInfoUIBase {
 public:
  using CardInfoUIBase::Init;
  void Init(Shared<Data::CharaCardData> data, Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal,
            Ref<engine::EventTrigger> eventTrigger);
  void Init(Shared<Data::MemoryCardData> data, Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal,
            Ref<engine::EventTrigger> eventTrigger);
  void Init() override;
  void ViewInfo() override;
  void MovieStillBtnChange() override;
  void GoEnhanceTree_Collection(int cardId, bool cardType, int collectionId) override;

  /// Shows another card of the same kind, by master id.
  void SetData(int cardId, bool isChara);
  void EnhanceTree();
  void TreeImageChangeSelect();
  void LevelUp();
  void LevelLimitExceeded();
  void DressUp();
  void OpenLevelLimitExceedModal();

 private:
  void SetOwners(Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal,
                 Ref<engine::EventTrigger> eventTrigger);
  void SelectTreeCard();

  OptionalRef<Text> levelUpText;
  OptionalRef<Text> TreeBtnText;
  OptionalRef<Text> dressUpText;
  OptionalRef<GameObject> levelupDisable;
  OptionalRef<GameObject> levelupDisableBase;
  OptionalRef<GameObject> dressUpDisable;
  OptionalRef<Button> EnhanceTreeButton;
  OptionalRef<Button> levelUpButton;
  OptionalRef<Button> dressUpButton;
  OptionalRef<ContactsBirthdayMarkUI> birthday;
  OptionalRef<CardInfoLimitScrollRect> limitScrollRect;
  OptionalRef<Button> buttonLvLimitExceeded;
  OptionalRef<Text> buttonLvLimitExceededText;
  Ref<ContactsUI> contactsUI;
  Ref<ContactsModalUI> modalUI;
  FIELDS(CardInfoSubUI, levelUpText, TreeBtnText, dressUpText, levelupDisable, levelupDisableBase,
         dressUpDisable, EnhanceTreeButton, levelUpButton, dressUpButton, birthday, limitScrollRect,
         buttonLvLimitExceeded, buttonLvLimitExceededText)
};

}  // namespace TAVRO::SceneContacts
