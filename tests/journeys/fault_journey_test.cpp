// The returning player's way from launch to the home, on a device new to the game and again on one
// that has played it, with one request or one file write failing, for every request and every
// write the way makes. The player must meet a dialog or a retry, and reach the home in the end:
// never a crash, a stuck overlay or a lost save.
#include <gmock/gmock.h>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "engine/base/files.h"
#include "home/system/home_system.h"
#include "net/network_manager.h"
#include "tests/journeys/journey_test.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Modal::ModalManager;
using TAVRO::Network::NetworkManager;

// Long enough for every retry the way can need, short enough to tell a hang.
constexpr int kFramesToHome = 60 * 90;
// A fault brings a few retries, but never twice the requests or writes of a clean run.
constexpr int kMostRequestsPerClean = 2;

enum class Device { New, Played };

class FaultJourneyTest : public JourneyTest {
 protected:
  static bool AtRestOnTheHome() {
    return SceneManager::IsLoaded(SceneId::SceneHomeNew) &&
           TAVRO::SceneHome::HomeSystem::Instance() && !LoadingManager::IsViewSimple() &&
           std::ranges::none_of(ModalManager::ObjectList(),
                                [](const auto& dialog) { return bool(dialog); }) &&
           EventSystemInstance::Enabled();
  }

  // Plays as someone who taps the title and answers every dialog with its first button, until the
  // home is at rest and has had nothing more to ask the server for a while: the requests the home
  // makes once it is shown belong to the way too.
  void PlayToHome() {
    constexpr int kQuietFrames = 60 * 2;
    Launch(SampleAccount::Veteran());
    int quiet = 0;
    for (int frame = 0; frame < kFramesToHome; ++frame) {
      quiet = AtRestOnTheHome() && !NetworkManager::IsConnecting() ? quiet + 1 : 0;
      if (quiet > kQuietFrames) return;
      const char* button = driver.IsTappable("Positive")    ? "Positive"
                           : driver.IsTappable("GameStart") ? "GameStart"
                                                            : nullptr;
      button ? void(TapNow(button)) : driver.Frames();
    }
    FAIL() << "the home was not reached or did not settle; scene "
           << EnumName(SceneManager::CurrentSceneId()) << ", input "
           << (EventSystemInstance::Enabled() ? "on" : "off") << ", overlay "
           << (LoadingManager::IsViewSimple() ? "up" : "down") << ", "
           << std::ranges::count_if(ModalManager::ObjectList(),
                                    [](const auto& d) { return bool(d); })
           << " dialogs, requests " << ::testing::PrintToString(server.Names()) << "; on screen:\n"
           << driver.Dump();
  }

  // A fault is expected to be reported; anything else is a finding.
  void TakeReportedFaults() {
    for (const std::string& error : TakeErrors()) {
      const bool expected = error.find("Error") != std::string::npos ||
                            error.find("fail") != std::string::npos ||
                            error.find("cannot write") != std::string::npos;
      if (!expected) ADD_FAILURE() << error;
    }
  }

  // The requests of a clean run.
  int CleanRun() {
    PlayToHome();
    return server.Count("");
  }

  // The file writes of a clean run.
  int CleanRunWrites() {
    int count = 0;
    engine::SetWriteFault([&count](const Path&) {
      ++count;
      return false;
    });
    PlayToHome();
    engine::SetWriteFault(nullptr);
    return count;
  }

  // Each run starts where the clean run did: on a new device, or on the one the clean run used.
  void Again(Device device) {
    TakeReportedFaults();
    server.Recover();
    device == Device::New ? Reinstall() : Relaunch();
    server.ForgetReceived();
  }

  // A run on a device that has played already starts after one clean run.
  void Prepare(Device device) {
    if (device == Device::Played) {
      PlayToHome();
      Again(device);
    }
  }
};

// The fault is made when it is used: an error status carries the server's time.
struct FaultKind {
  const char* name;
  Fault (*make)();
};

void PrintTo(const FaultKind& kind, std::ostream* out) { *out << kind.name; }

const FaultKind kFaultKinds[] = {
    {"Http500", &Fault::Http500},
    {"CutBody", &Fault::Cut},
    {"ErrorStatus", [] { return Fault::Status(TAVRO::Network::AppStatus::Retry); }}};

std::string DeviceName(Device device) {
  return device == Device::New ? "OnANewDevice" : "OnAPlayedDevice";
}
void PrintTo(Device device, std::ostream* out) { *out << DeviceName(device); }

class FailingRequestJourneyTest
    : public FaultJourneyTest,
      public ::testing::WithParamInterface<std::tuple<FaultKind, Device>> {};

// The fault moves on request by request until a run ends before reaching it, so that it reaches
// the last request of a run however many the way makes; a fault may bring retries and so more.
TEST_P(FailingRequestJourneyTest, EndsInADialogOrARetry) {
  const auto& [kind, device] = GetParam();
  Prepare(device);
  const int requests = CleanRun();
  ASSERT_GT(requests, 10);
  for (int n = 1;; ++n) {
    SCOPED_TRACE(::testing::Message() << kind.name << " on request " << n);
    ASSERT_LE(n, requests * kMostRequestsPerClean) << "the way home never ends";
    Again(device);
    server.Fail("", kind.make(), 1, n - 1);
    PlayToHome();
    if (HasFatalFailure()) return;
    if (server.Count("") < n) break;
  }
  Again(device);
}

INSTANTIATE_TEST_SUITE_P(, FailingRequestJourneyTest,
                         ::testing::Combine(::testing::ValuesIn(kFaultKinds),
                                            ::testing::Values(Device::New, Device::Played)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  DeviceName(std::get<1>(info.param));
                         });

class FailingWriteJourneyTest : public FaultJourneyTest,
                                public ::testing::WithParamInterface<Device> {};

TEST_P(FailingWriteJourneyTest, LosesNoSave) {
  const Device device = GetParam();
  Prepare(device);
  const int writes = CleanRunWrites();
  ASSERT_GT(writes, 0);
  for (int n = 1;; ++n) {
    SCOPED_TRACE(::testing::Message() << "write " << n);
    ASSERT_LE(n, writes * kMostRequestsPerClean) << "the way home never ends";
    Again(device);
    const std::string before =
        engine::ReadFile(TAVRO::Data::SaveData::Instance().SavePath()).value_or("");
    int count = 0;
    engine::SetWriteFault([&count, n](const Path&) { return ++count == n; });
    PlayToHome();
    engine::SetWriteFault(nullptr);
    if (HasFatalFailure()) return;
    // The save is whole: either as it was or as it is now, and readable. On a new device the
    // first save may be the write that failed, and then there is still none.
    using Status = OrbisUtil::LocalSaveData::Status;
    const Status loaded = TAVRO::Data::SaveData::Instance().Load();
    if (!before.empty() || loaded != Status::FileNotFound) EXPECT_EQ(loaded, Status::Success);
    if (count < n) break;
  }
  Again(device);
}

INSTANTIATE_TEST_SUITE_P(, FailingWriteJourneyTest, ::testing::Values(Device::New, Device::Played),
                         [](const auto& info) { return DeviceName(info.param); });

}  // namespace
