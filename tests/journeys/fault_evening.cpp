#include "tests/journeys/fault_evening.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "data/items/item_data_manager.h"
#include "data/save/save_data.h"
#include "engine/base/files.h"
#include "engine/driver/screen_survey.h"
#include "net/client/network_dialog.h"
#include "net/network_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace FaultEvening {
namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Network::NetworkManager;

// A step hangs when this long passes with no request reaching the server: long enough for a step
// and the waits between a fault's resends, short enough to tell a hang. Game time is not held to
// a request in flight while other work keeps ending, so on a loaded machine the game's own eleven
// sends of a failing request can take several times this: the count starts again at each one, up
// to a whole that no sound step needs.
constexpr int kFramesForAFaultedStep = 60 * 60;
constexpr int kMostFramesForAFaultedStep = 10 * kFramesForAFaultedStep;
constexpr int kMostBackPresses = 12;
// A target still moving after a second is tapped where it is; a dialog covering it each time it is
// tapped, a few times over, is a dialog that does not go.
constexpr float kSecondsForATargetToSettle = 1.5f;
constexpr int kMostTapsOfATarget = 5;
constexpr int kMostAppPageSearches = 3;
// How the taps of the player's answers to a network dialog are noted.
constexpr const char* kAnsweredDialog = "the network dialog";
// Long enough for a dialog that comes up as an icon is tapped to be answered.
constexpr float kSecondsForAnIconToRespond = 0.5f;
// Set by `./test --long`: every request and every write of a stretch fails in turn.
constexpr const char* kEveryFaultVariable = "TAVRO_FAULTS_EVERY";
// Set to N, or to FIRST-LAST, to try only those places: a failure's trace names its N.
constexpr const char* kFaultPlacesVariable = "TAVRO_FAULTS_AT";

// The titles of the dialogs a failed exchange or download can bring; each has one button, which
// tries again or restarts.
constexpr std::string_view kNetworkDialogTitles[] = {
    TAVRO::Network::kBusyDialog.title, TAVRO::Network::kFailureDialog.title,
    TAVRO::Network::kTimeoutDialog.title, TAVRO::Network::kRebootDialog.title, "NETWORK_00001",
    // A battle whose start or end the connection refused stops, back to where it began.
    "BATTLE_ERROR_TITLE"};

const char* KindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::Http500:
      return "Http500";
    case FaultKind::CutBody:
      return "CutBody";
    case FaultKind::ErrorStatus:
      return "ErrorStatus";
    case FaultKind::Write:
      return "FailingWrite";
  }
  return "?";
}

Fault MakeFault(FaultKind kind) {
  switch (kind) {
    case FaultKind::Http500:
      return Fault::Http500();
    case FaultKind::CutBody:
      return Fault::Cut();
    default:
      // Made when used: an error status carries the server's time.
      return Fault::Status(TAVRO::Network::AppStatus::Retry);
  }
}

bool DialogOpen() {
  using TAVRO::Modal::ModalManager;
  return ModalManager::IsExistInstance() &&
         std::ranges::any_of(ModalManager::ObjectList(),
                             [](const Ref<GameObject>& dialog) { return bool(dialog); });
}

bool EveryFault() {
  const char* every = std::getenv(kEveryFaultVariable);
  return every && std::string_view(every) == "1";
}

// The places asked for, within the clean run's count; none when the variable is not set.
std::set<int> AskedPlaces(int count) {
  const char* asked = std::getenv(kFaultPlacesVariable);
  if (!asked) return {};
  int first = 0;
  int last = 0;
  const int read = std::sscanf(asked, "%d-%d", &first, &last);
  if (read < 2) last = first;
  std::set<int> places;
  for (int n = std::max(first, 1); n <= std::min(last, count); ++n) places.insert(n);
  return places;
}

}  // namespace

void PrintTo(FaultKind kind, std::ostream* out) { *out << KindName(kind); }
std::string FaultName(const ::testing::TestParamInfo<FaultKind>& info) {
  return KindName(info.param);
}

void FaultEveningTest::TearDown() {
  engine::SetWriteFault(nullptr);
  LeaveApps({"SceneGacha",    "SceneBoxGacha", "SceneContacts",      "SceneShop",
             "SceneMission",  "ScenePost",     "SceneJOBS",          "SceneQuest",
             "room000_00",    "room000_01",    "SceneRoomDateVideo", "SceneHomeDate",
             "SceneAdv",      "SceneBattle",   "SceneRhythmGame",    "SceneDailyQuest",
             "SceneVestaire", "SceneOption",   "SceneUmbracast",     "SceneGlintly"});
  VeteranJourneyTest::TearDown();
}

void FaultEveningTest::Run() {
  const FaultKind kind = GetParam();
  Begin();
  const Ledger before = OnTheServer();
  const Outcome clean = PlayStretch(kind, 0, nullptr);
  if (HasFatalFailure()) return;
  ASSERT_NE(clean.ledger, before) << "the clean run changed nothing";
  ASSERT_GT(clean.count, 0) << "the clean run made no "
                            << (kind == FaultKind::Write ? "write" : "request");
  Check(clean.ledger);
  const std::vector<int> places = Spread(clean);
  RecordProperty(kind == FaultKind::Write ? "writes" : "requests", clean.count);
  RecordProperty("faulted_runs", static_cast<int>(places.size()));
  for (const int n : places) {
    SCOPED_TRACE(::testing::Message() << KindName(kind) << " at " << n << " of " << clean.count);
    // A long run tells how far it has come.
    std::printf("[ fault    ] %s at %d of %d\n", KindName(kind), n, clean.count);
    std::fflush(stdout);
    Begin();
    PlayStretch(kind, n, &clean);
    if (HasFatalFailure()) return;
    Check(clean.ledger);
    if (HasFatalFailure()) return;
  }
}

void FaultEveningTest::Begin() {
  if (std::exchange(begun_, true)) Reinstall();
  ReachTitle();
  AtTheTitle();
  // The title may have read the player's records before the change: the game starts again and
  // reads them after it.
  Relaunch();
  ReachTitle();
  if (!StartsAtTheTitle()) {
    PlayUntil(&AtRestOnTheHome, "the home");
    WaitForNetwork();
  }
  server.ForgetReceived();
}

void FaultEveningTest::Arm(FaultKind kind, int failing, const Outcome& clean) {
  if (kind != FaultKind::Http500) return server.Fail("", MakeFault(kind), 1, failing - 1);
  // The request fails however often the game sends it again by itself, until the player has met
  // the dialog and chosen to try again.
  const std::string& name = clean.names.at(failing - 1);
  const auto before = clean.names.begin() + (failing - 1);
  const int earlier = static_cast<int>(std::count(clean.names.begin(), before, name));
  server.Fail(name, MakeFault(kind), TAVRO::Network::NetworkManager::RetryCountMax + 1, earlier);
}

FaultEveningTest::Outcome FaultEveningTest::PlayStretch(FaultKind kind, int failing,
                                                        const Outcome* clean) {
  writes_ = 0;
  const bool isWrite = kind == FaultKind::Write;
  if (isWrite) {
    engine::SetWriteFault([this, failing](const Path&) { return ++writes_ == failing; });
  } else if (failing > 0) {
    Arm(kind, failing, *clean);
  }
  Play();
  if (!HasFatalFailure()) ComeBack();
  Settle();
  engine::SetWriteFault(nullptr);
  server.Recover();
  TakeFaultReports(failing > 0 ? kind : FaultKind::Http500);

  Outcome outcome{.ledger = OnTheServer(),
                  .count = isWrite ? writes_.load() : server.Count(""),
                  .names = server.Names()};
  for (size_t place = 0; place < outcome.names.size(); ++place) {
    for (const std::string& change : Changes()) {
      if (outcome.names[place].starts_with(change)) outcome.changing.push_back(int(place) + 1);
    }
  }
  return outcome;
}

void FaultEveningTest::ComeBack() {
  for (int press = 0; press < kMostBackPresses && !AtRestOnTheHome(); ++press) {
    if (SceneManager::IsLoaded(SceneId::SceneHomeNew) &&
        SceneManager::CurrentSceneId() == SceneId::SceneHomeNew) {
      break;
    }
    if (!AnswerNetworkDialog()) driver.Back();
    Pause(1);
  }
  Await(&AtRestOnTheHome, "the home after the stretch");
}

void FaultEveningTest::Check(const Ledger& clean) {
  Settle();
  using Status = OrbisUtil::LocalSaveData::Status;
  EXPECT_EQ(TAVRO::Data::SaveData::Instance().Load(), Status::Success) << "the save is whole";
  // What the stretch left undelivered may be delivered as the game starts again.
  Relaunch();
  ComeHome();
  const Ledger held = OnTheServer();
  EXPECT_EQ(held, clean) << "the server holds what a clean run leaves";
  const Ledger shown = Shown();
  ASSERT_FALSE(shown.empty());
  for (const auto& [name, count] : shown) {
    EXPECT_EQ(count, held.contains(name) ? held.at(name) : -1)
        << name << ": after a restart the client shows what the server holds";
  }
}

void FaultEveningTest::TakeFaultReports(FaultKind kind) {
  for (const std::string& error : TakeErrors()) {
    const bool expected =
        (kind == FaultKind::Write && error.find("cannot write") != std::string::npos) ||
        (kind == FaultKind::ErrorStatus && error.find("[NetworkManager.Request] api=") == 0);
    if (!expected) ADD_FAILURE() << "reported: " << error;
  }
}

std::vector<int> FaultEveningTest::Spread(const Outcome& clean) const {
  std::set<int> places;
  if (std::getenv(kFaultPlacesVariable)) {
    places = AskedPlaces(clean.count);
  } else if (EveryFault()) {
    for (int n = 1; n <= clean.count; ++n) places.insert(n);
  } else {
    // The ordinary run tries the first and the last request and those that change the server;
    // of the writes, fewer and quicker, the middle one too.
    places = {1, clean.count};
    if (GetParam() == FaultKind::Write) {
      places.insert((clean.count + 1) / 2);
    } else {
      places.insert(clean.changing.begin(), clean.changing.end());
    }
  }
  return {places.begin(), places.end()};
}

bool FaultEveningTest::AnswerNetworkDialog() {
  using TAVRO::Localize::LocalizeManager;
  // Asked before every frame of a stretch, and a look at the screen costs more than the frame: a
  // dialog is looked for only while one is open, and one look serves all the titles, until a tap
  // is tried and lets frames pass.
  if (!DialogOpen()) return false;
  std::optional<engine::ScreenSurvey> screen;
  for (const std::string_view title : kNetworkDialogTitles) {
    if (!screen) screen.emplace();
    if (!screen->IsVisible(ByText(LocalizeManager::Get(title))) || !screen->TapPoint("Positive")) {
      continue;
    }
    screen.reset();
    if (TapNow("Positive")) {
      taps_.emplace_back(kAnsweredDialog);
      return true;
    }
  }
  return false;
}

void FaultEveningTest::Await(const std::function<bool()>& done, std::string_view what) {
  // After a step that failed, the rest of the stretch is not played.
  if (HasFatalFailure()) return;
  int heard = server.ReceivedCount();
  for (int frame = 0, idle = 0; frame < kMostFramesForAFaultedStep && idle < kFramesForAFaultedStep;
       ++frame, ++idle) {
    if (done()) return;
    NextFrame();
    if (const int now = server.ReceivedCount(); now != heard) {
      heard = now;
      idle = 0;
    }
  }
  // What the game reported often explains what the player was left with.
  Shot("fault_evening_not_reached");
  FAIL() << Situation(what) << "\nreported: " << ::testing::PrintToString(TakeErrors());
}

void FaultEveningTest::NextFrame() {
  if (!AnswerNetworkDialog()) driver.Frames();
}

void FaultEveningTest::AwaitShown(const Target& target) {
  Await([&] { return driver.IsVisible(target); }, target.ToString());
}

void FaultEveningTest::AwaitGone(const Target& target) {
  Await([&] { return !driver.IsVisible(target); }, target.ToString() + " gone");
}

void FaultEveningTest::Press(const Target& target, std::string name) {
  // A dialog can come up over the target while the tap waits for it to settle: the dialog is
  // answered, and the tap tried again once the target is back.
  for (int tap = 0; tap < kMostTapsOfATarget; ++tap) {
    Await([&] { return driver.IsTappable(target); }, name);
    if (HasFatalFailure()) return;
    if (TapNow(target, kSecondsForATargetToSettle)) {
      taps_.push_back(std::move(name));
      return;
    }
  }
  FAIL() << Situation(name + " tapped");
}

void FaultEveningTest::Pause(float seconds) {
  if (HasFatalFailure()) return;
  const int frames = static_cast<int>(seconds * 60);
  for (int frame = 0; frame < frames; ++frame) NextFrame();
}

void FaultEveningTest::Settle() {
  Await([] { return !NetworkManager::IsConnecting(); }, "the network at rest");
}

void FaultEveningTest::OpenApp(const char* icon) {
  using TAVRO::SceneHome::UI::AppMenuManager;
  Press("PageRight");
  // A dialog that comes up as the pages turn takes the drags meant for them: once it is answered,
  // the pages are turned again from the first.
  for (int search = 0; search < kMostAppPageSearches; ++search) {
    Await(
        [] {
          return !TAVRO::SceneHome::UI::HomeUI::Instance()->IsPlayingUIAnimation() &&
                 AppMenuManager::IsPageMoveFinished() && !DialogOpen();
        },
        "the app list");
    if (HasFatalFailure()) return;
    const bool turned = Within(kSecondsForATargetToSettle, [&] {
      TurnToTheFirstAppPage();
      ShowAppPageOf(icon);
    });
    if (turned && driver.IsTappable(icon)) break;
  }
  // A dialog that comes up as the icon is tapped takes the tap: once it is answered and the home
  // is as it was, the icon is tapped again.
  for (int tap = 0; tap < kMostTapsOfATarget; ++tap) {
    const auto answered = std::ranges::count(taps_, std::string(kAnsweredDialog));
    Press(icon);
    Pause(kSecondsForAnIconToRespond);
    const bool tookTheTap = std::ranges::count(taps_, std::string(kAnsweredDialog)) > answered;
    if (!tookTheTap || !AtRestOnTheHome() || !driver.IsTappable(icon)) return;
  }
}

void FaultEveningTest::TurnToTheFirstAppPage() {
  using TAVRO::SceneHome::UI::AppMenuManager;
  constexpr float kPageDrag = 360;
  while (AppMenuManager::CurrentPageIndex() > 0 && !DialogOpen()) {
    driver.Drag("AppScroll", Vec2(kPageDrag, 0));
    driver.WaitUntil([] { return AppMenuManager::IsPageMoveFinished(); }, "the page to turn");
  }
}

void FaultEveningTest::AwaitApp(SceneId scene, std::string_view app) {
  Await(
      [scene] {
        return SceneManager::IsLoaded(scene) && EventSystemInstance::Enabled() &&
               !LoadingManager::IsViewSimple() &&
               !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
      },
      app);
  Settle();
  Pause(0.5f);
}

Ledger FaultEveningTest::ItemsOnTheServer(std::initializer_list<int> itemIds) {
  Ledger ledger;
  for (const int id : itemIds) ledger[fmt::format("item {}", id)] = ServerCount(id);
  return ledger;
}

Ledger FaultEveningTest::ItemsShown(std::initializer_list<int> itemIds) {
  Ledger ledger;
  for (const int id : itemIds) {
    ledger[fmt::format("item {}", id)] = TAVRO::Data::ItemDataManager::TotalCountByItemId(id);
  }
  return ledger;
}

}  // namespace FaultEvening
