// The returning player's way from launch to the home, with one request or one file write failing,
// for every request and every write the way makes. The player must meet a dialog or a retry, and
// reach the home in the end: never a crash, a stuck overlay or a lost save.
#include <gmock/gmock.h>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "engine/base/files.h"
#include "home/system/home_system.h"
#include "tests/journeys/journey_test.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Modal::ModalManager;

// Long enough for every retry the way can need, short enough to tell a hang.
constexpr int kFramesToHome = 60 * 90;

class FaultJourneyTest : public JourneyTest {
 protected:
  static bool AtRestOnTheHome() {
    return SceneManager::IsLoaded(SceneId::SceneHomeNew) && TAVRO::Home::HomeSystem::Instance() &&
           !LoadingManager::IsViewSimple() &&
           std::ranges::none_of(ModalManager::ObjectList(),
                                [](const auto& dialog) { return bool(dialog); }) &&
           EventSystemInstance::Enabled();
  }

  // Plays as someone who taps the title and answers every dialog with its first button.
  void PlayToHome() {
    Launch(SampleAccount::Veteran());
    for (int frame = 0; frame < kFramesToHome; ++frame) {
      if (AtRestOnTheHome()) return;
      const char* button = driver.IsTappable("Positive")    ? "Positive"
                           : driver.IsTappable("GameStart") ? "GameStart"
                                                            : nullptr;
      button ? void(TapNow(button)) : driver.Frames();
    }
    FAIL() << "the home was not reached; scene " << EnumName(SceneManager::CurrentSceneId())
           << ", input " << (EventSystemInstance::Enabled() ? "on" : "off") << ", overlay "
           << (LoadingManager::IsViewSimple() ? "up" : "down") << ", "
           << std::ranges::count_if(ModalManager::ObjectList(),
                                    [](const auto& d) { return bool(d); })
           << " dialogs, requests " << ::testing::PrintToString(server.Names()) << "; on screen:\n"
           << driver.Dump();
  }

  // A fault is expected to be reported; anything else is a finding.
  void TakeReportedFaults() {
    for (const std::string& error : TakeErrors()) {
      const bool expected =
          error.find("Error") != std::string::npos || error.find("fail") != std::string::npos;
      if (!expected) ADD_FAILURE() << error;
    }
  }

  // The requests of a clean run, which every faulty run then breaks one by one.
  int CleanRun() {
    PlayToHome();
    return static_cast<int>(server.received().size());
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

  void Again() {
    TakeReportedFaults();
    server.Recover();
    Relaunch();
    server.ForgetReceived();
  }
};

TEST_F(FaultJourneyTest, EveryFailingRequestOnTheWayHomeEndsInADialogOrARetry) {
  const int requests = CleanRun();
  ASSERT_GT(requests, 10);
  const struct {
    const char* name;
    Fault fault;
  } kinds[] = {{"HTTP 500", Fault::Http500()},
               {"cut body", Fault::Cut()},
               {"error status", Fault::Status(TAVRO::Network::AppStatus::Retry)}};
  for (const auto& kind : kinds) {
    for (int n = 1; n <= requests; ++n) {
      SCOPED_TRACE(::testing::Message() << kind.name << " on request " << n);
      Again();
      server.Fail("", kind.fault, 1, n - 1);
      PlayToHome();
      if (HasFatalFailure()) return;
    }
  }
  Again();
}

TEST_F(FaultJourneyTest, EveryFailingWriteOnTheWayHomeLosesNoSave) {
  const int writes = CleanRunWrites();
  ASSERT_GT(writes, 0);
  for (int n = 1; n <= writes; ++n) {
    SCOPED_TRACE(::testing::Message() << "write " << n);
    Again();
    const std::string before =
        engine::ReadFile(TAVRO::Data::SaveData::Instance().SavePath()).value_or("");
    int count = 0;
    engine::SetWriteFault([&count, n](const Path&) { return ++count == n; });
    PlayToHome();
    engine::SetWriteFault(nullptr);
    if (HasFatalFailure()) return;
    // The save is whole: either as it was or as it is now, and readable.
    EXPECT_EQ(TAVRO::Data::SaveData::Instance().Load(), OrbisUtil::LocalSaveData::Status::Success);
    EXPECT_FALSE(before.empty());
  }
  Again();
}

}  // namespace
