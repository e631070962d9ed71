/*
 * Runs the dress-up screen from its hand-off to its teardown. PlayScene or Restore fills a global
 * hand-off before the screen is built. Prepare then locks input, fetches data, starts the
 * sequences and waits until they report through IsEndPrepare; Intro gives input back and shows the
 * opening tutorial if it is due. Interrput clears the hand-off and hides the UI, and Resume shows
 * it again and brings open how-to-get dialogs up to date. OnDestroy stops the sequences and
 * destroys VestaireSystem.
 */
#include "vestaire/scene_vestaire.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/service/target_access_manager.h"
#include "data/service/user_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/input/input.h"
#include "net/api/character.h"
#include "net/network_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "ui_common/how_to_get/confirmation_fragment_modal.h"
#include "ui_common/how_to_get/modal_how_to_get_card.h"
#include "ui_common/how_to_get/modal_how_to_get_reward.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"
#include "vestaire/sequence/vestaire_sequences.h"
#include "vestaire/ui/dressup_menu_manager.h"
#include "vestaire/ui/vestaire_ui.h"
#include "vestaire/vestaire_system.h"

namespace TAVRO::SceneVestaire {
namespace {

using Common::Loading::LoadingManager;
using Data::DressupSetManager;
using Localize::LocalizeManager;
using Network::CollectionType;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

/// The hand-off of PlayScene and Restore, read once when the screen is built.
struct HandOff {
  // Null when no item was asked for; the id below is 0 when no character was.
  Shared<Network::Response::MasterCollection::List> initSelectItem;
  int initSelectCharaID = 0;
};
HandOff& Hand() { return Global<HandOff>(); }

// True only for stills and moving stills that list a character, so a caller may take the front of
// the list.
bool NamesItsCharacter(const Network::Response::MasterCollection::List& item) {
  return (item.collection_type == ToInt(CollectionType::MovieStill) ||
          item.collection_type == ToInt(CollectionType::Still)) &&
         !item.characters.empty();
}

/// The how-to-get dialogs open over the app, the last one of each kind.
struct OpenHowToGet {
  Ref<::TAVRO::Modal::ModalHowToGetReward> reward;
  Ref<GameObject> card;
  std::weak_ptr<::TAVRO::Modal::HowToGetCardController> controller;
  // Stays 0 when no card dialog with a live controller was found.
  int cardId = 0;
  Ref<SceneContacts::ConfirmationFragmentModal> fragment;
};

OpenHowToGet FindHowToGet() {
  OpenHowToGet open;
  for (const Ref<GameObject>& dialog : ::TAVRO::Modal::ModalManager::ObjectList()) {
    if (!dialog) continue;
    if (const auto reward = dialog->GetComponent<::TAVRO::Modal::ModalHowToGetReward>())
      open.reward = reward;
    // A card dialog counts only while a controller runs it.
    const auto card = dialog->GetComponent<::TAVRO::Modal::ModalHowToGetCard>();
    if (const auto controller = card ? card->Controller.lock() : nullptr) {
      open.card = dialog;
      open.controller = controller;
      open.cardId = controller->CardId;
    }
    if (const auto fragment = dialog->GetComponent<SceneContacts::ConfirmationFragmentModal>())
      open.fragment = fragment;
  }
  return open;
}

Ref<GameObject> DialogOf(const Ref<SceneContacts::ConfirmationFragmentModal>& fragment) {
  return fragment ? fragment->gameObject() : nullptr;
}

// Null entries are skipped, so callers can pass whatever FindHowToGet returned without testing it.
void DestroyDialogs(std::initializer_list<Ref<GameObject>> dialogs) {
  for (const auto& dialog : dialogs) {
    if (dialog) Destroy(dialog);
  }
}

// Here only the id is known and not the card type, so both lists are asked.
bool IsCardOwned(int cardId) {
  return Data::CardDataManager::GetCharaCardByCardID(cardId) ||
         Data::CardDataManager::GetMemoryCardByCardID(cardId);
}

}  // namespace

COMPONENT(SceneVestaire)

void SceneVestaire::PlayScene(Collection collection, int chara_id) {
  Hand().initSelectItem = collection;
  Hand().initSelectCharaID = chara_id;
  // A still's own character overrides the argument: a still whose first character is 5, opened
  // with chara_id 3, hands over 5. This has to be settled before the scene load below, as the new
  // screen reads the hand-off.
  if (collection && NamesItsCharacter(*collection))
    Hand().initSelectCharaID = collection->characters.front()->chara_id;
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneVestaire, -1, nullptr,
                                                SceneHome::App::LoadOption::None, nullptr);
}

void SceneVestaire::ResetInitSelectStatus() { Hand() = {}; }
SceneVestaire::Collection SceneVestaire::InitSelectItem() { return Hand().initSelectItem; }
int SceneVestaire::InitSelectCharaID() { return Hand().initSelectCharaID; }

void SceneVestaire::Awake() {
  AppSceneBase::Awake();
  isEndPrepare = false;
  seqMng = New<Sequence::SequenceManager>();
}

void SceneVestaire::OnDestroy() {
  // The sequences stop before the system that InitializeSequence set up is destroyed.
  if (seqMng) seqMng->Stop();
  VestaireSystem::DestroySingleton();
  Input::SetMultiTouchEnabled(false);
  AppSceneBase::OnDestroy();
}

// While the hand-off still names a character, his set's music; once it has been read and cleared
// (after Prepare and after Resume), the music of the character shown; with none shown, the home
// character's.
std::string SceneVestaire::BgmPath() const {
  // A named character without a set gives an empty path here; it does not fall through to the home
  // character's music.
  if (InitSelectCharaID() != 0) {
    const auto set = DressupSetManager::GetData(InitSelectCharaID());
    return set ? set->BgmCode() : "";
  }
  if (VestaireSystem::IsExistInstance() && VestaireSystem::CharacterType() > 0) {
    const auto set = DressupSetManager::GetData(VestaireSystem::CharacterType());
    if (set) return set->BgmCode();
  }
  return DressupSetManager::GetBgmPathByHomeChara();
}

Shared<SceneHome::RestoreSceneStateBase> SceneVestaire::RestoreState() {
  auto state = MakeShared<RestoreVestaireSceneState>();
  state->initCharaID = VestaireSystem::CharacterType();
  state->initCollection = VestaireSystem::SelectRewardInfo();
  return state;
}

Step SceneVestaire::CallApis() {
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_VESTAIRE_API"));
  // The collection is fetched only when it is marked for update; the target access request goes
  // out each time and is not waited for here.
  if (Data::DressupCollectionManager::IsUpdateCollection())
    co_await New<Network::Api::CharacterGetCollection>()->Send(Network::QueueType::Sync);
  Data::TargetAccessManager::Send(Network::SceneType::Vestaire, 0);
  LoadingManager::AddProgressCount();
}

Step SceneVestaire::Prepare() {
  const Ref<SceneVestaire> self = this;
  // Input stays off through the whole build and is turned on again in Intro.
  EventSystemInstance::SetEnabled(false);
  co_await CallApis();
  // The scene may have gone while the requests ran, and seqMng would go with it.
  if (!self) co_return;
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_VESTAIRE_UI"));
  seqMng->Start(this);
  // InitializeSequence ends this wait through IsEndPrepare. The test of self ends it too when the
  // scene is destroyed, where the flag would never be set.
  co_await While([self] { return self && !self->isEndPrepare; });
  LoadingManager::AddProgressCount();
}

Step SceneVestaire::Intro() {
  const Ref<SceneVestaire> self = this;
  co_await AppSceneBase::Intro();
  EventSystemInstance::SetEnabled(true);
  if (!TutorialManager::IsTutorial(TutorialType::Vestaire, TutorialStep::Start)) co_return;
  // Notice toasts are held back while the tutorial dialog is open. The step moves on only after
  // the dialog has finished, so an intro cut short before that does not count as seen.
  NoticeWidManager::SetEnableNoticeToast(false);
  co_await TutorialManager::OpenModal(TutorialType::Vestaire, TutorialStep::Start, nullptr, false,
                                      false);
  TutorialManager::SetTutorialStep(TutorialType::Vestaire, TutorialStep::EndIntroTutorial, true);
  NoticeWidManager::SetEnableNoticeToast(true);
}

Step SceneVestaire::Interrput() {
  co_await AppSceneBase::Interrput();
  // Once the hand-off is cleared, BgmPath goes by the character shown rather than the one the app
  // was opened on.
  ResetInitSelectStatus();
  UI::VestaireUI::Active(false);
}

Step SceneVestaire::Resume() {
  UI::VestaireUI::Active(true);
  UI::VestaireUI::UpdateHeaderView();
  UI::DressupMenu::DressupMenuManager::UpdateLineupItems(nullptr);
  co_await RefreshHowToGet();
}

// The dialogs left open when the player went to get an item: those he has got it through go, the
// others show the routes the server names now.
Step SceneVestaire::RefreshHowToGet() {
  const OpenHowToGet open = FindHowToGet();
  // Having the item settles everything: the card and fragment dialogs go along with the reward
  // dialog, and no server answer is needed.
  if (open.reward &&
      Data::DressupCollectionManager::IsHaveCollection(open.reward->CollectionId())) {
    DestroyDialogs({open.reward->gameObject(), open.card, DialogOf(open.fragment)});
    co_return;
  }
  // With neither a card nor a fragment dialog open, the wait below is skipped.
  if (!open.card && !open.fragment) co_return;
  // The card is owned but the item is not yet: the card's dialogs go, and the reward dialog stays
  // with refreshed routes. The test for 0 keeps a missing card dialog from being looked up as a
  // card.
  if (open.cardId != 0 && IsCardOwned(open.cardId)) {
    DestroyDialogs({open.card, DialogOf(open.fragment)});
    co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::Vestaire);
    if (open.reward)
      open.reward->UpdateView(Data::TargetAccessManager::Get(Network::SceneType::Vestaire));
    co_return;
  }
  // The wait has to come before Get, so that the view is built from the finished answer.
  co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::Vestaire);
  const auto access = Data::TargetAccessManager::Get(Network::SceneType::Vestaire);
  // Only a weak pointer was kept, so a controller that ended during the wait is passed over.
  if (const auto controller = open.controller.lock()) controller->UpdateView(access);
  if (open.fragment) open.fragment->UpdateView(access);
}

Step SceneVestaire::Restore(Shared<SceneHome::RestoreSceneStateBase> option) {
  if (const auto state = option.As<RestoreVestaireSceneState>()) {
    // The hand-off is written before Prepare, because the screen reads it only once while it is
    // built.
    Hand() = {state->initCollection, state->initCharaID};
  } else {
    const auto user = Data::UserManager::GetCurrentUser();
    // Without a saved state the screen opens on the user's set character and no item; with no user
    // either, 0 names nobody.
    Hand() = {nullptr, user ? user->set_character_id : 0};
  }
  co_await Prepare();
}

Step SceneVestaire::Release() {
  if (const auto frame = SceneHome::UI::PhoneUIManager::Instance()) frame->SetIsActiveUI(true);
  co_await AppSceneBase::Release();
}

}  // namespace TAVRO::SceneVestaire
