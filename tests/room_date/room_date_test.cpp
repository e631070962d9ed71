#include "tests/room_date/room_date_test.h"

#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text_locale.h"
#include "net/api/scenario.h"
#include "net/response_cache.h"
#include "room_date/engine/date_random.h"
#include "room_date/room/serif_ui.h"
#include "room_date/room_date_reset.h"

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneHome::App::AppSceneManager;

namespace {

/// The screen fade as the root scene holds it; the tests start without that scene, and a fade
/// without its image would read clear whatever fades.
constexpr std::string_view kScreenFade = R"(
<Panel name="Fade" layer="Fade">
  <Canvas id="canvas" sortingLayerName="Notice" sortingOrder="1000"/>
  <UI.Fade/>
  <Image id="image" anchor="fill" color="@black" raycastTarget="false"/>
</Panel>)";

// An existing fade is kept, so opening the map twice makes no second one. It is persistent because
// the scene loads that follow would otherwise take it away.
void MakeScreenFade() {
  if (UI::Fade::IsExistInstance()) return;
  Scenes::MakePersistent(Instantiate(Resources::Require<GameObject>("ScreenFade")));
}

}  // namespace

void RoomDateTest::SetUp() {
  ListGameScenes();
  StandInScene("SceneHomeNew", "Home");
  // Must be written before MakeScreenFade, which requires the prefab by this file's name.
  WriteFile(dataDir() / "assets/ScreenFade.xml", kScreenFade);
  LogIn();
  // A fixed seed makes the random draws repeat from run to run.
  TAVRO::RoomDate::DateRandom::Seed(7);
}

void RoomDateTest::TearDown() {
  // Requests still under way end before the state they could touch is reset.
  WaitForNetwork();
  TAVRO::RoomDate::ResetRoomDates();
  LeaveApps({"room000_00", "room000_01", "SceneRoomDateVideo", "SceneHomeDate", "SceneHomeNew"});
  GameTest::TearDown();
}

void RoomDateTest::OpenMap(bool settle) {
  PrepareApps();
  MakeScreenFade();
  SceneManager::LoadAsync(SceneId::SceneHomeNew, false, true);
  // The home has to be settled before the date map is loaded over it.
  SettleApps();
  AppSceneManager::LoadAppScene(SceneId::SceneHomeDate);
  if (settle) SettleApps();
}

void RoomDateTest::OpenCall() {
  OpenMap();
  driver.WaitFor("Pin105");
  driver.Seconds(1);
  driver.Tap("Pin105");
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneRoomDateVideo")); },
                   "the call");
}

std::string RoomDateTest::OpenRoom() {
  // While a script moves from one to the other, the newer is the one in view.
  for (const char* room : {"room000_01", "room000_00"}) {
    if (Scenes::Find(room)) return room;
  }
  return "";
}

void RoomDateTest::WaitForLine(const std::string& text) {
  // Everything is looked up again on each poll, since the window may not exist yet; a missing
  // window, component or label just means waiting on. A part of the line is enough to match.
  driver.WaitUntil(
      [&] {
        const Ref<GameObject> window = GameObject::Find("SerifWindow");
        const auto serif =
            window ? window->GetComponent<TAVRO::RoomDate::RoomDateSerifUI>() : nullptr;
        const Ref<Text> body = serif ? serif->MessageLabel() : nullptr;
        return body && window->activeInHierarchy() && Contains(body->text, text);
      },
      "the line \"" + text + "\"");
}

std::vector<int> RoomDateTest::Reported(std::string_view operation) {
  std::vector<int> ids;
  for (const auto& received : server.received(operation)) {
    if (operation == "scenario/start") {
      const auto body = FromJson<TAVRO::Network::Api::ScenarioStart::PostData>(received.json);
      // A start report with no scenario adds 0 instead of being dropped, so the list keeps one
      // entry per request. Any operation other than "scenario/start" is parsed as an end report.
      ids.push_back(body->scenario.empty() ? 0 : body->scenario.front().scenario_id);
    } else {
      ids.push_back(
          FromJson<TAVRO::Network::Api::ScenarioEnd::PostData>(received.json)->scenario_id);
    }
  }
  return ids;
}

int RoomDateTest::ScenarioId(const std::string& code) {
  const auto row = TAVRO::Network::ResponseCache::Tables().GetScenarioByScenarioCode(code);
  // An unknown code gives 0.
  return row ? row->scenario_id : 0;
}
