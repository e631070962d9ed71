/*
 * Moves the screen between the card list, the card detail and the enhance tree, which slide over
 * one another. A change usually takes input away with BeginChange, switches the next view on,
 * waits in LoadWait until card pictures are loaded, plays the slides, and ends in WaitAnim, which
 * gives input back and switches off the views left behind. The contactsUI field holds the current
 * view; the next change reads it to choose its clips, the header's move and where back leads. Init
 * must hand over the header and the dialogs before a view is opened, because the changes use the
 * header without testing it.
 */
#include "cards/scene/contacts_ui.h"

#include "cards/detail/card_info_ui.h"
#include "cards/entry.h"
#include "cards/list/card_list_ui.h"
#include "cards/modal/contacts_modal_ui.h"
#include "cards/scene/contacts_header_view_controller.h"
#include "cards/tree/enhance_tree_csv_manager.h"
#include "cards/tree/enhance_tree_ui.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/header/title_base.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;

constexpr std::string_view kListTitle = "CONTACTS_SCENE_NAME";
constexpr std::string_view kInfoTitle = "CONTACTS_CARD_INFO_TITLE";
constexpr std::string_view kTreeTitle = "CONTACTS_TREE_TITLE";
constexpr std::string_view kCoveredIn = "Win_Slide01_In";
constexpr std::string_view kCoveredOut = "Win_Slide01_Out";
constexpr std::string_view kSideIn = "Win_Slide02_In";
constexpr std::string_view kSideOut = "Win_Slide02_Out";
constexpr int kCharaTab = 0;
constexpr int kMemoryTab = 1;

// A missing animation counts as finished, so WaitAnim can't hang on a view that has none.
bool IsPlaying(const Ref<engine::Animation>& animation) {
  return animation && animation->isPlaying();
}

void Play(const Ref<engine::Animation>& animation, std::string_view clip) {
  if (animation) animation->Play(clip);
}

// Whether the button and every object between it and the title are switched on; the header may
// itself still be off while the app's roots come back one by one.
bool IsShownInTitle(const Ref<Button>& button, const Ref<Common::Header::TitleBase>& title) {
  // The walk stops before the title itself, so the title's own switch isn't looked at. For a
  // button that isn't below the title it runs up to the root and tests each ancestor on the way.
  for (Ref<Transform> at = button->transform(); at && at != title->transform(); at = at->parent())
    if (!at->gameObject()->activeSelf()) return false;
  return true;
}

}  // namespace

COMPONENT(ContactsUI)

int ContactsUI::card_id() const {
  // The list, None and BackAnother have no card to name and give 0.
  if (contactsUI == PreContactsUI::EnhanceTree) return enhanceTree->cardId();
  if (contactsUI == PreContactsUI::CardInfo) return cardInfo->cardId();
  return 0;
}

int ContactsUI::tab_id() const {
  return contactsUI == PreContactsUI::CardList ? cardList->viewType() : 0;
}

// Views without a card of their own answer true, which goes with the 0 that card_id gives for
// them.
bool ContactsUI::isChara() const {
  if (contactsUI == PreContactsUI::EnhanceTree) return enhanceTree->isChara();
  if (contactsUI == PreContactsUI::CardInfo) return cardInfo->isChara();
  return true;
}

void ContactsUI::Init(Ref<ContactsHeaderViewController> header, Ref<ContactsModalUI> modal,
                      Action<> home) {
  headerUI = std::move(header);
  modalUI = std::move(modal);
  goHome = std::move(home);
}

// Sets the default ways back each time the object is enabled. This may run before Init, which is
// why TreeBackAction tests headerUI. TreeTransition later replaces the tree's action according to
// where the tree was opened from.
void ContactsUI::OnEnable() {
  UIBase::OnEnable();
  cardInfo->backAction = {this, [this] { CardListView(); }};
  enhanceTree->backAction = TreeBackAction();
}

// A tree shown with the header in back-to-app mode was opened from another scene: its detail
// was never built, so the back key does what the header's back-to-app button does.
Action<> ContactsUI::TreeBackAction() {
  const Ref<Common::Header::TitleBase> title = headerUI ? headerUI->titleBace() : nullptr;
  const Ref<Button> backApp = title ? title->ButtonBackApp() : nullptr;
  if (enhanceTree->gameObject()->activeSelf() && backApp && IsShownInTitle(backApp, title))
    return {this, [backApp] {
              // Tested again when the key is pressed, since the button may be gone by then.
              if (backApp) backApp->onClick.Invoke();
            }};
  return {this, &ContactsUI::CardInfoViewFromTree};
}

// Takes away the header's back button and touches on the views. Whoever calls this must reach
// WaitAnim or EndTreeSwitch, which give both back; a path that ends without either leaves the app
// deaf to input.
void ContactsUI::BeginChange() {
  headerUI->CanBackBtn(false);
  raycaster->raycasterEnabled = false;
}

// Keeps the key as well as showing it, so that LocalizeLabel names the title the header was given.
void ContactsUI::SetTitle(const std::string& key) {
  localizeLabel = key;
  headerUI->SetTitle(key);
}

// Polls once a frame. With nothing loading, the action runs without a frame's wait.
Step ContactsUI::LoadWait(Action<> action) {
  while (Common::Card::CardLUI::isloading() || Common::Card::CardLoader::isloading())
    co_await NextFrame();
  action();
}

// Waits for the three views and the header to come to rest, then gives input back. The two objects
// are the views being left; they are switched off last so that they stay visible while sliding
// out.
Step ContactsUI::WaitAnim(Ref<GameObject> obj1, Ref<GameObject> obj2) {
  const Ref<ContactsUI> self = this;
  BeginChange();
  co_await NextFrame();
  // self comes first in the test because the component may have been destroyed during the last
  // frame, and the members after it must not be read then.
  while (self && (IsPlaying(enhanceTreeAnim) || IsPlaying(cardInfoAnim) ||
                  IsPlaying(cardListAnim) || headerUI->isAnim()))
    co_await NextFrame();
  if (!self) co_return;
  // The lesson keeps the back key while it is at its start.
  if (!Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Contact,
                                             Tutorial::TutorialStep::Start))
    BackButtonManager::BackStop(false);
  headerUI->CanBackBtn(true);
  raycaster->raycasterEnabled = true;
  SetActive(obj1, false);
  SetActive(obj2, false);
}

// From None the list is built on tab viewType and titled at once, with no slide. From the detail
// or the tree the list already exists, so it is reloaded and slides back in, and viewType isn't
// read. Coming from CardInfo, for instance, the list plays kCoveredIn while the detail plays
// kSideOut.
void ContactsUI::CardListView(int viewType) {
  BeginChange();
  cardList->gameObject()->SetActive(true);
  // Kept by value because the action below runs later, when contactsUI may already have become
  // CardList.
  const PreContactsUI before = contactsUI;
  if (before == PreContactsUI::None) {
    cardList->Init(this, modalUI, goHome, viewType);
    contactsUI = PreContactsUI::CardList;
    SetTitle(std::string(kListTitle));
  } else if (before == PreContactsUI::CardInfo || before == PreContactsUI::EnhanceTree) {
    cardList->Reload();
    headerUI->PlayReturnTop();
  }
  StartCoroutine(
      LoadWait({this, [this, before] {
                  if (before == PreContactsUI::EnhanceTree || before == PreContactsUI::CardInfo) {
                    contactsUI = PreContactsUI::CardList;
                    SetTitle(std::string(kListTitle));
                    Play(cardListAnim, kCoveredIn);
                    Play(cardInfoAnim, kSideOut);
                    if (before == PreContactsUI::EnhanceTree) Play(enhanceTreeAnim, kSideOut);
                    headerUI->PlayReturnTop();
                  }
                  StartCoroutine(WaitAnim(cardInfo->gameObject(), enhanceTree->gameObject()));
                }}));
}

// A memory card's detail gives 1, the tab the list should open on; a character card's detail, or
// another view, gives 0.
int ContactsUI::FirstTabOfDetail() const {
  return contactsUI != PreContactsUI::CardInfo || cardInfo->isChara() ? kCharaTab : kMemoryTab;
}

// The header's way back from the detail. It first cancels the tree request that ShowCard started.
void ContactsUI::CardListViewForBack() {
  ContactsApiManager::CardGetTreeCancel();
  int tab = kCharaTab;
  // When the app was opened straight on a card, the list was never built, and CardListView builds
  // it only from None. It is built here instead, on the tab of the card being left, before the
  // slide shows it.
  if (!cardList->IsInitialized()) {
    tab = FirstTabOfDetail();
    cardList->gameObject()->SetActive(true);
    cardList->Init(this, modalUI, goHome, tab);
  }
  CardListView(tab);
}

// Shared by both card kinds. The detail is filled before the wait for pictures, and contactsUI
// changes at once, so card_id already answers with the new card while the slide is still pending.
template <class Data>
void ContactsUI::ShowCard(Shared<Data> card, bool noListAnim) {
  cardInfo->backAction = {this, [this] { CardListView(); }};
  BeginChange();
  ChangeIllustButtonFlag = false;
  cardInfo->gameObject()->SetActive(true);
  // Seen at once, before the server has heard.
  if (card->row().new_flag == 1) {
    StartCoroutine(ContactsApiManager::CardSelect(card->row().card_id));
    card->row().new_flag = 0;
  }
  cardInfo->Init(card, this, modalUI, {cardList, [list = cardList](int id, bool chara, bool next) {
                                         return list->ChnageCardId(id, chara, next);
                                       }});
  contactsUI = PreContactsUI::CardInfo;
  // Asks for the tree ahead of time, by the id the detail took in Init above, so it has to follow
  // that call.
  StartCoroutine(ContactsApiManager::CardGetTree(cardInfo->cardId(), false));
  StartCoroutine(LoadWait({this, [this, noListAnim] { InfoTransition(noListAnim); }}));
}

// noListAnim is for opening the app on a card: no list is on screen then, so none slides out.
void ContactsUI::InfoTransition(bool noListAnim) {
  SetTitle(std::string(kInfoTitle));
  if (!noListAnim) Play(cardListAnim, kCoveredOut);
  Play(cardInfoAnim, kSideIn);
  headerUI->GoNext({this, &ContactsUI::CardListViewForBack});
  StartCoroutine(WaitAnim(cardList->gameObject(), enhanceTree->gameObject()));
}

// The third argument, bInitList, has no effect; CardListViewForBack finds out for itself whether
// the list needs building.
void ContactsUI::CardInfoView(Shared<Data::CharaCardData> card, bool noListAnim, bool) {
  ShowCard(std::move(card), noListAnim);
}

void ContactsUI::CardInfoView(Shared<Data::MemoryCardData> card, bool noListAnim, bool) {
  ShowCard(std::move(card), noListAnim);
}

// Returns to a detail that was built earlier, so it is reloaded rather than given a card again.
// Clearing ChangeIllustButtonFlag makes the next tree open without a preselected node unless the
// button is tapped again.
void ContactsUI::CardInfoViewFromTree() {
  BeginChange();
  ChangeIllustButtonFlag = false;
  cardInfo->gameObject()->SetActive(true);
  // WaitAnim lifts this stop once the slides are over, except at the start of the lesson.
  BackButtonManager::BackStop(true);
  cardInfo->Reload();
  contactsUI = PreContactsUI::CardInfo;
  StartCoroutine(LoadWait({this, [this] {
                             Play(cardInfoAnim, kCoveredIn);
                             Play(enhanceTreeAnim, kSideOut);
                             // Leaving the tree re-aims the header's back button at the list;
                             // until now it led to this method.
                             headerUI->GoBack({this, &ContactsUI::CardListViewForBack});
                             SetTitle(std::string(kInfoTitle));
                             StartCoroutine(
                                 WaitAnim(cardList->gameObject(), enhanceTree->gameObject()));
                           }}));
}

void ContactsUI::CardListViewFromTree() {
  BeginChange();
  cardList->gameObject()->SetActive(true);
  cardInfo->Reload();
  contactsUI = PreContactsUI::CardList;
  StartCoroutine(
      LoadWait({this, [this] {
                  Play(cardListAnim, kCoveredIn);
                  Play(enhanceTreeAnim, kSideOut);
                  headerUI->PlayReturnTop();
                  SetTitle(std::string(kListTitle));
                  StartCoroutine(WaitAnim(cardInfo->gameObject(), enhanceTree->gameObject()));
                  // The dialogs the tree was opened from come back; gone ones stay gone.
                  auto& hidden = EnhanceTreeOption::preModal();
                  // Destroyed dialogs are dropped first, so the loop below switches on only ones
                  // that still exist.
                  std::erase_if(hidden, [](const Ref<GameObject>& dialog) { return !dialog; });
                  for (const auto& dialog : hidden) dialog->SetActive(true);
                }}));
}

void ContactsUI::EnhanceTreeView() { StartCoroutine(EnhanceTreeViewProc(true, false)); }

void ContactsUI::EnhanceTreeViewByModal() { StartCoroutine(EnhanceTreeViewProc(true, true)); }

// Gives input back when the tree doesn't open. No slide runs on that path, so WaitAnim isn't there
// to do it.
void ContactsUI::EndTreeSwitch() {
  isTreeload = false;
  raycaster->raycasterEnabled = true;
  headerUI->CanBackBtn(true);
  BackButtonManager::BackStop(false);
}

// The card comes from the static cardData, while its nodes come from the option that Prepare was
// given. isChara decides which store the id is looked up in. Without layout data the tree gets an
// empty set of rows.
void ContactsUI::InitTree(const Shared<EnhanceTreeOption>& option) {
  enhanceTree->gameObject()->SetActive(true);
  enhanceTree->SetHeaderActiveAction({headerUI, &ContactsHeaderViewController::SetActive});
  const auto& layout = EnhanceTreeCsvManager::enhanceTreePosData();
  const EnhanceTreeCsvManager::Rows none;
  const auto& data = EnhanceTreeOption::cardData;
  if (data.isChara) {
    enhanceTree->Init(Data::CardDataManager::GetCharaCardByCardID(data.CardId()), option->cardTree,
                      layout ? *layout : none, modalUI);
  } else {
    enhanceTree->Init(Data::CardDataManager::GetMemoryCardByCardID(data.CardId()), option->cardTree,
                      layout ? *layout : none, modalUI);
  }
}

// Takes the view being left, since contactsUI is changed only afterwards. The key and the header's
// button get the same target: from the list both lead to CardListViewFromTree, from the detail
// both lead to CardInfoViewFromTree.
void ContactsUI::TreeTransition(PreContactsUI before) {
  switch (before) {
    case PreContactsUI::None:
      // Opened straight into the tree, whose detail was never built: the back action set on
      // enabling would slide in an empty detail. The tree is now shown with the header's
      // back-to-app button, so the back key takes the rule of enabling and does what that button
      // does, the opener's own way back included (a card dialog hidden under the tree comes back).
      enhanceTree->setBackAction(TreeBackAction());
      Play(cardListAnim, kCoveredOut);
      Play(enhanceTreeAnim, kSideIn);
      break;
    case PreContactsUI::CardList:
      enhanceTree->setBackAction({this, &ContactsUI::CardListViewFromTree});
      Play(cardListAnim, kCoveredOut);
      Play(enhanceTreeAnim, kSideIn);
      headerUI->GoNext({this, &ContactsUI::CardListViewFromTree});
      break;
    case PreContactsUI::CardInfo:
      enhanceTree->setBackAction({this, &ContactsUI::CardInfoViewFromTree});
      Play(cardInfoAnim, kCoveredOut);
      Play(enhanceTreeAnim, kSideIn);
      headerUI->GoNext({this, &ContactsUI::CardInfoViewFromTree});
      break;
    // No clips here: EnhanceTreeViewProc has already started the tree's slide for this view,
    // before asking for the data.
    case PreContactsUI::BackAnother:
      enhanceTree->setBackAction({this, &ContactsUI::CardInfoViewFromTree});
      headerUI->GoNext({this, &ContactsUI::CardInfoViewFromTree});
      break;
    default:
      break;
  }
}

// The tree shows only once its answer says it is open; otherwise the view stays as it was.
Step ContactsUI::EnhanceTreeViewProc(bool isLoadingView, bool preModal) {
  const Ref<ContactsUI> self = this;
  // A second call while a tree is still opening ends here. The flag stays up until the slides and
  // the tutorial check are done, or until EndTreeSwitch lowers it.
  if (isTreeload) co_return;
  isTreeload = true;
  BeginChange();
  // The label changes before the answer is known, while the header keeps its old title until
  // SetTitle below. The old key is saved for the case where the tree stays shut.
  const std::string previousLabel = localizeLabel;
  localizeLabel = std::string(kTreeTitle);
  const auto option = MakeShared<EnhanceTreeOption>();
  if (contactsUI == PreContactsUI::BackAnother) {
    enhanceTree->gameObject()->SetActive(true);
    Play(enhanceTreeAnim, kSideIn);
  }
  enhanceTree->Clear();
  co_await EnhanceTreeOption::Prepare(option, nullptr, isLoadingView);
  if (!self) co_return;
  auto& hidden = EnhanceTreeOption::preModal();
  if (preModal) {
    std::erase_if(hidden, [](const Ref<GameObject>& dialog) { return !dialog; });
    for (const auto& dialog : hidden) dialog->SetActive(false);
  }
  if (!EnhanceTreeOption::isOpen) {
    // The view stays, so the app's title key stays with it rather than naming a tree never shown.
    localizeLabel = previousLabel;
    EndTreeSwitch();
    co_return;
  }
  InitTree(option);
  co_await LoadWait(nullptr);
  if (!self) co_return;
  // Read after the waits, so the transition starts from the view that is current now.
  const PreContactsUI before = contactsUI;
  TreeTransition(before);
  contactsUI = PreContactsUI::EnhanceTree;
  SetTitle(localizeLabel);
  // The flag is raised by a tap on the detail and lowered whenever a detail is shown, so it holds
  // only for a tree opened after such a tap.
  if (ChangeIllustButtonFlag) enhanceTree->selectKaikaNode();
  co_await WaitAnim(cardList->gameObject(), cardInfo->gameObject());
  if (!self) co_return;
  enhanceTree->CheckTutorial();
  isTreeload = false;
}

// Builds the detail and the list behind a tree that was opened from elsewhere.
// CardInfoViewFromTree only reloads the detail, so the detail must have its card beforehand. If
// the store doesn't hold the card, the detail isn't filled.
void ContactsUI::CanBackInfoSetting() {
  contactsUI = PreContactsUI::BackAnother;
  SetTitle(std::string(kTreeTitle));
  const auto& data = EnhanceTreeOption::cardData;
  const CardInfoUI::ChangeCardFunc change{cardList,
                                          [list = cardList](int id, bool chara, bool next) {
                                            return list->ChnageCardId(id, chara, next);
                                          }};
  if (data.isChara) {
    if (const auto card = Data::CardDataManager::GetCharaCardByCardID(data.CardId()))
      cardInfo->Init(card, this, modalUI, change);
  } else if (const auto card = Data::CardDataManager::GetMemoryCardByCardID(data.CardId())) {
    cardInfo->Init(card, this, modalUI, change);
  }
  cardList->Init(this, modalUI, goHome, 0);
}

// The list is reloaded whichever view is showing, so it is up to date when the player goes back to
// it.
void ContactsUI::Reload() {
  if (contactsUI == PreContactsUI::CardInfo) Restore();
  if (contactsUI == PreContactsUI::EnhanceTree) enhanceTree->Reload();
  cardList->ReloadList();
}

// Acts only while the flag is up. SceneContacts lowers it after Reload, so it must be read before
// that.
void ContactsUI::Restore() {
  if (EnhanceTreeOption::IsGoLevelLimitExceedModal) cardInfo->Restore();
}

}  // namespace TAVRO::SceneContacts
