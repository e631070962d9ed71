#pragma once

#include <string>

#include "cards/entry.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::SceneContacts {

class CardListUI;
class CardInfoUI;
class ContactsHeaderViewController;
class ContactsModalUI;
class EnhanceTreeUI;

/// Moves the card app between its full-screen views with their slides. Every change takes input
/// away until the views and the header have stopped moving.
class ContactsUI : public UIBase {
 public:
  NESTED_ENUM(PreContactsUI, None = 0, CardList = 1, CardInfo = 2, EnhanceTree = 3, BackAnother = 4)

  int card_id() const;
  int tab_id() const;
  bool isChara() const;
  PreContactsUI View() const { return contactsUI; }
  const std::string& LocalizeLabel() const { return localizeLabel; }
  Ref<CardListUI> CardList() const { return cardList; }
  Ref<CardInfoUI> CardInfo() const { return cardInfo; }

  void Init(Ref<ContactsHeaderViewController> header, Ref<ContactsModalUI> modal, Action<> goHome);
  void CardListView() { CardListView(0); }
  void CardListView(int viewType);
  void CardListViewForBack();
  void CardInfoView(Shared<Data::CharaCardData> card, bool noListAnim, bool bInitList);
  void CardInfoView(Shared<Data::MemoryCardData> card, bool noListAnim, bool bInitList);
  void CardInfoViewFromTree();
  void CardListViewFromTree();
  void EnhanceTreeView();
  /// The way into a card's tree from the team editor, whose dialogs hide while the tree shows.
  void EnhanceTreeViewByModal();
  Step EnhanceTreeViewProc(bool isLoadingView, bool preModal);
  /// A tree opened from outside the list: backing out of it lands on the card's details.
  void CanBackInfoSetting();
  Ref<EnhanceTreeUI> EnhanceTree() const { return enhanceTree; }
  void Reload();
  void Restore();
  void ChangeIllustButtonTap() { ChangeIllustButtonFlag = true; }
  bool IsTreeLoad() const { return isTreeload; }

  /// Waits while card pictures load, then runs `action`.
  static Step LoadWait(Action<> action);
  Step WaitAnim(Ref<GameObject> obj1, Ref<GameObject> obj2);

 protected:
  void OnEnable() override;

 private:
  Action<> TreeBackAction();
  void BeginChange();
  void SetTitle(const std::string& key);
  template <class Data>
  void ShowCard(Shared<Data> card, bool noListAnim);
  void ListTransition();
  void InfoTransition(bool noListAnim);
  void EndTreeSwitch();
  void TreeTransition(PreContactsUI before);
  void InitTree(const Shared<EnhanceTreeOption>& option);
  int FirstTabOfDetail() const;

  Ref<CardListUI> cardList;
  Ref<CardInfoUI> cardInfo;
  Ref<EnhanceTreeUI> enhanceTree;
  Ref<engine::Animation> cardListAnim;
  Ref<engine::Animation> cardInfoAnim;
  Ref<engine::Animation> enhanceTreeAnim;
  Ref<engine::Canvas> raycaster;
  PreContactsUI contactsUI = PreContactsUI::None;
  Ref<ContactsHeaderViewController> headerUI;
  Ref<ContactsModalUI> modalUI;
  Action<> goHome;
  bool isTreeload = false;
  std::string localizeLabel = "CONTACTS_SCENE_NAME";
  bool ChangeIllustButtonFlag = false;
  FIELDS(ContactsUI, cardList, cardInfo, enhanceTree, cardListAnim, cardInfoAnim, enhanceTreeAnim,
         raycaster)
};

}  // namespace TAVRO::SceneContacts
