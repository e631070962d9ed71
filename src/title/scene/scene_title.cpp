/*
 * Takes the player from the first screen to the prologue or the home in one coroutine: show the
 * title, fetch the addresses, log in, wait for the tap, leave. Maintenance and a needed update
 * travel as two flags, which cut the login chain short and keep the loading from starting before
 * the tap. The loading is a separate coroutine, started either before the tap or in LeaveTitle,
 * and its handle is shared with the prologue. Troubles that leave no usable identity end in
 * dialogs that never return to the chain.
 */
#include "title/scene/scene_title.h"

#include <chrono>

#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/fade/fade.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/quests/scene_option.h"
#include "data/save/save_data.h"
#include "data/service/device_login.h"
#include "data/service/user_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "debug/debug_log_view.h"
#include "engine/audio/audio_clip.h"
#include "engine/host/application.h"
#include "home/entry.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "platform/identity/kov_plugin.h"
#include "platform/notifications/push_notification_manager.h"
#include "platform/purchasing/purchase_manager.h"
#include "title/dialogs/modal_att.h"
#include "title/dialogs/modal_language.h"
#include "title/scene/title_game_start.h"
#include "title/scene/title_routes.h"
#include "title/view/opening_movie_manager.h"
#include "title/view/title_view_controller.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::AppStatus;
using Network::ConfigTypeId;
using Network::TutorialType;
using OrbisUtil::Pf::KovPlugin;
using OrbisUtil::Scene::SceneManager;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
namespace Api = Network::Api;
namespace Ad = Util::Ad::Event;

namespace DeviceLogin = Data::DeviceLogin;

constexpr float kFadeInSeconds = 0.5f;

Ref<SceneTitle>& LiveTitle() { return Global<Ref<SceneTitle>>(); }

/// A dialog whose button ends the game: nothing can go on without a usable identity.
// The loading overlay would cover these dialogs, and nothing goes on behind them.
Step OpenFatalDialog(std::string textKey, std::string buttonKey) {
  LoadingManager::SetSimpleLoading(false);
  Modal::ModalManager::Open1Button(Modal::Size::S, "", LocalizeManager::Get(textKey),
                                   LocalizeManager::Get(buttonKey),
                                   {kNoOwner, [] { Application::Quit(); }});
  // Never completes, so callers such as ConnectPf need no return after awaiting this.
  co_await Forever();
}

}  // namespace

COMPONENT(SceneTitle)

Ref<SceneTitle> SceneTitle::Current() { return LiveTitle(); }

void SceneTitle::Awake() {
  SceneBase::Awake();
  LiveTitle() = this;
  auto& save = Data::SaveData::Instance();
  // Written to disk only when a default was really filled in. This comes before ApplyTextLanguage,
  // which needs the language to be settled.
  if (save.userData.SetDefaultLanguageIfNeed()) save.Save();
  // The letters take the saved language's forms from the first screen, not only once it is chosen.
  ApplyTextLanguage();
  // The flag is held outside the scene, so one left set by an earlier name entry would otherwise
  // still apply after a restart.
  SetIsSetNameNow(false);
}

void SceneTitle::OnEnable() {
  BackButtonManager::SetBackAction(&OrbisUtil::Scene::SceneManager::quitAppli);
}

void SceneTitle::OnDestroy() {
  // Takes back the action OnEnable set, so the title's entry does not stay on the back key in the
  // next scene.
  BackButtonManager::DelBackAction(&OrbisUtil::Scene::SceneManager::quitAppli);
  SceneBase::OnDestroy();
}

Step SceneTitle::Run() {
  co_await ShowTitle();
  // Kept outside ProcsForLogin, so a login repeated by the tap does not fetch the addresses again.
  co_await ProcsForBeforeLogin();
  co_await ProcsForLogin();
  co_await WaitForTap();
  co_await LeaveTitle();
}

Step SceneTitle::ShowTitle() {
  Sound::Manager::StopBGM(0, true);
  const auto& userData = Data::SaveData::Instance().userData;
  userData.ApplySoundSetting();
  userData.ApplyPerformance();
  SceneHome::UI::NoticeWid::NoticeWidManager::ResetText();
  if (Home::IsLauncherExist()) Home::SetLauncherEnable(false);
  const Ref<AudioClip> bgm = Resources::Load<AudioClip>("BGM/bgm001");
  ::UI::Fade::In(kFadeInSeconds);
  if (titleVC) titleVC->Init(bgm, this);
  LoadingManager::SetSimpleLoading(true, false, true, true);
  LoadingManager::SetProgressMax(kLoginUnits);
  LoadingManager::SetProgressCurrent(0);
  // Nothing above is awaited, so this statement is what makes the function a coroutine, as its
  // return type needs.
  co_return;
}

bool SceneTitle::MayLoadBeforeTap() const {
  const auto login = Network::ResponseCache::Get<Api::UserLogin>();
  if (!login) return false;
  // Only a flag the server really sent as 0 holds the loading back; a config that was not sent is
  // not read as a refusal.
  if (login->user_config->IsSent() && login->user_config->Get(ConfigTypeId::TermAgreeFlag) == 0)
    return false;
  return !isLastMaintance && !isLastAppUpdate;
}

Step SceneTitle::WaitForTap() {
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  // The handle stays set after a loading has ended. Left over from an earlier visit, it would make
  // LeaveTitle take that loading for this one and start none.
  coProcessForGameStart() = {};
  isFinishedProcessForGameStart = true;
  if (MayLoadBeforeTap()) StartProcessForGameStart();
  bGameStart = false;
  if (titleVC) {
    titleVC->IsEnableButtons = true;
    titleVC->OnStart = {this, [this] { bGameStart = true; }};
    // The exchange clears the wish as it reads it, so the code entry is opened once and not again
    // on a later pass.
    if (std::exchange(bOffersTransferCode, false)) titleVC->OfferTransferCode();
  }
  co_await Until([this] { return bGameStart; });
}

void SceneTitle::StartProcessForGameStart() {
  isFinishedProcessForGameStart = false;
  coProcessForGameStart() =
      SceneManager::StartCoroutineByInstance(TitleGameStart::ProcsForGameStart());
}

Step SceneTitle::LeaveTitle() {
  EventSystemInstance::SetEnabled(false);
  // The handle is still empty when MayLoadBeforeTap refused, for example because the terms were
  // not yet agreed; the loading then begins only now.
  if (!coProcessForGameStart()) StartProcessForGameStart();
  SceneQuest::Option().adViewStartTime = App::GameTimer::Now();
  if (TitleRoutes::DownloadsOpeningMovie()) {
    SceneManager::StartCoroutineByInstance(OpeningMovieManager::Download());
  }
  const bool toPrologue = TitleRoutes::GoesToPrologue();
  // At the very start the loading is not waited for: the movie and the name entry run meanwhile,
  // and the prologue awaits the same handle in TakeOverLoading. A player further on in the
  // prologue waits for it here, like one bound for the home.
  if (toPrologue && TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Start)) {
    DebugLogView::Enable(false);
    SceneManager::LoadAsync(SceneId::ScenePrologue);
    co_return;
  }
  // WaitForTap set the bar to 0, so its progress is what the loading has counted since: after 3
  // units, 5 of the 8 remain. It must be read before the next line clears it.
  LoadingManager::SetProgressMax(kGameStartUnits - LoadingManager::CurrentProgress());
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  co_await LoadingManager::SetScreenCaptureLoading(true);
  // A loading that ended before the tap still has its handle, and the wait is then over at once.
  co_await coProcessForGameStart();
  co_await ReloadIfChangeLanguage();
  DebugLogView::Enable(false);
  if (toPrologue) {
    SceneManager::LoadAsync(SceneId::ScenePrologue);
  } else {
    TitleRoutes::PlayHomeScene();
  }
}

Step SceneTitle::ReloadIfChangeLanguage() {
  // The loading may have begun before the tap, so a language changed on the title needs the meta
  // data loaded once more. LeaveTitle calls this only after the loading has ended.
  if (titleVC && titleVC->IsChangeLangage) co_await Data::MetaDataManager::Load(false, "");
}

Step SceneTitle::ProcsForBeforeLogin() { co_await GetUrl(); }

Step SceneTitle::GetUrl() {
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_GETURL"));
  co_await New<Api::SystemGetUrl>()->Send(false);
  LoadingManager::AddProgressCount();
}

Step SceneTitle::ProcsForLogin() {
  // The tap can run this chain again. A flag left from the last try would end the new one right
  // after its first step, even if the server is back.
  isLastMaintance = false;
  isLastAppUpdate = false;
  struct Entry {
    std::string_view name;
    std::string_view key;
    Step (SceneTitle::*step)();
  };
  // The order matters: ConnectPf stores the identity before Login runs. A null step stands for the
  // advertising manager's wait, which is not a method of this class.
  static constexpr Entry kChain[] = {
      {"ConnectPf", "LOADING_TEXT_CONNECTPF", &SceneTitle::ConnectPf},
      {"WaitInitAndLaunch", "LOADING_TEXT_ADWAIT", nullptr},
      {"Login", "LOADING_TEXT_LOGIN", &SceneTitle::Login},
      {"InitNotification", "LOADING_TEXT_NOTIFICATION", &SceneTitle::InitNotification},
  };
  for (const Entry& entry : kChain) {
    LoadingManager::SetProgressText(LocalizeManager::Get(entry.key));
    // A steady clock is not moved by changes to the device's time. The measured span includes any
    // dialog the step holds open.
    const auto begun = std::chrono::steady_clock::now();
    co_await (entry.step ? (this->*entry.step)() : Ad::Manager::WaitInitAndLaunch());
    LoadingManager::AddProgressCount();
    const auto elapsed = std::chrono::steady_clock::now() - begun;
    Network::NetworkManager::AddNetworkLog(
        entry.name, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    // Tested after the count and the log, so the step that met maintenance or an update is still
    // recorded. When ConnectPf meets one, Login is not sent.
    if (isLastMaintance || isLastAppUpdate) co_return;
  }
}

Step SceneTitle::ConnectPf() {
  const std::string androidId = KovPlugin::GetAndroidIdHash();
  if (androidId.empty())
    co_await OpenFatalDialog("TITLE_ANDROIDERROR0_TEXT", "TITLE_ANDROIDERROR0_BUTTON");
  co_await CheckStoredIdentity();
  const auto request = DeviceLogin::NewConnectPf(androidId);
  co_await request->Send(false);
  // The server no longer knows the stored sign-in: the login would make a new account in the
  // player's place, so the player chooses between a new game and their transfer code first.
  if (request->response_data->api_status.Is(AppStatus::UserRecreate)) {
    co_await ChooseAfterLostAccount("TITLE_ACCOUNT_UNKNOWN_TEXT");
    // Starts over with the old identity set aside, then returns, because the answer held by this
    // outer call belongs to that old identity and must not reach the code below.
    co_await ConnectPf();
    co_return;
  }
  const auto& pfUser = request->response_data->pf_user;
  // A failed request or an answer without a user stores nothing, so the identity already on the
  // device stays as it is.
  if (request->Status == Network::Status::Success && pfUser->IsSent()) {
    // Both refusals come before StoreIdentity and never return, so the codes of a refused user are
    // not kept.
    if (pfUser->status == DeviceLogin::kPfUserBanned)
      co_await OpenFatalDialog("TITLE_ANDROIDERROR2_TEXT", "TITLE_ANDROIDERROR2_BUTTON");
    if (pfUser->status == DeviceLogin::kPfUserBlocked)
      co_await OpenFatalDialog("TITLE_ANDROIDERROR1_TEXT", "TITLE_ANDROIDERROR1_BUTTON");
    co_await StoreIdentity(pfUser->auth_code, pfUser->term_id);
  }
  ReadStatus(request->response_data->api_status.api_status);
}

Step SceneTitle::StoreIdentity(std::string authCode, std::string termId) {
  // Zero means stored. ExplainStoreFailure never returns, so the term id is written only after the
  // auth code has been kept.
  if (DeviceLogin::StoreAuthCode(authCode) != 0) {
    co_await ExplainStoreFailure("TITLE_AUTHCODE_SAVE_FAILED_TEXT",
                                 "TITLE_AUTHCODE_SAVE_FAILED_BUTTON");
  }
  if (DeviceLogin::StoreTermId(termId) != 0) {
    co_await ExplainStoreFailure("TITLE_TERMID_SAVE_FAILED_TEXT",
                                 "TITLE_TERMID_SAVE_FAILED_BUTTON");
  }
}

// Only sets flags and never clears them; any other status leaves both as ProcsForLogin reset them.
void SceneTitle::ReadStatus(int apiStatus) {
  if (apiStatus == ToInt(AppStatus::Maintenance)) {
    isLastMaintance = true;
  } else if (apiStatus == ToInt(AppStatus::AppUpdate)) {
    isLastAppUpdate = true;
  }
}

Step SceneTitle::Login() {
  const auto request = DeviceLogin::NewLogin();
  co_await request->Send(false);
  ReadStatus(request->response_data->api_status.api_status);
  const auto& login = request->response_data->login;
  if (login && login->is_created != 0) Ad::Manager::NewUser();
  // After a failed login there is no session: the server would refuse the step as an expired
  // session, and that refusal restarts the game over the title. The tap logs in again.
  if (!isLastMaintance && !isLastAppUpdate && request->Status == Network::Status::Success) {
    TutorialManager::SetTutorialStep(TutorialType::Startup, TutorialStep::StartUp_Title, true);
  }
  if (TutorialManager::IsTutorial(TutorialType::Home, TutorialStep::EndIntroTutorial)) {
    co_await ModalAtt::RequestTrackingAuthorization(modalAttPrefab);
  }
}

Step SceneTitle::InitNotification() {
  // Before Home1 this is left out: the notice in the prologue's TutorialPushNotification
  // initializes notifications from its button, after telling the player about them.
  if (!TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::Home1)) {
    Util::PushNofitication::PushNotificationManager::Initialize();
  }
  co_return;
}

// These forward to TitleGameStart, which holds the state outside the scene object, so the prologue
// can still read it after the title is gone.
Coroutine& SceneTitle::coProcessForGameStart() { return TitleGameStart::Handle(); }
int SceneTitle::processForGameStartProgressCount() { return TitleGameStart::ProgressCount(); }
const std::string& SceneTitle::lastSetProgressText() { return TitleGameStart::LastText(); }
bool SceneTitle::IsSetNameNow() { return TitleGameStart::IsSetNameNow(); }
void SceneTitle::SetIsSetNameNow(bool flag) { TitleGameStart::SetIsSetNameNow(flag); }

}  // namespace TAVRO::SceneTitle
