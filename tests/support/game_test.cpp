/*
 * Runs the client against the test's own server, as a whole game, as a bare login or as single
 * apps. Connect points the client at that server and has to follow every new engine, so the
 * constructor, Relaunch and Reinstall each call it. The account's sample is set on the server
 * before the login that uses it. Waiting is done by running frames through the driver until a
 * condition holds, while OnServer reads or changes the player's state directly, without a request.
 */
#include "tests/support/game_test.h"

#include "app/game.h"
#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/input/tap_effect_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "devserver/player/wallet.h"
#include "devserver/secrets.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text_locale.h"
#include "net/api/home.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "net/server_config.h"
#include "shop/entry.h"
#include "tests/support/builtin_texts.h"
#include "title/scene/scene_title.h"
#include "ui_common/loading/loading_manager.h"

namespace Net = TAVRO::Network;

// The base class has already launched the engine on the empty data folder here, so the language
// goes into this test's own save.
GameTest::GameTest(Path packedDir) : server(std::move(packedDir)) {
  Connect();
  StartInEnglish();
}

void GameTest::TearDown() {
  server.Recover();
  EngineTest::TearDown();
}

void GameTest::WaitForTitle() {
  driver.WaitUntil(
      [] {
        return TAVRO::SceneTitle::SceneTitle::Current() &&
               !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
      },
      "the title");
}

void GameTest::ReachTitle(SampleAccount account) {
  Launch(account);
  WaitForTitle();
  driver.WaitFor("GameStart");
}

void GameTest::ExpectNothingHeld() {
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple()) << "a loading overlay";
  EXPECT_EQ(Common::Modal::ModalBlur::Counter(), 0) << "a blurred dialog";
  EXPECT_TRUE(EventSystemInstance::Enabled()) << "input off";
  // The back key is tested by use: a probe registers an action and the key is pressed. If
  // something else holds the key, the action does not run and `backTaken` stays false.
  const Ref<GameObject> probe = GameObject::Create("BackProbe");
  bool backTaken = false;
  TAVRO::BackButtonManager::SetBackAction(
      {probe->AddComponent<BehaviourBase>(), [&backTaken] { backTaken = true; }});
  driver.Back();
  driver.Frames(2);
  EXPECT_TRUE(backTaken) << "the back key held";
  // The probe owns the back action and would otherwise count as an object left over.
  Destroy(probe);
}

void GameTest::Launch(SampleAccount account) {
  server.game().SetSample(account);
  StartGame();
  driver.Frames();
}

void GameTest::StartSession(SampleAccount account) {
  server.game().SetSample(account);
  Send<Net::Api::SystemGetUrl>();
  const auto login = New<Net::Api::UserLogin>();
  // The code must be known to the server before the login is sent, which AuthCodeOf sees to.
  login->post_data.auth_code = AuthCodeOf("the test's device");
  login->post_data.config = {{ToInt(Net::ConfigTypeId::Language),
                              ToInt(TAVRO::Data::SaveData::Instance().userData.LanguageId())}};
  ASSERT_EQ(Send(login)->Status, Net::Status::Success);
}

std::string GameTest::AuthCodeOf(const std::string& device) {
  // As connecting the platform would have given it, without an exchange of its own that tests of
  // the requests' order and counters would see.
  if (issuedCodes_.insert(device).second) {
    // The server is given the code's fingerprint, while the client sends the name itself. The
    // player is 0 because StartSession asks for the code before any login has given a number.
    server.game().Edit(
        0, [&](devserver::Call& call) { call.accounts.AddIssued(devserver::Fingerprint(device)); });
  }
  return device;
}

void GameTest::LogIn(SampleAccount account) {
  StartSession(account);
  Run(TAVRO::Data::MetaDataManager::Load(false, ""));
  Run(TAVRO::Data::CardDataManager::CallCardGet(Net::QueueType::Sync));
  Send<Net::Api::QuestGetChapter>();
  Send<Net::Api::InfoGetHomeData>();
  // The queues must be empty before the list is cleared, or a late request would show up among the
  // test's own.
  WaitForNetwork();
  server.ForgetReceived();
}

// The part is started before its battle, and both requests name the same part. A team number of 0
// asks for the recommended team, which needs the `team` field filled; for any other number that
// field is left alone.
void GameTest::BeginBattle(int partId, int teamNo) {
  const auto part = New<Net::Api::QuestStartPart>();
  part->post_data.part_id = partId;
  ASSERT_EQ(Send(part)->Status, Net::Status::Success);
  const auto battle = New<Net::Api::QuestStartBattle>();
  battle->post_data.part_id = partId;
  battle->post_data.team_no = teamNo;
  // The recommended team is named by the start itself.
  if (teamNo == 0) battle->post_data.team = {{}};
  ASSERT_EQ(Send(battle)->Status, Net::Status::Success);
}

// Hides the base class's method, which knows nothing of the server. The wait lets the server
// finish with the old client's requests before the new one connects. The language is not set
// again, since the save is kept.
void GameTest::Relaunch() {
  EngineTest::Relaunch();
  server.WaitUntilAnswered();
  Connect();
}

// The base method relaunches through its own Relaunch, not the one above, so the connection is
// made here. The emptied folder has lost the saved language, so English is set again.
void GameTest::Reinstall() {
  EngineTest::Reinstall();
  server.WaitUntilAnswered();
  Connect();
  StartInEnglish();
}

// Finished does not mean successful: a caller that needs success checks Status, as StartSession
// does.
void GameTest::WaitUntilFinished(const Ref<Net::Api::Base>& request) {
  driver.WaitUntil([&] { return request->IsFinished; }, std::string(request->ApiPath()));
}

void GameTest::WaitForNetwork() {
  driver.WaitUntil([] { return !Net::NetworkManager::IsConnecting(); }, "the queues to empty");
}

void GameTest::CloseVideoAnnouncement() {
  driver.WaitUntil(
      [] { return GameObject::Find("Modal_Umbracasv") && !Sound::Manager::IsBgmLoading(); },
      "the announcement's music to have loaded");
  driver.Frames(1);  // the frame its opening, and the touch block with it, starts
  driver.Tap("Modal_Umbracasv/Card/Close");
}

void GameTest::WaitForTapSparkles() {
  using UI::TapEffectManager;
  driver.WaitUntil(
      [] {
        // Without the manager there are no sparkles to wait for.
        if (!TapEffectManager::IsExistInstance()) return true;
        return std::ranges::none_of(TapEffectManager::Instance()->transform()->children(),
                                    [](const Ref<Transform>& child) {
                                      return child->gameObject()->activeSelf() &&
                                             child->GetComponentInChildren<ParticleSystem>();
                                    });
      },
      "the tap's sparkles to fade");
}

// Works on the player the client is logged in as, so a login comes first.
void GameTest::OnServer(const std::function<void(devserver::Call&)>& work) {
  server.game().Edit(Net::NetworkManager::PlayerId(), work);
}

int GameTest::ServerCount(int itemId) {
  int count = 0;
  // `count` is filled through the reference, which relies on Edit running the work before it
  // returns.
  OnServer([&](devserver::Call& call) { count = devserver::CountOf(call, itemId); });
  return count;
}

void GameTest::SetUpStore() { Run(TAVRO::Shop::InitPurchaseFromTitle()); }

void GameTest::SetServerCount(int itemId, int count) {
  OnServer([&](devserver::Call& call) {
    // All that is owned is spent first, so the new count is paid throughout: from 30 to 50, it
    // spends 30 and grants 50, not 20. With none owned, nothing is spent.
    if (const int owned = devserver::CountOf(call, itemId)) devserver::Spend(call, itemId, owned);
    devserver::Grant(call, itemId, count, devserver::Origin::Paid);
  });
}

void GameTest::Connect() {
  Net::ServerConfig::SetApiUrl(server.apiUrl());
  Net::ServerConfig::SetCdnApiUrl(server.apiUrl());
  Net::ServerConfig::SetAssetUrl(server.contentUrl());
  Net::NetworkManager::Reset();
  TAVRO::Localize::LocalizeManager::LoadFromResources();
}

void GameTest::StartInEnglish() {
  TAVRO::Data::SaveData::Instance().userData.SetLanguageId(Net::LanguageId::English);
}

// The panel's name goes into the XML as it stands, so it must be free of quotes and markup. The
// file lies in the data folder, so Reinstall removes it.
void GameTest::StandInScene(std::string_view scene, std::string_view panel) {
  WriteFile(dataDir() / "assets/Scenes" / fmt::format("{}.xml", scene),
            fmt::format(R"(<Scene><Panel name="{}" anchor="fill"/></Scene>)", panel));
}

void GameTest::WaitForManifest() {
  const auto manifest = AssetBundles::Manager::DownloadManifest();
  driver.WaitUntil([&] { return !manifest->KeepWaiting(); }, "the manifest");
}

void GameTest::PrepareApps() {
  WaitForManifest();
  Resources::AddFolder(dataDir() / "assets");
  ResolveBuiltInTexts();
  // Any object of that name will do, including the one Stage makes.
  if (GameObject::Find("EventSystem")) return;
  // Placed in the persistent scene, so it does not go with an app's scene; LeaveApps destroys it
  // by name.
  const Ref<GameObject> events = GameObject::CreateIn(Scenes::Persistent(), "EventSystem");
  events->AddComponent<EventSystem>();
  events->AddComponent<EventSystemInstance>();
}

void GameTest::LeaveApps(std::initializer_list<const char*> scenes) {
  for (const char* scene : scenes) {
    // Scenes the test never reached are passed over.
    if (Scenes::Find(scene)) Scenes::Unload(scene);
  }
  if (const Ref<GameObject> events = GameObject::Find("EventSystem")) Destroy(events);
  // Gives the unloaded scenes and the destroyed object frames to go in before their bundles are
  // released.
  driver.Frames(3);
  AssetBundles::Manager::UnloadAssetAll(true);
  TextLocale::SetResolver(nullptr);
}

void GameTest::SettleApps() {
  // Lets a load that was only just asked for begin; otherwise the wait could find nothing loading
  // and end at once.
  driver.Frames();
  driver.WaitUntil(
      [] {
        return !OrbisUtil::Scene::SceneManager::IsLoading() &&
               !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
      },
      "the apps to settle");
}
