/*
 * Runs the game against a local server, both keeping their files under one temporary folder that
 * lasts as long as the session. Construction starts the server and then calls Relaunch, which ends
 * the game and connects it again but leaves the start to ReachTitle; EnterHome and the scene
 * openers come after that. Their waits go through WaitUntil, which advances the game frame by
 * frame.
 */
#include "benchmarks/game_session.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/game.h"
#include "chat_phone/entry.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "engine/base/files.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/step/frame.h"
#include "home/chara/character_manager.h"
#include "home/system/home_system.h"
#include "net/network_manager.h"
#include "net/server_config.h"
#include "scenario/manager.h"
#include "title/scene/scene_title.h"
#include "ui_common/loading/loading_manager.h"

namespace {

/// The window that the figures are given for.
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
/// Generous, as the benchmarks only fail when the game never gets there.
constexpr double kPatienceSeconds = 60;

Path MakeBenchFolder() {
  // mkdtemp replaces the six X's in place, so the name returned is that of the folder it made.
  std::string name = std::filesystem::temp_directory_path() / "tavro-bench-XXXXXX";
  if (!mkdtemp(name.data())) throw FileError("Cannot make the folder " + name);
  return name;
}

// Also false while there is no home system, so WaitForSilence returns at once unless EnterHome has
// seen the speech begin.
bool HomeSpeaks() {
  const auto system = TAVRO::SceneHome::HomeSystem::Instance();
  return system && TAVRO::SceneHome::Character::CharacterManager::IsPlayingReaction();
}

bool ScenesSettled() {
  return !OrbisUtil::Scene::SceneManager::IsLoading() &&
         !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
}

}  // namespace

GameSession::GameSession() : scratchDir_(MakeBenchFolder()) {
  GiveLargeBlocksBack();
  // Has to come before Relaunch, since Connect reads the address through this optional.
  server_.emplace(scratchDir_ / "server.sqlite", "veteran");
  std::filesystem::create_directory(scratchDir_ / "data");
  Relaunch();
}

GameSession::~GameSession() {
  // The game ends while its server still exists, and the folder goes last because the server's
  // database lies in it. The error code keeps a failed removal from throwing out of the
  // destructor.
  ShutDown();
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(scratchDir_, ignored);
}

void GameSession::ReachTitle() {
  StartGame();
  WaitUntil(
      [] {
        return TAVRO::SceneTitle::SceneTitle::Current() &&
               !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
      },
      "the title");
}

void GameSession::EnterHome() {
  driver.Tap("GameStart");
  WaitUntil(HomeSpeaks, "the home character to speak");
}

void GameSession::WaitForSilence() {
  WaitUntil([] { return !HomeSpeaks(); }, "the home character to finish");
}

void GameSession::Relaunch() {
  ShutDown();
  SetDataDir(scratchDir_ / "data");
  Screen::SetWindowSize(kWindowWidth, kWindowHeight);
  Connect();
}

void GameSession::PlayStory(const std::string& code) {
  auto setting = New<TAVRO::Adv::PlaySetting>();
  setting->scenarioCode = code;
  TAVRO::Adv::Manager::PlayWithScene(setting);
  WaitUntil(
      [] {
        const Ref<GameObject> box = GameObject::Find("MessageBox");
        return box && box->activeInHierarchy();
      },
      "the first page");
}

void GameSession::OpenChatRoom() {
  TAVRO::SceneChat::OpenChatApp();
  // WaitUntil tests before it runs a frame, so this one lets the opening get under way before
  // ScenesSettled is asked.
  Frame();
  WaitUntil(ScenesSettled, "the chat app");
  driver.Tap("Room1");
  WaitUntil(ScenesSettled, "the room");
}

void GameSession::Frame() {
  host.RunFrame();
  Renderer::DrawFrame();
}

void GameSession::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) Frame();
}

void GameSession::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
  // Counts game time, not real time: at a sixtieth of a second a frame, it gives up after about
  // 3,600 frames.
  for (double passed = 0; !condition(); passed += HeadlessHost::kFrameSeconds) {
    if (passed >= kPatienceSeconds) {
      throw DriverError(fmt::format("Waited in vain for {}.\n{}", what, driver.Dump()));
    }
    Frame();
  }
}

void GameSession::Connect() {
  namespace Net = TAVRO::Network;
  const std::string& url = server_->apiUrl();
  Net::ServerConfig::SetApiUrl(url);
  Net::ServerConfig::SetCdnApiUrl(url);
  Net::ServerConfig::SetAssetUrl(url);
  Net::NetworkManager::Reset();
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  TAVRO::Data::SaveData::Instance().userData.SetLanguageId(Net::LanguageId::English);
}
