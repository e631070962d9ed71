/*
 * Runs the phone app's scene: it fetches the phone record, prepares the tabs and starts the
 * sequence manager that leads through the app's steps. `Prepare` and `Restore` both go through
 * `Init`, the first with sequence 0, the second with the saved sequence and tab if there are any.
 * `Interrput` hides the app and `Resume` brings it back, refreshing an open call list on the way.
 * Two static flags, set before the scene opens, choose a friend tab to start on.
 */
#include "chat_phone/phone/scene_phone.h"

#include "chat_phone/entry.h"
#include "chat_phone/friends/friend_list_setting.h"
#include "chat_phone/friends/friend_utility.h"
#include "chat_phone/phone/sequence/phone_sequences.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/service/target_access_manager.h"
#include "home/entry.h"
#include "net/api/character.h"
#include "net/network_manager.h"
#include "ui_common/how_to_get/modal_how_to_get_reward.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::ScenePhone {
namespace {

using Common::Loading::LoadingManager;

constexpr int kFriendListTab = 2;
constexpr int kFriendSearchTab = 3;

}  // namespace

COMPONENT(::TAVRO::ScenePhone::ScenePhone)

void OpenPhoneApp() { SceneHome::App::AppSceneManager::LoadAppScene(SceneId::ScenePhone); }

// Only leaves a flag behind; `Init` reads it once the scene is loading, so this has to run before
// then.
void StartOnFriends(bool search) {
  (search ? ScenePhone::PlayStartFriendSearch : ScenePhone::PlayStartFriendList) = true;
}

Step ScenePhone::CharacterGetPhone() {
  using Network::NetworkManager;
  // A stored record is enough unless it has been marked as out of date.
  if (Data::PhoneDataManager::Phone() && !Data::PhoneDataManager::IsNeedApi()) co_return;
  // The home's badge refresh may have asked already: its reply stores the record as well.
  if (NetworkManager::ExistQueue<Network::Api::CharacterGetPhone>()) {
    // Waits for the request already queued instead of sending a second one. Success is not checked
    // here, so code that reads the record afterwards must still cope with its absence.
    co_await While([] { return NetworkManager::ExistQueue<Network::Api::CharacterGetPhone>(); });
    co_return;
  }
  // The reply's phone record stores itself in the phone store.
  co_await New<Network::Api::CharacterGetPhone>()->Send(false);
}

bool ScenePhone::IsHaveCollection(int collectionId) {
  const auto phone = Data::PhoneDataManager::Phone();
  if (!phone) return false;
  // The calls are grouped in lists, so the search runs through them until the id turns up. That
  // row's `is_get` decides; an unknown id counts as not owned.
  for (const auto& list : phone->list) {
    if (const auto row = list->phone.Find([&](auto& call) { return call->id == collectionId; })) {
      return row->is_get != 0;
    }
  }
  return false;
}

void ScenePhone::Awake() {
  AppSceneBase::Awake();
  phoneVC->gameObject()->SetActive(false);
  tabVC->OnSelect = {this, [this](int index) {
                       // Kept in the scene's state so that `Restore` can select the same tab
                       // again.
                       state->lastSelectedTabIndex = index;
                       topVC->ShowPanel(index);
                     }};
  Phone::FriendList::FriendListSetting::OnUpdateHeaderFriendNum() = {
      header, &Phone::HeaderViewController::SetFriendList};
  Friend::Utility::TransModalParent() = goPhoneRoot->transform();
  // Tab indices count from 0 and the text keys from 1: tab 2, the friend list, takes
  // `PHONE_TAB_3`.
  for (int index = 0; index < tabVC->TabCount(); ++index) {
    tabVC->SetTabText(index,
                      Localize::LocalizeManager::Get(fmt::format("PHONE_TAB_{}", index + 1)));
  }
  for (const auto& toggle : tabVC->Toggles()) SetActive(toggle, true);
}

std::string ScenePhone::BgmPath() const { return Data::DressupSetManager::GetBgmPathByHomeChara(); }

Step ScenePhone::Prepare() { co_await Init(0, nullptr); }

Step ScenePhone::Restore(Shared<SceneHome::RestoreSceneStateBase> option) {
  co_await AppSceneBase::Restore(option);
  const auto restored = option.As<SceneState>();
  // A state of another type, or none, starts the app afresh at sequence 0.
  if (!restored) {
    co_await Init(0, nullptr);
    co_return;
  }
  co_await Init(restored->seq, restored->sequenceOption);
  // Selected after `Init`, so the remembered tab has the last word.
  tabVC->SetSelect(restored->lastSelectedTabIndex);
}

Step ScenePhone::Init(int seq, Shared<Util::Sequence::SequenceOptionBase> option) {
  // Keeps the scene referenced across the waits below.
  const Ref<ScenePhone> self = this;
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_PHONE_API"));
  co_await CharacterGetPhone();
  Data::TargetAccessManager::Send(Network::SceneType::Phone, 0);
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_PHONE_UI"));
  co_await topVC->Prepare();
  Home::SetLauncherEnable(true);
  auto manager = New<Sequence::SequenceManager>();
  sequenceManager = manager;
  manager->Start(this, seq, option);
  if (PlayStartFriendList || PlayStartFriendSearch) {
    // If both flags are set, the friend list wins. Both are cleared afterwards, or the next
    // opening would land on a friend tab again.
    tabVC->SetSelect(PlayStartFriendList ? kFriendListTab : kFriendSearchTab);
    PlayStartFriendList = PlayStartFriendSearch = false;
  }
  LoadingManager::AddProgressCount();
}

Step ScenePhone::Intro() {
  co_await AppSceneBase::Intro();
  IsIntroFinished = true;
}

Step ScenePhone::Interrput() {
  co_await AppSceneBase::Interrput();
  header->gameObject()->SetActive(false);
  goPhoneRoot->SetActive(false);
}

Step ScenePhone::Resume() {
  const Ref<ScenePhone> self = this;
  // `activeSelf` tells the list's own switch, whatever the state of its parents. The refresh comes
  // before the root is shown again, so the player returns to a current list.
  if (callListVC->gameObject()->activeSelf()) {
    if (Data::PhoneDataManager::IsNeedApi()) {
      co_await New<Network::Api::CharacterGetPhone>()->Send(false);
    }
    callListVC->Init();
    // A how-to-get dialog of a call the player now has has done its work.
    for (const Ref<Modal::ModalHowToGetReward>& dialog :
         goPhoneRoot->GetComponentsInChildren<Modal::ModalHowToGetReward>(true)) {
      // The search includes inactive objects, since `Interrput` has switched the root off and the
      // dialogs under it would otherwise be passed over.
      if (IsHaveCollection(dialog->CollectionId())) Destroy(dialog->gameObject());
    }
  }
  co_await AppSceneBase::Resume();
  header->gameObject()->SetActive(true);
  goPhoneRoot->SetActive(true);
  if (IsPlayingAdv) Home::SetLauncherEnable(false);
}

void ScenePhone::OnDestroy() {
  AppSceneBase::OnDestroy();
  // The scene can be destroyed before `Init` gets as far as making the manager.
  if (sequenceManager) sequenceManager->Stop();
}

Step ScenePhone::Release() {
  // The scenario player keeps no step host past a call: each play makes its own and destroys it
  // as it ends, so the app has none to destroy here.
  Home::SetLauncherEnable(false);
  // Notice toasts are on again when the app is left, whatever its screens had set.
  NoticeWidManager::SetEnableNoticeToast(true);
  co_await AppSceneBase::Release();
}

}  // namespace TAVRO::ScenePhone
