// The gacha app over the real home, against the local server and the packed sample gachas.
#pragma once

#include <string>
#include <vector>

#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/tutorial/tutorial_step.h"
#include "devserver/player/wallet.h"
#include "gacha/entry.h"
#include "net/api/gacha.h"
#include "net/records/server_date.h"
#include "tests/home/home_test.h"

class GachaTest : public HomeTest {
 protected:
  static constexpr int kTutorialGacha = 101;
  static constexpr int kCoinGacha = 201;
  static constexpr int kStarlightGacha = 301;
  static constexpr int kDailyGacha = 401;
  static constexpr int kDailyFree = 4011;
  static constexpr int kFestivalGacha = 501;
  static constexpr int kFestivalFree = 5011;
  static constexpr int kCoinSingle = 2011;

  static Target Message(const char* key) {
    return ByText(TAVRO::Localize::LocalizeManager::Get(key));
  }

  /// Each message turned by a tap anywhere.
  void ReadMessages(const std::vector<const char*>& keys) {
    for (const char* key : keys) {
      driver.WaitFor(Message(key));
      driver.Seconds(0.4f);
      driver.TapAt({960, 540});
      driver.WaitUntilGone(Message(key));
    }
  }

  /// From the title of a veteran, through the home's gacha icon, to the gacha's top.
  void OpenGacha(const std::function<void()>& beforeStart = nullptr) {
    ReachTitle();
    if (beforeStart) beforeStart();
    driver.Tap("GameStart");
    WaitForHome();
    driver.Tap("Icon_Gacha");
    WaitForTop();
  }

  void WaitForTop() {
    using TAVRO::SceneHome::App::AppSceneManager;
    driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                     "the gacha's scene");
    driver.WaitUntil([] { return !AppSceneManager::IsLoading(); }, "the gacha to open");
    driver.WaitUntil(
        [] { return static_cast<bool>(TAVRO::SceneGacha::SceneGacha::Call_NextSequence()); },
        "the gacha's top");
    driver.Seconds(1);
  }

  /// Moves the server's clock and the client's on, as the next reply of a server whose clock moved
  /// would. The replies in flight land first: one stamped before the move would set the client's
  /// clock back.
  void AdvanceClocks(TimeSpan by) {
    using TAVRO::App::GameTimer;
    WaitForNetwork();
    server.game().AdvanceClock(by);
    GameTimer::SettingServerBaseTime(
        TAVRO::Network::Response::FormatServerDate(GameTimer::Now().ToUniversalTime() + by));
  }

  /// Taps the reveal on to its results and closes them with OK.
  void TapThroughReveal() {
    driver.Tap("Skip");
    driver.WaitFor("GachaResult/Ok");
    driver.Seconds(1);
    driver.Tap("GachaResult/Ok");
    driver.WaitUntilGone("GachaResult/Root");
  }
};
