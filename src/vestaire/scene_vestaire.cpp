#include "vestaire/scene_vestaire.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/service/target_access_manager.h"
#include "data/service/user_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/input/input.h"
#include "net/api/character.h"
#include "net/network_manager.h"
#include "phone_frame/phone_ui_manager.h"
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
  Shared<Network::Response::MasterCollection::List> item;
  int charaId = 0;
};
HandOff& Hand() { return Global<HandOff>(); }

bool NamesItsCharacter(const Network::Response::MasterCollection::List& item) {
  return (item.collection_type == ToInt(CollectionType::MovieStill) ||
          item.collection_type == ToInt(CollectionType::Still)) &&
         !item.characters.empty();
}

}  // namespace

COMPONENT(SceneVestaire)

void SceneVestaire::PlayScene(Collection collection, int chara_id) {
  Hand().item = collection;
  Hand().charaId = chara_id;
  if (collection && NamesItsCharacter(*collection))
    Hand().charaId = collection->characters.front()->chara_id;
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneVestaire, -1, nullptr,
                                                SceneHome::App::LoadOption::None, nullptr);
}

void SceneVestaire::ResetInitSelectStatus() { Hand() = {}; }
SceneVestaire::Collection SceneVestaire::InitSelectItem() { return Hand().item; }
int SceneVestaire::InitSelectCharaID() { return Hand().charaId; }

void SceneVestaire::Awake() {
  AppSceneBase::Awake();
  isEndPrepare = false;
}

void SceneVestaire::OnDestroy() {
  if (seqMng) seqMng->Stop();
  VestaireSystem::DestroySingleton();
  Input::SetMultiTouchEnabled(false);
  AppSceneBase::OnDestroy();
}

// Asked after Prepare and after Resume, when the hand-off has been read and cleared: the home
// character's music then, which gives way to the music of the character shown, if his differs.
// The shown character's own set is named while the hand-off still holds him.
std::string SceneVestaire::BgmPath() const {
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
  if (Data::DressupCollectionManager::IsUpdateCollection())
    co_await New<Network::Api::CharacterGetCollection>()->Send(Network::QueueType::Sync);
  Data::TargetAccessManager::Send(Network::SceneType::Vestaire, 0);
  LoadingManager::AddProgressCount();
}

Step SceneVestaire::Prepare() {
  const Ref<SceneVestaire> self = this;
  EventSystemInstance::SetEnabled(false);
  co_await CallApis();
  if (!self) co_return;
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_VESTAIRE_UI"));
  isEndPrepare = false;
  if (!seqMng) {
    auto manager = New<Sequence::SequenceManager>();
    seqMng = manager;
  }
  seqMng->Start(this);
  co_await While([self] { return self && !self->isEndPrepare; });
  LoadingManager::AddProgressCount();
}

Step SceneVestaire::Intro() {
  const Ref<SceneVestaire> self = this;
  co_await AppSceneBase::Intro();
  EventSystemInstance::SetEnabled(true);
  if (!TutorialManager::IsTutorial(TutorialType::Vestaire, TutorialStep::Start)) co_return;
  NoticeWidManager::SetEnableNoticeToast(false);
  co_await TutorialManager::OpenModal(TutorialType::Vestaire, TutorialStep::Start, nullptr, false,
                                      false);
  TutorialManager::SetTutorialStep(TutorialType::Vestaire, TutorialStep::EndIntroTutorial, true);
  NoticeWidManager::SetEnableNoticeToast(true);
}

Step SceneVestaire::Interrput() {
  co_await AppSceneBase::Interrput();
  ResetInitSelectStatus();
  UI::VestaireUI::Active(false);
}

Step SceneVestaire::Resume() {
  UI::VestaireUI::Active(true);
  UI::VestaireUI::UpdateHeaderView();
  UI::DressupMenu::DressupMenuManager::UpdateLineupItems(nullptr);
  CloseAnsweredHowToGet();
  co_return;
}

void SceneVestaire::CloseAnsweredHowToGet() {
  Ref<::TAVRO::Modal::ModalHowToGetReward> howToGet;
  for (const Ref<GameObject>& dialog : ::TAVRO::Modal::ModalManager::ObjectList()) {
    if (!dialog) continue;
    if (const auto found = dialog->GetComponent<::TAVRO::Modal::ModalHowToGetReward>())
      howToGet = found;
  }
  if (howToGet && Data::DressupCollectionManager::IsHaveCollection(howToGet->CollectionId()))
    Destroy(howToGet->gameObject());
}

Step SceneVestaire::Restore(Shared<SceneHome::RestoreSceneStateBase> option) {
  if (const auto state = option.As<RestoreVestaireSceneState>()) {
    Hand() = {state->initCollection, state->initCharaID};
  } else {
    const auto user = Data::UserManager::GetCurrentUser();
    Hand() = {nullptr, user ? user->set_character_id : 0};
  }
  co_await Prepare();
}

Step SceneVestaire::Release() {
  if (const auto frame = SceneHome::UI::PhoneUIManager::Instance()) frame->SetIsActiveUI(true);
  co_await AppSceneBase::Release();
}

}  // namespace TAVRO::SceneVestaire
