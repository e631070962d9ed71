#pragma once

#include <string>
#include <vector>

#include "content/localize/localize_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/render/screen.h"
#include "net/api/event.h"
#include "tests/home/home_test.h"
#include "wanderling/detail/wanderling_tab_wid_ui.h"
#include "wanderling/entry.h"
#include "wanderling/list/wanderling_tab_toggle_ui.h"
#include "wanderling/list/wanderling_ui.h"

namespace WanderlingTest {

using TAVRO::SceneWanderling::SceneWanderling;
using TAVRO::SceneWanderling::WanderlingTabWidUI;
using TAVRO::SceneWanderling::WanderlingUI;
namespace Api = TAVRO::Network::Api;

// The sample's re-runs (sample/home/server/revival_events.tsv, sample/wanderling): 201 to 203
// began in 2026 and run now; 204 to 206 began in 2025 and their re-runs are over; 204's first
// start is free and plays an opening story, 205 takes two tickets, 206 paid currency only; 207, a
// box-gacha event of 2025, and 208, of 2026, never ran again.
constexpr int kMasquerade = 201, kLanterns = 202, kWaltz = 203, kRoseTea = 204, kRooftop = 205,
              kLibrary = 206, kBazaar = 207, kPicnic = 208;
constexpr int kTicket = 1301;

/// The re-run app against the local server, opened from the home's folder of past events.
class WanderlingTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    SceneWanderling::option() = {};
    SceneWanderling::eventTopGoQuestOption() = nullptr;
    SceneWanderling::year() = 0;
  }
  // The year a sample event begins in, as the server has moved it to the day the game runs.
  int ServerYear(const char* sampleStart) {
    return server.game().calendar().Move(*DateTime::ParseZoned(sampleStart)).ToLocalTime().Year();
  }
  // The earliest re-run's year, which every other re-run that ran is listed under too.
  int BazaarYear() { return ServerYear("2025-02-01 04:00:00 +00:00"); }
  std::string YearButton(int year) {
    return "Filter/Card/Scroll/Viewport/Content/Year" + std::to_string(year);
  }

  void OpenApp(bool skipLesson = true) {
    ReachHome();
    WaitForSilence();
    WaitForNetwork();
    TAVRO::Tutorial::TutorialManager::SetTutorialStep(
        TAVRO::Network::TutorialType::Revival,
        skipLesson ? TAVRO::Tutorial::TutorialStep::AdvPrologue
                   : TAVRO::Tutorial::TutorialStep::Start,
        false);
    ShowAppList();
    ShowAppPageOf("Icon_Eventlist");
    driver.Tap("Icon_Eventlist");
    driver.WaitFor("EventList/Folder/Title");
    driver.Seconds(0.5f);
    // The icon's picture sits above its name, 120 units up in the 1920x1080 layout.
    const float scale = std::min(static_cast<float>(Screen::width()) / 1920.0f,
                                 static_cast<float>(Screen::height()) / 1080.0f);
    driver.TapAt(
        driver.Locate(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_APP_WANDERLING"))) +
        Vec2(0, 120 * scale));
    WaitForList();
  }

  void WaitForList() {
    driver.WaitUntil([] { return Screen() && !Screen()->Tabs().empty(); }, "the re-run tabs");
    WaitForNetwork();
    driver.Seconds(0.6f);
  }

  static Ref<WanderlingUI> Screen() {
    const Ref<GameObject> screen = GameObject::Find("Screen");
    return screen ? screen->GetComponent<WanderlingUI>() : nullptr;
  }
  static Ref<WanderlingTabWidUI> Panel() { return Screen()->CurrentView(); }
  /// The shown panel's object, for taps on its buttons: "Page1/DetailPanel/..." or "Page2/...".
  static std::string PanelPath() {
    return Panel()->transform()->parent()->gameObject()->name + "/DetailPanel";
  }
  static std::vector<int> TabIds() {
    std::vector<int> ids;
    for (const auto& tab : Screen()->Tabs()) {
      if (tab && tab->gameObject()->activeSelf()) ids.push_back(tab->eventId());
    }
    return ids;
  }
  /// Whether the event's tab shows that mark ("Reproduce", "Free"), in view or scrolled away.
  static bool TabMarkShown(int eventId, const char* mark) {
    for (const auto& tab : Screen()->Tabs()) {
      if (tab->eventId() == eventId)
        return tab->transform()->Find(mark)->gameObject()->activeSelf();
    }
    return false;
  }
  void TapTab(int eventId) {
    driver.Tap(fmt::format("Tab{}", eventId));
    WaitForDetail(eventId);
  }
  void WaitForDetail(int eventId) {
    driver.WaitUntil([eventId] { return Panel()->SelectEventId() == eventId; }, "the detail");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }
};

}  // namespace WanderlingTest
