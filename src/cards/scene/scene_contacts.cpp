/*
 * Runs the card app as a scene: it wires the views, header and dialogs together, opens the first
 * view, and brings the app back after another one has covered or replaced it. Prepare opens the
 * list, a single card or a tree, depending on static requests that are cleared once used.
 * Interrput and Resume switch the scene's root objects off and on again, while RestoreState writes
 * a record from which Restore rebuilds the view. On each path the views, dialogs and header get
 * their Init before a view opens, since opening one uses the header at once.
 */
#include "cards/detail/card_info_ui.h"
#include "cards/entry.h"
#include "cards/list/card_list_ui.h"
#include "cards/modal/contacts_modal_ui.h"
#include "cards/scene/contacts_header_view_controller.h"
#include "cards/scene/contacts_ui.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/restart.h"
#include "dance_battle/entry.h"
#include "data/cards/card_data_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/service/target_access_manager.h"
#include "home/entry.h"
#include "quest/entry.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Common::Loading::LoadingManager;
using Data::CardDataManager;
using Localize::LocalizeManager;
using SceneHome::App::AppSceneManager;
using View = ContactsUI::PreContactsUI;

/// What the app keeps while another app replaces it.
class RestoreSceneStateContacts : public SceneHome::RestoreSceneStateBase {
 public:
  // The ContactsUI view as a number: 1 is the list, 2 the detail, 3 the tree, 4 BackAnother.
  // Restore casts it back, so renumbering the enum changes what a record means.
  int screenId = 0;
  int tab_id = 0;
  int card_id = 0;
  // Tells which store card_id belongs to; Restore looks in that one only.
  bool isChara = true;
  bool isGoNode = false;
  bool isGoLevelLimitExceedModal = false;
};

// These flags serve one opening. They are lowered after the views have had their chance to read
// them; otherwise the next opening would act on them again.
void ClearTreeFlags() {
  EnhanceTreeOption::isGoNode = false;
  EnhanceTreeOption::IsGoLevelLimitExceedModal = false;
}

}  // namespace

SceneContacts::Option SceneContacts::option{};

COMPONENT(SceneContacts)

// The card app's release clears what it was opened with, and a restart inside it skips that: the
// next opening would go to the last run's card and tree node.
RESET_ON_RESTART(AppScene, [] {
  SceneContacts::ResetStatics();
  EnhanceTreeOption::Reset();
})

void SceneContacts::PlayContactsScene() { AppSceneManager::LoadAppScene(SceneId::SceneContacts); }

// A FirstCardId of 0 makes OpenFirstView show the list.
void SceneContacts::ResetStatics() {
  FirstCardId = 0;
  option = {};
}

// Collects the direct children once. Interrput and Resume rely on the order of roots staying the
// same, as they pair it with isRootsActive by index.
void SceneContacts::Awake() {
  AppSceneBase::Awake();
  contactsUI = GetComponentInChildren<ContactsUI>(true);
  headerUI = GetComponentInChildren<ContactsHeaderViewController>(true);
  modalUI = GetComponentInChildren<ContactsModalUI>(true);
  for (const Ref<Transform>& child : transform()->children()) roots.push_back(child->gameObject());
}

// Before Awake has found the view, the answer is the same key that ContactsUI starts with.
std::string SceneContacts::LocalizeLabel() const {
  return contactsUI ? contactsUI->LocalizeLabel() : "CONTACTS_SCENE_NAME";
}

std::string SceneContacts::BgmPath() const {
  return Data::DressupSetManager::GetBgmPathByHomeChara();
}

// With a tree open on card 120, the record holds screenId 3, card_id 120 and tab_id 0, since only
// the list reports a tab.
Shared<SceneHome::RestoreSceneStateBase> SceneContacts::RestoreState() {
  auto state = MakeShared<RestoreSceneStateContacts>();
  state->screenId = ToInt(contactsUI->View());
  state->card_id = contactsUI->card_id();
  state->tab_id = contactsUI->tab_id();
  state->isChara = contactsUI->isChara();
  state->isGoNode = EnhanceTreeOption::isGoNode;
  state->isGoLevelLimitExceedModal = EnhanceTreeOption::IsGoLevelLimitExceedModal;
  return state;
}

int SceneContacts::GetCardId() const { return contactsUI->card_id(); }
bool SceneContacts::GetIsChara() const { return contactsUI->isChara(); }

// Going home drops the detour to the quest map, so a later ReturnApp takes the ordinary way.
void SceneContacts::ReturnHome() {
  SceneBattle::CurrentOption().isBackBtnQuest = false;
  SetReturnHome();
}

// A lost dance battle that sent the player here leads back to the quest map.
void SceneContacts::ReturnApp() {
  if (SceneBattle::CurrentOption().isBackBtnQuest) {
    // Lowered before the quest map loads, so the detour is taken once.
    SceneBattle::CurrentOption().isBackBtnQuest = false;
    StartCoroutine(Quest::QuestSystem::LoadSceneQuest());
    return;
  }
  SetReturnPrevApp();
}

// Puts ReturnApp in place of the base class's back action. The header's button is given ReturnApp
// too, so key and button both respect the detour to the quest map.
void SceneContacts::SetBackKey() {
  const Action<> framework{this, &AppSceneBase::SetReturnPrevApp};
  BackButtonManager::DelBackAction(framework);
  BackButtonManager::SetBackAction({this, &SceneContacts::ReturnApp});
}

Step SceneContacts::Prepare() {
  const Ref<SceneContacts> self = this;
  contactsUI->Init(headerUI, modalUI, {this, &SceneContacts::ReturnHome});
  modalUI->Init(headerUI);
  Home::SetLauncherEnable(true);
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_CONTAST_API"));
  Data::TargetAccessManager::Send(Network::SceneType::Address, 0);
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_CONTAST_UI"));
  // PrepareTree sets up the header itself, because the opener's actions have to go into it.
  if (EnhanceTreeOption::isFirstEnhanceTree) {
    co_await PrepareTree();
    if (!self) co_return;
  } else {
    headerUI->Init({this, &SceneContacts::ReturnHome}, {this, &SceneContacts::ReturnApp}, nullptr,
                   nullptr);
    OpenFirstView();
    SetBackKey();
  }
  ClearTreeFlags();
  // The request is used up; without this the next opening would land on the same card.
  FirstCardId = 0;
  LoadingManager::AddProgressCount();
  co_return;
}

// Ids below 1 mean no card was asked for. Other ids are looked up among the character cards first,
// then among the memory cards, and an id found in neither falls back to the list. The first true
// passed on leaves out the list's slide, as no list is showing yet.
void SceneContacts::OpenFirstView() {
  const int firstCard = FirstCardId;
  if (firstCard < 1) {
    contactsUI->CardListView();
  } else if (const auto chara = CardDataManager::GetCharaCardByCardID(firstCard)) {
    contactsUI->CardInfoView(chara, true, true);
  } else if (const auto memory = CardDataManager::GetMemoryCardByCardID(firstCard)) {
    contactsUI->CardInfoView(memory, true, true);
  } else {
    contactsUI->CardListView();
  }
}

// Opened straight into a tree from another scene, with the opener's actions for the way out.
Step SceneContacts::PrepareTree() {
  const Ref<SceneContacts> self = this;
  // The header must take the opener's actions before SetAction below clears them. StartAction also
  // has to run before that.
  headerUI->Init({this, &SceneContacts::ReturnHome}, {this, &SceneContacts::ReturnApp},
                 EnhanceTreeOption::ReturnAction, EnhanceTreeOption::HomeAction);
  SetBackKey();
  if (EnhanceTreeOption::StartAction) EnhanceTreeOption::StartAction();
  EnhanceTreeOption::SetAction(nullptr, nullptr, nullptr);
  // With this flag, backing out of the tree leads to the card's detail. Without it the view stays
  // None, and back does what the header's back-to-app button does.
  if (EnhanceTreeOption::isCanBackInfo) {
    contactsUI->CanBackInfoSetting();
    EnhanceTreeOption::isCanBackInfo = false;
  }
  co_await contactsUI->EnhanceTreeViewProc(false, false);
  if (!self) co_return;
  EnhanceTreeOption::isFirstEnhanceTree = false;
}

// The launcher is left as it is while a dialog is open.
Step SceneContacts::AfterPrepare() {
  if (!modalUI->isActive()) Home::SetLauncherEnable(true);
  co_await AppSceneBase::AfterPrepare();
}

Step SceneContacts::Release() { co_await AppSceneBase::Release(); }

Step SceneContacts::Interrput() {
  const Ref<SceneContacts> self = this;
  // The dialogs are dealt with first, so the switches recorded below are those that hold after it.
  co_await modalUI->ModalInterrput();
  if (!self) co_return;
  isRootsActive.clear();
  for (const auto& root : roots) {
    // One entry per root, including destroyed ones, which count as off; skipping them would shift
    // the pairing by index in Resume.
    isRootsActive.push_back(root && root->activeSelf());
    SetActive(root, false);
  }
  co_await AppSceneBase::Interrput();
}

// Puts each root back as it was, not simply on. A root without an entry is switched on: with three
// roots and two entries, the third comes on.
Step SceneContacts::Resume() {
  const Ref<SceneContacts> self = this;
  for (size_t i = 0; i < roots.size(); ++i)
    SetActive(roots[i], i < isRootsActive.size() ? isRootsActive[i] : true);
  co_await AppSceneBase::Resume();
  if (!self) co_return;
  co_await modalUI->ModalResume();
  if (!self) co_return;
  // The header's button and the back key are freed here whatever state the interruption left them
  // in.
  headerUI->ResetBackBtn();
  headerUI->CanBackBtn(true);
  BackButtonManager::BackStop(false);
  // Reload reads IsGoLevelLimitExceedModal, so the flags may be cleared only after it.
  contactsUI->Reload();
  ClearTreeFlags();
}

Step SceneContacts::Restore(Shared<SceneHome::RestoreSceneStateBase> state) {
  const Ref<SceneContacts> self = this;
  const auto record = state.As<RestoreSceneStateContacts>();
  if (record) {
    // Written back before a view opens, because the opening below reads them.
    EnhanceTreeOption::isGoNode = record->isGoNode;
    EnhanceTreeOption::IsGoLevelLimitExceedModal = record->isGoLevelLimitExceedModal;
  }
  contactsUI->Init(headerUI, modalUI, {this, &SceneContacts::ReturnHome});
  modalUI->Init(headerUI);
  Home::SetLauncherEnable(true);
  // The lookups below search the card store, so they wait until this request is over.
  co_await ContactsApiManager::CardGet(false);
  if (!self) co_return;
  headerUI->Init({this, &SceneContacts::ReturnHome}, {this, &SceneContacts::ReturnApp}, nullptr,
                 nullptr);
  SetBackKey();
  // Without a record of this app's own type the view is None, which opens the list on tab 0.
  const View screen = record ? static_cast<View>(record->screenId) : View::None;
  if (screen == View::CardInfo) {
    const auto chara =
        record->isChara ? CardDataManager::GetCharaCardByCardID(record->card_id) : nullptr;
    const auto memory =
        record->isChara ? nullptr : CardDataManager::GetMemoryCardByCardID(record->card_id);
    if (chara) {
      contactsUI->CardInfoView(chara, true, false);
    } else if (memory) {
      contactsUI->CardInfoView(memory, true, false);
    } else {
      // The store no longer holds the recorded card: a detail of no card would fail on its
      // first field, so the list opens in its place.
      contactsUI->CardListView();
    }
    contactsUI->Restore();
  } else if (screen == View::None || screen == View::CardList) {
    contactsUI->CardListView(record ? record->tab_id : 0);
  } else if (screen == View::EnhanceTree || screen == View::BackAnother) {
    // The record names the tree's card: the app that replaced this one may have pointed the tree
    // state at another card, whose tree would open in its place.
    EnhanceTreeOption::cardData.SetDataByCardId(record->card_id, record->isChara);
    // Sets the view to BackAnother and fills the detail, so backing out of the restored tree lands
    // on the card.
    contactsUI->CanBackInfoSetting();
    if (screen == View::BackAnother) EnhanceTreeOption::isCanBackInfo = false;
    co_await contactsUI->EnhanceTreeViewProc(false, false);
    if (!self) co_return;
    EnhanceTreeOption::isFirstEnhanceTree = false;
  }
  co_await AppSceneBase::Restore(state);
}

void SceneContacts::OnDestroy() {
  // Built from the same object and method as in SetBackKey, so that it matches the action
  // registered there.
  const Action<> back{this, &SceneContacts::ReturnApp};
  // The manager may already be gone when the scene is destroyed, so it is called only if it still
  // exists.
  if (BackButtonManager::IsExistInstance()) {
    BackButtonManager::DelRangeBackAction(back);
    BackButtonManager::DelBackAction(back);
  }
  AppSceneBase::OnDestroy();
}

}  // namespace TAVRO::SceneContacts
