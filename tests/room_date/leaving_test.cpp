// Leaving a date at any moment, by the home button or the back key, or after a refused request:
// the next visit finds no pause, fade, sound or input lock left behind.
#include <functional>

#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "net/enums/request.h"
#include "tests/room_date/room_date_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::SceneHome::App::AppSceneManager;

struct Moment {
  const char* name;
  /// Brings the date to the moment, from the map with its pins shown.
  std::function<void(Driver&)> reach;
  bool byBackKey;
};

class LeavingTest : public RoomDateTest, public testing::WithParamInterface<Moment> {
 protected:
  /// The back key closes what covers the room, then returns to the map, whose home button then
  /// leads home.
  void Leave(bool byBackKey) {
    for (int press = 0; byBackKey && !OpenRoom().empty(); ++press) {
      ASSERT_LT(press, 3) << "the back key leaves the room";
      driver.Back();
      driver.Seconds(1);
      SettleApps();
    }
    driver.Tap("Home");
    driver.WaitUntil([] { return OpenRoom().empty() && !Scenes::Find("SceneHomeDate"); },
                     "the home");
    SettleApps();
    WaitForNetwork();
    driver.Seconds(1);
  }

  /// The map again and the living room's date from where the server has it, by taps.
  void ExpectAFreshVisit() {
    EXPECT_FALSE(::Sound::Manager::isPlayVoice());
    AppSceneManager::LoadAppScene(SceneId::SceneHomeDate);
    SettleApps();
    driver.Seconds(1);
    EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
    EXPECT_EQ(::UI::Fade::Color().a, 0);
    // The accident's pin while it is unwatched, then the daily's.
    driver.Tap(driver.IsVisible("Pin101") ? "Pin101" : "Pin102");
    driver.WaitFor("DateChoice1");
  }
};

TEST_P(LeavingTest, LeavesNothingBehind) {
  OpenMap();
  driver.WaitFor("Pin101");
  driver.Seconds(1);
  GetParam().reach(driver);
  const int ends = server.Count("scenario/end");
  Leave(GetParam().byBackKey);
  // A date left half-way is not reported as seen.
  EXPECT_EQ(server.Count("scenario/end"), ends);
  ExpectAFreshVisit();
}

void EnterAndWait(Driver& driver, float seconds) {
  driver.Tap("Pin101");
  driver.WaitUntil([] { return Scenes::Find("room000_00") || Scenes::Find("room000_01"); },
                   "a room");
  driver.Seconds(seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LeavingTest,
    testing::Values(
        // An accident hides the header: only the back key leaves it.
        Moment{"AsTheRoomFadesIn", [](Driver& d) { EnterAndWait(d, 0.1f); }, true},
        Moment{"MidLine", [](Driver& d) { EnterAndWait(d, 1.2f); }, true},
        Moment{"InTheBacklog",
               [](Driver& d) {
                 EnterAndWait(d, 1.5f);
                 d.Tap("AdvMenu/MenuToggle");
                 d.Tap("LogButton");
                 d.Seconds(0.5f);
               },
               true},
        Moment{"AtTheChoice",
               [](Driver& d) {
                 EnterAndWait(d, 0);
                 d.WaitFor("DateChoice1");
               },
               false},
        Moment{"WithThePresentPanelOpen",
               [](Driver& d) {
                 EnterAndWait(d, 0);
                 d.WaitFor("DateChoice1");
                 d.Tap("PresentButton");
                 d.Seconds(0.3f);
               },
               true}),
    [](const testing::TestParamInfo<Moment>& info) { return info.param.name; });

class RefusedRequestTest : public RoomDateTest {};

TEST_F(RefusedRequestTest, RefusedScriptReportsLeaveTheDatePlayableAndTheRoomLeavable) {
  OpenMap();
  driver.WaitFor("Pin101");
  driver.Seconds(1);
  for (const char* operation : {"scenario/start", "scenario/end", "scenario/select"}) {
    server.Fail(operation, Fault::Status(TAVRO::Network::AppStatus::Ignore), TestServer::kAlways);
  }
  driver.Tap("Pin101");
  WaitForLine("Oh! How long have you been standing there?");
  driver.WaitFor("DateChoice1");
  driver.Seconds(1);
  driver.Tap("DateChoice1");
  driver.Seconds(2);
  driver.Tap("Home");
  driver.WaitUntil([] { return OpenRoom().empty(); }, "the home");
  SettleApps();
  WaitForNetwork();
  driver.Seconds(1);
  server.Recover();
  AppSceneManager::LoadAppScene(SceneId::SceneHomeDate);
  SettleApps();
  driver.Seconds(1);
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
  driver.Tap("Pin101");
  WaitForLine("Oh! How long have you been standing there?");
}

// A character whose model a disk damaged (overwritten with garbage) cannot stand in the room:
// the player is told, and the room leaves for the map.
TEST_F(RoomDateTest, ACharacterWhoseModelWillNotLoadIsToldAndTheRoomLeaves) {
  const Path installed = dataDir() / "installed";
  const std::string mesh = "Models/Chara/Mesh/ch000_0003.glb";
  std::string bytes = *ReadFile(*Resources::FindFile("Models/Chara/Mesh/ch000_0003", ".glb"));
  std::fill(bytes.begin() + 12, bytes.end(), '#');
  WriteFile(installed / mesh, bytes);
  Resources::AddFolder(installed);
  OpenMap();
  driver.WaitFor("Pin101");
  driver.Seconds(1);
  driver.Tap("Pin101");
  const std::string leave = TAVRO::Localize::LocalizeManager::Get("ROOMDATE_MODEL_ERROR_LEAVE");
  driver.WaitFor(ByText(leave));
  driver.Seconds(0.5f);
  Shot("room_date_model_damaged");
  driver.Tap(ByText(leave));
  driver.WaitUntil([] { return OpenRoom().empty(); }, "the room to leave");
  driver.WaitFor("Pin101");  // Back on the date map.
}

}  // namespace
