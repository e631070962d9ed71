/*
 * Lets a developer log in and jump straight to a chosen scene. A button handler stores the scene's
 * name through FadeTo, and once the screen has faded out LoadScene runs. On the first use in a
 * process it goes through the whole login and loading chain; later uses skip that, because the
 * completed flag lives outside the component. It then fetches what the chosen scene needs and
 * loads it, or opens it over the home if it is an app. The steps of the chain run strictly one
 * after another, and a fatal dialog stops the chain by waiting forever.
 */
#include "debug/boot/debug_boot_scene.h"

#if TAVRO_DEVELOPER_SCENES

#include "content/bundles/asset_list.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "content/tables/motion_path_manager.h"
#include "content/tables/voice_path_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "core/fade/fade_manager.h"
#include "core/scene/scene_manager.h"
#include "core/screen/screen_manager.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "data/service/device_login.h"
#include "data/tutorial/tutorial_manager.h"
#include "debug/rhythm_debug_menu_ui.h"
#include "engine/base/preferences.h"
#include "engine/host/application.h"
#include "engine/render/screen.h"
#include "home/entry.h"
#include "net/api/flickreel.h"
#include "net/api/home.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "platform/identity/kov_plugin.h"
#include "platform/notifications/push_notification_manager.h"
#include "quest/api_manager.h"
#include "scenario/data/call_name.h"
#include "ui_common/loading/start_up_loads.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Common::Loading::DownloadAssetbundleManifest;
using TAVRO::Common::Loading::LoadLocalize;
using TAVRO::Common::Loading::PhaseClock;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Modal::ModalManager;
using TAVRO::Network::AppStatus;
using TAVRO::Network::QueueType;
using TAVRO::Network::TutorialType;
namespace Api = TAVRO::Network::Api;

namespace DeviceLogin = TAVRO::Data::DeviceLogin;

constexpr int kQuestFrameRate = 60, kRoomDateFrameRate = 30;
/// Every tutorial counts as finished at this step.
constexpr int kTutorialEnd = 19;
constexpr const char* kRoomTimeType = "RoomTimeType";

/// Set once the chain has completed; never cleared in this process.
struct BootState {
  // Kept in global state rather than in the component, so it outlasts this scene and a return to
  // it does not log in again.
  bool m_isLogined = false;
};
bool& LoginDone() { return Global<BootState>().m_isLogined; }

/// The developers' scenes that are apps: they open over the home, as the phone's apps do.
constexpr SceneId kDeveloperApps[] = {SceneId::Test_SceneHomeApp};
/// The developers' scenes that run in portrait: they are entered turned, as the short videos are.
constexpr std::string_view kPortraitScenes[] = {"FlickreelScene"};

bool IsPortraitScene(std::string_view name) {
  return std::ranges::find(kPortraitScenes, name) != std::end(kPortraitScenes);
}

std::optional<SceneId> DeveloperAppNamed(std::string_view name) {
  const std::optional<SceneId> id = ParseEnum<SceneId>(name);
  // A name that parses as a scene id is not enough: scenes outside the list give nothing here and
  // are loaded the ordinary way.
  if (!id || std::ranges::find(kDeveloperApps, *id) == std::end(kDeveloperApps))
    return std::nullopt;
  return id;
}

/// Goes to the home and, once it waits for the player, opens the app over it. It outlives the
/// debug boot scene, which the home replaces.
Step OpenOverHome(SceneId app) {
  using TAVRO::SceneHome::App::AppSceneManager;
  TAVRO::Home::PlayHomeScene(false, false, false, 0);
  // Both conditions are needed: the home must be waiting for input, and no other app may be
  // loading at that moment.
  co_await Until([] { return TAVRO::Home::IsHomeWaiting() && !AppSceneManager::IsLoading(); });
  AppSceneManager::LoadAppScene(app);
}

// Runs a step on the scene manager instead of on this component, so it does not depend on the
// debug scene staying loaded.
Coroutine StartOnHost(Step step) {
  return OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(std::move(step));
}

/// A dialog whose button ends the game, and a wait that never ends.
Step QuitWith(std::string textKey, std::string buttonKey) {
  ModalManager::Open1Button(TAVRO::Modal::Size::S, "", LocalizeManager::Get(textKey),
                            LocalizeManager::Get(buttonKey),
                            {kNoOwner, [] { Application::Quit(); }});
  // The caller awaits this step, so the code after its call does not run and the boot stays at the
  // dialog. The button is what leads out.
  co_await Forever();
}

/// A dialog whose button restarts the game at the root scene, and a wait that never ends.
Step RestartWith(std::string textKey, std::string buttonKey) {
  ModalManager::Open1Button(
      TAVRO::Modal::Size::S, "", LocalizeManager::Get(textKey), LocalizeManager::Get(buttonKey),
      {kNoOwner, [] { OrbisUtil::Scene::SceneManager::Load(SceneId::SceneRoot); }});
  co_await Forever();
}

}  // namespace

COMPONENT(DebugBootScene)

bool DebugBootScene::IsLogined() { return LoginDone(); }

void DebugBootScene::Awake() {
  using TAVRO::Data::SaveData;
  // Saves only when a default language was really set, and not at all on visits after the login.
  if (!LoginDone() && SaveData::Instance().userData.SetDefaultLanguageIfNeed())
    SaveData::Instance().Save();
  UIBase::SetButtonListener(questButton, {this, &DebugBootScene::OnRhythmGame});
  UIBase::SetButtonListener(flickreelButton, {this, &DebugBootScene::OnFlickreel});
  UIBase::SetButtonListener(roomDateButton, {this, &DebugBootScene::OnSceneRoomDateMap});
  UIBase::SetButtonListener(rhythmGameButton, {this, &DebugBootScene::OnRhythmGameDebug});
}

void DebugBootScene::Start() {
  // The network state and cached replies are wiped only before the first chain has completed.
  // Later visits skip the chain, so wiping them then would lose data that nothing here fetches
  // again.
  if (!LoginDone()) {
    TAVRO::Network::NetworkManager::Reset();
    TAVRO::Network::ResponseCache::Reset();
  }
  Sound::Manager::StopBGM();
  Sound::Manager::StopAllSE();
  Sound::Manager::StopVoice();
  FadeManager::FadeIn(kFadeSeconds);
  UI::Fade::In(0);
}

void DebugBootScene::FadeTo(std::string scene, Color color, Action<> onFinished) {
  // LoadScene reads this name after the fade, so it has to be stored before the fade starts.
  m_nextScene = std::move(scene);
  FadeManager::SetColor(color);
  FadeManager::FadeOut(kFadeSeconds, std::move(onFinished));
}

void DebugBootScene::OnRhythmGame() {
  Screen::SetTargetFrameRate(kQuestFrameRate);
  FadeTo("SceneQuest", Color(0, 0, 0, 1), {this, &DebugBootScene::OnFinished});
}

void DebugBootScene::OnFlickreel() {
  FadeTo("SceneGlintly", Color(1, 1, 1, 1), {this, &DebugBootScene::OnFinishedInPortrait});
}

void DebugBootScene::OnSceneRoomDateMap() {
  Screen::SetTargetFrameRate(kRoomDateFrameRate);
  FadeTo("SceneHomeDate", Color(0, 0, 0, 1), {this, &DebugBootScene::OnFinished});
  // Written to storage at once, as every preference is.
  engine::Preferences::SetInt(kRoomTimeType, 0);
}

void DebugBootScene::OnRhythmGameDebug() {
  // Requested before the scene is loaded.
  DebugMenuUI::RequestDebugStart();
  FadeTo("SceneRhythmGame", Color(0, 0, 0, 1), {this, &DebugBootScene::OnFinished});
}

void DebugBootScene::OnDeveloperScene(std::string scene) {
  // Has to be worked out before the next statement, which moves the name away and leaves the
  // string unspecified.
  const bool isPortrait = IsPortraitScene(scene);
  FadeTo(std::move(scene), Color(0, 0, 0, 1),
         isPortrait ? Action<>{this, &DebugBootScene::OnFinishedInPortrait}
                    : Action<>{this, &DebugBootScene::OnFinished});
}

void DebugBootScene::OnFinished() { StartCoroutine(LoadScene()); }

void DebugBootScene::OnFinishedInPortrait() {
  // The screen turns after the fade-out has finished and before the load starts, so the turn is
  // hidden and the new scene begins in portrait.
  ScreenManager::ChangeRotate(true, false);
  StartCoroutine(LoadScene());
}

// Runs the login chain if needed, then the name change, then the requests of the chosen scene, and
// loads the scene last so that its data is there when it starts.
Step DebugBootScene::LoadScene() {
  if (!LoginDone()) {
    TAVRO::Util::PushNofitication::PushNotificationManager::Initialize();
    co_await GetURL();
    co_await ConnectPf();
    co_await Login();
    co_await GetMeta();
    co_await LoadAssets();
    co_await FirstBootApis();
    // Set after the last step, so a chain that stopped partway is run again from the beginning at
    // the next try.
    LoginDone() = true;
  }
  // Outside the login block, so a name typed on a later visit is sent as well.
  if (!nameInputField->text().empty()) co_await ChangeUserName();
  if (m_nextScene == "SceneGlintly") co_await GetFlickreel();
  if (m_nextScene == "SceneQuest") co_await GetHome();
  if (const std::optional<SceneId> app = DeveloperAppNamed(m_nextScene)) {
    // The home replaces this scene, and a coroutine of this component would end with it before the
    // app could open.
    StartOnHost(OpenOverHome(*app));
    co_return;
  }
  co_await Scenes::Load(m_nextScene, LoadSceneMode::Single);
}

Step DebugBootScene::GetURL() { co_await New<Api::SystemGetUrl>()->Send(false); }

// The developers' start names no store: the two account requests carry only the fields that the
// platform kit fills.
Step DebugBootScene::ConnectPf() {
  using OrbisUtil::Pf::KovPlugin;
  const std::string androidId = KovPlugin::GetAndroidIdHash();
  // Without a device hash no account request is sent: the dialog's step does not return.
  if (androidId.empty())
    co_await QuitWith("TITLE_ANDROIDERROR0_TEXT", "TITLE_ANDROIDERROR0_BUTTON");
  const auto request = DeviceLogin::NewConnectPf(androidId);
  request->post_data.udp_store_name.clear();
  co_await request->Send(false);
  const auto& pfUser = request->response_data->pf_user;
  // A failed request or a reply without an account ends this step quietly. Nothing is stored, and
  // LoadScene still goes on to Login.
  if (request->Status != TAVRO::Network::Status::Success || !pfUser) co_return;
  if (pfUser->status == DeviceLogin::kPfUserBanned)
    co_await QuitWith("TITLE_ANDROIDERROR2_TEXT", "TITLE_ANDROIDERROR2_BUTTON");
  if (pfUser->status == DeviceLogin::kPfUserBlocked)
    co_await QuitWith("TITLE_ANDROIDERROR1_TEXT", "TITLE_ANDROIDERROR1_BUTTON");
  // Reached for accounts that are neither banned nor blocked, since both dialogs above wait
  // forever.
  co_await StoreIdentity(pfUser->auth_code, pfUser->term_id);
}

// Stores the two values in turn, where 0 means stored. If the auth code fails, the restart dialog
// holds the step, so the term id is not written. The strings are taken by value so that they live
// in the coroutine while it is suspended.
Step DebugBootScene::StoreIdentity(std::string authCode, std::string termId) {
  if (DeviceLogin::StoreAuthCode(authCode) != 0)
    co_await RestartWith("TITLE_AUTHCODE_SAVE_FAILED_TEXT", "TITLE_AUTHCODE_SAVE_FAILED_BUTTON");
  if (DeviceLogin::StoreTermId(termId) != 0)
    co_await RestartWith("TITLE_TERMID_SAVE_FAILED_TEXT", "TITLE_TERMID_SAVE_FAILED_BUTTON");
}

// A developer's account: once the server answers, with whatever status, every tutorial counts as
// finished. A request that got no reply leaves the tutorials as they are.
Step DebugBootScene::Login() {
  using TAVRO::Network::Status;
  const auto request = DeviceLogin::NewLogin();
  request->post_data.udp_store_name.clear();
  co_await request->Send(false);
  if (request->Status != Status::Success && request->Status != Status::ApiError) co_return;
  TAVRO::Network::Response::Tutorial finished;
  for (const TutorialType type : EnumValues<TutorialType>()) {
    // None is no tutorial, so it gets no row.
    if (type == TutorialType::None) continue;
    finished.list.Add(MakeShared<TAVRO::Network::Response::Tutorial::List>(
        {.type = ToInt(type), .step = kTutorialEnd}));
  }
  // Goes through Set, which changes the local map without telling the server. It includes the
  // prologue at step 19, the value of TutorialStep::End, so the feature tutorials are no longer
  // held back by it.
  TAVRO::Tutorial::TutorialManager::Set(finished);
}

Step DebugBootScene::GetMeta() { co_await TAVRO::Data::MetaDataManager::Load(false, ""); }

Step DebugBootScene::LoadAssets() {
  co_await DownloadAssetbundleManifest();
  co_await OrbisUtil::AssetList::Load();
  // The four loads start together once the asset list is there. Awaiting them in turn then takes
  // about as long as the slowest one, not the sum.
  const Coroutine tables[] = {StartOnHost(LoadLocalize()),
                              StartOnHost(TAVRO::Voice::VoicePathManager::Load()),
                              StartOnHost(TAVRO::Voice::MotionPathManager::Load()),
                              StartOnHost(TAVRO::Adv::Data::CallName::Load())};
  for (const Coroutine& table : tables) co_await table;
}

Step DebugBootScene::FirstBootApis() {
  PhaseClock clock;
  co_await TAVRO::Data::MetaDataManager::Load(false, "");
  clock.Log("metadata load");
  // Cards and chapters are both started before either is awaited, so they overlap. The second time
  // logged is just the wait left after the cards: if cards take 300 ms and chapters 500 ms, the
  // log shows about 300 and 200.
  const Coroutine cards =
      StartOnHost(TAVRO::Data::CardDataManager::CallCardGet(QueueType::LessOnlyAsync));
  const Coroutine chapters =
      StartOnHost(TAVRO::SceneQuest::ApiManager::QuestGetChapter(true, QueueType::LessOnlyAsync));
  clock.Restart();
  co_await cards;
  clock.Log("co card/get");
  clock.Restart();
  co_await chapters;
  clock.Log("co quest/getChapter");
}

Step DebugBootScene::ChangeUserName() {
  const auto request = New<Api::UserSetUserName>();
  request->post_data.name = nameInputField->text();
  co_await request->Send(false);
}

Step DebugBootScene::GetFlickreel() { co_await New<Api::FlickreelGetList>()->Send(false); }

// Runs on every entry to the quest scene, so the cards are fetched again even right after
// FirstBootApis. The home data comes first, and the scene loads once both have finished.
Step DebugBootScene::GetHome() {
  co_await New<Api::InfoGetHomeData>()->Send(false);
  co_await TAVRO::Data::CardDataManager::CallCardGet(QueueType::Async);
}

#endif  // TAVRO_DEVELOPER_SCENES
