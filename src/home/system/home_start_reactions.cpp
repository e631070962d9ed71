// The home's start reactions: the story calls released while the player was away are taken from
// the server before the character greets the player.
#include <algorithm>

#include "content/sound/sound_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/util/probability_calc.h"
#include "data/communication/phone_data_manager.h"
#include "data/service/user_manager.h"
#include "home/chara/character_manager.h"
#include "home/icons/app_menu_manager.h"
#include "home/scene/scene_home.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "home/ui/phone_waves_ui.h"
#include "net/api/character.h"
#include "net/response_cache.h"
#include "phone_frame/phone_ui_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneHome {
namespace {

using Common::Loading::LoadingManager;
using Network::QueueType;
using UI::AppMenuManager;
using UI::HomeUI;
namespace Api = Network::Api;

struct PhoneFlags {
  bool isPlayPhoneNow = false;
  bool isPlayPhoneLoopNow = false;
};

PhoneFlags& Flags() { return Global<PhoneFlags>(); }

std::vector<int> IdsOf(const Data::Rows<Data::CallCollectionData>& calls) {
  std::vector<int> ids;
  for (const auto& call : calls) ids.push_back(call->CollectionID());
  return ids;
}

Step GetPhone() { co_await New<Api::CharacterGetPhone>()->Send(QueueType::Sync); }

}  // namespace

bool HomeSystem::IsPlayPhoneNow() { return Flags().isPlayPhoneNow; }
bool& HomeSystem::IsPlayPhoneLoopNow() { return Flags().isPlayPhoneLoopNow; }

bool HomeSystem::IsStartReactionProcExecute() {
  const auto system = Instance();
  return system && system->startReactionProc.IsRunning();
}

bool HomeSystem::IsNeedGetPhone(const std::vector<int>& collections) {
  const auto phone = Data::PhoneDataManager::Phone();
  if (!phone || phone->history_list.IsNull()) return true;
  return std::ranges::any_of(collections, [&](int id) {
    return !phone->history_list.Find([&](const auto& entry) { return entry && entry->id == id; });
  });
}

void HomeSystem::PrepareNotCharaSituation() {
  option.Reset();
  bool ownCall = false;
  if (!SceneHome::IsHomeTutorial(true)) {
    const auto user = Data::UserManager::GetCurrentUser();
    for (const auto& call :
         Data::CallCollectionManager::GetReleasedCallCollections(true, false, true)) {
      if (!call->PhoneData()) continue;
      option.eventDatas.push_back(call);
      ownCall = ownCall || (user && call->PhoneData()->character_id == user->set_character_id);
    }
  }
  // He is away to make his own call; on a later entry he may simply be out. A still cannot
  // leave the picture, except for the player's birthday.
  const bool out =
      !IsBootHomeFirst() && OrbisUtil::ProbabilityCalc::DetectFromPercent(notCharaSituationPercent);
  const bool canLeave = !CharacterManager::IsMovieStill() && !CharacterManager::IsStill();
  const bool away = ((ownCall || out) && canLeave) || SceneHome::IsPlayUserBirthDayEvent();
  if (away) {
    CharacterManager::ActiveCharacter(false);
    homeUI->SetAvtiveUI(HomeUI::UINumber::MESSAGEBOX, false);
    homeUI->OpenCharaNoneUI();
  }
  option.IsNotCharaSituation = away;
}

void HomeSystem::_UpdatePhoneWaves() {
  if (phoneWaves) phoneWaves->UpdateState(option.IsNotCharaSituation);
}

Step HomeSystem::HomeStartSetup() {
  if (const auto system = Instance()) system->_HomeStartSetup();
  co_return;
}

void HomeSystem::_HomeStartSetup() {
  if (const auto frame = TAVRO::SceneHome::UI::PhoneUIManager::Instance())
    frame->SetCurrentCanvasType(
        TAVRO::SceneHome::UI::PhoneUIManager::CanvasType::HideNoticeAndModal);
  _PlayStartReactions();
}

void HomeSystem::_PlayStartReactions() {
  // The main chain runs again after a rebuild of the icons: two start reactions would take the
  // same released calls from the server twice and greet the player twice.
  startReactionProc.Stop();
  startReactionProc = StartCoroutine(StartReactionProc());
}

void HomeSystem::StopStartReactionProc() {
  if (const auto system = Instance()) std::exchange(system->startReactionProc, {}).Stop();
}

Step HomeSystem::StartReactionProc() {
  CharacterManager::EnableButton(false);
  AppMenuManager::IsEnableAppButton(false);
  EventSystemInstance::SetEnabled(false);
  const bool away = option.IsNotCharaSituation;
  if (option.eventDatas.empty() && !away) {
    AllowNoticeToasts();
    CharacterManager::PlayStartAnimation(false);
  } else {
    StopLeavePlayReactionProc();
    co_await TakeReleasedCalls(option.eventDatas);
    EventSystemInstance::SetEnabled(true);
    AllowNoticeToasts();
    if (away) co_await ComeBack();
    if (!IsPlayPhoneNow()) CharacterManager::PlayStartAnimation(away);
    option.Reset();
  }
  SetIsOpenFromTitle(false);
  EventSystemInstance::SetEnabled(true);
  if (!ViewEventTopView()) {
    StartLeavePlayReactionProc();
    CharacterManager::EnableButton(true);
  }
  AppMenuManager::IsEnableAppButton(true);
  // On the home the back key asks whether to quit.
  const Action<> quit = &OrbisUtil::Scene::SceneManager::quitAppli;
  if (std::ranges::find(BackButtonManager::backActions(), quit) ==
      BackButtonManager::backActions().end()) {
    BackButtonManager::SetBackAction(quit);
  }
  startReactionProc = {};
}

void HomeSystem::AllowNoticeToasts() {
  if (!ViewEventList()) NoticeWidManager::SetEnableNoticeToast(true);
}

Step HomeSystem::ComeBack() {
  AppMenuManager::IsEnableAppButton(true);
  // He comes back once the call loop has no call in hand.
  co_await While([] { return IsPlayPhoneLoopNow(); });
  co_await Seconds(notCharaSituationWaitTime);
  homeUI->CloseCharaNoneUI();
  co_await CharacterManager::PlayAppearCharacterProc(notCharaSituationFadeTime);
  // The signal widget and the touch-visit icon were set for him being out: left so, they would
  // say he is still away, and hide a waiting visit, until the next refresh.
  option.IsNotCharaSituation = false;
  _UpdatePhoneWaves();
  UpdateSuggestionIcon();
}

Step HomeSystem::TakeReleasedCalls(Data::Rows<Data::CallCollectionData> events) {
  if (events.empty()) co_return;
  if (IsOpenFromTitle()) {
    // From the title the calls are only taken, all at once, and a notice says they came.
    LoadingManager::SetSimpleLoading(true, false, true, false);
    auto select = New<Api::CharacterSelectCollection>();
    auto& rows = select->post_data.collection;
    for (const int id : IdsOf(events)) rows->push_back({id});
    co_await select->Send(QueueType::Sync);
    for (const auto& call : events) Data::CallCollectionManager::Unlock(call->CollectionID());
    if (IsNeedGetPhone(IdsOf(events))) {
      co_await GetPhone();
      UpdateAppIconBadge(Network::HomeIcon::Phone);
    }
    LoadingManager::SetSimpleLoading(false, false, true, false);
    NoticeWidManager::AddNotice(Network::ToastType::Phone, 0, 0);
    co_return;
  }
  for (const auto& call : events) {
    LoadingManager::SetSimpleLoading(true, false, true, false);
    auto select = New<Api::CharacterSelectCollection>();
    select->post_data.collection_id = call->CollectionID();
    co_await select->Send(QueueType::Sync);
    if (IsNeedGetPhone(IdsOf(events))) co_await GetPhone();
    LoadingManager::SetSimpleLoading(false, false, true, false);
    // The player answers a call with a tap, whatever held input back.
    const bool input = EventSystemInstance::Enabled();
    EventSystemInstance::SetEnabled(true);
    co_await ExecuteHomeStartEvent(call);
    EventSystemInstance::SetEnabled(input);
  }
}

Step HomeSystem::ExecuteHomeStartEvent(Shared<Data::CallCollectionData> data) {
  Data::CallCollectionManager::Unlock(data->CollectionID());
  // A chat, or a call the master data lacks, is only unlocked.
  if (!data->PhoneData()) co_return;
  Flags().isPlayPhoneNow = true;
  StopLeavePlayReactionProc();
  Sound::Manager::StopVoice();
  co_await HomeUI::PhoneCall(data->PhoneData());
  Flags().isPlayPhoneNow = false;
  StartLeavePlayReactionProc();
}

}  // namespace TAVRO::SceneHome
