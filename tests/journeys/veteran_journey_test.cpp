// A returning player's evening, by taps only: the title, the home, a chat read to its end, a call
// heard to its end, the friends, the notices, and the home again after the game was ended without
// warning.
#include <gmock/gmock.h>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "home/system/home_system.h"
#include "tests/journeys/journey_test.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Modal::ModalManager;

// Long enough for a chat or a call read line by line, short enough to tell a hang.
constexpr int kFramesForAStep = 60 * 60 * 2;

// What the player taps to go on: past the title and the dialogs, through the lines and answers.
constexpr const char* kGoingOn[] = {
    "Positive",
    "GameStart",
    "Choices/List/Choice1",
    "InputForm/Texts/Rows/Answer1",
    "InputForm/Stamps/Rows/Answer1",
    "TapCatcher",
};

class VeteranJourneyTest : public JourneyTest {
 protected:
  static bool AtRestOnTheHome() {
    return SceneManager::IsLoaded(SceneId::SceneHomeNew) && TAVRO::Home::HomeSystem::Instance() &&
           SceneManager::CurrentSceneId() == SceneId::SceneHomeNew &&
           !LoadingManager::IsViewSimple() &&
           std::ranges::none_of(ModalManager::ObjectList(),
                                [](const auto& dialog) { return bool(dialog); }) &&
           EventSystemInstance::Enabled();
  }

  void PlayUntil(const std::function<bool()>& done, std::string_view goal) {
    for (int frame = 0; frame < kFramesForAStep; ++frame) {
      if (done()) return;
      if (!TapFirstOf(kGoingOn)) driver.Frames();
    }
    FAIL() << Situation(goal);
  }

  /// Until there has been nothing to tap for a while: a chat has nothing more to say.
  void PlayUntilQuiet(std::string_view goal) {
    constexpr int kQuietFrames = 60 * 10;
    int quiet = 0;
    for (int frame = 0; frame < kFramesForAStep; ++frame) {
      if (TapFirstOf(kGoingOn)) {
        quiet = 0;
        continue;
      }
      driver.Frames();
      if (++quiet == kQuietFrames) return;
    }
    FAIL() << Situation(goal);
  }

  void Go(const char* target) {
    driver.Tap(target);
    taps_.emplace_back(target);
  }

  void GoHome() {
    while (!SceneManager::IsLoaded(SceneId::SceneHomeNew) ||
           SceneManager::CurrentSceneId() != SceneId::SceneHomeNew) {
      driver.Back();
      driver.Seconds(1);
    }
    PlayUntil(&AtRestOnTheHome, "the home");
  }

  /// The first room on the list with something unread.
  std::string UnreadRoom() {
    constexpr int kRoomsLooked = 20;
    for (int room = 1; room <= kRoomsLooked; ++room) {
      if (driver.IsVisible(fmt::format("Room{}/Badge/Count", room)))
        return fmt::format("Room{}", room);
    }
    ADD_FAILURE() << "no room has anything unread";
    return "Room1";
  }

  void OpenFromTheAppList(const char* app) {
    Go("PageRight");
    Go(app);
  }
};

TEST_F(VeteranJourneyTest, ChatsCallsMeetsFriendsReadsNoticesAndComesBackAfterARestart) {
  Launch(SampleAccount::Veteran());
  PlayUntil(&AtRestOnTheHome, "the home");
  Shot("journey_veteran_home");

  OpenFromTheAppList("Icon_Chat/Button");
  driver.WaitFor("Room1");
  Go(UnreadRoom().c_str());
  PlayUntilQuiet("the chat's end");
  Shot("journey_veteran_chat");
  // Read to its end or left on the way, the chat is reported as the room closes.
  const auto reported = [&] {
    return server.Count("scenario/end") + server.Count("scenario/break");
  };
  const int before = reported();
  Go("Header/Back");
  PlayUntil([&] { return reported() > before; }, "the chat reported");
  GoHome();

  OpenFromTheAppList("Icon_Phone/Button");
  Go("ContactsTab");
  Go("Contact1");
  Go("Call60101");
  const int endedBeforeTheCall = server.Count("scenario/end");
  PlayUntil([&] { return server.Count("scenario/end") > endedBeforeTheCall; }, "the call's end");
  Shot("journey_veteran_call");
  PlayUntil([&] { return driver.IsTappable("Header/Back"); }, "the call list");
  Go("Header/Back");
  Go("FriendsTab");
  driver.WaitFor("Friend1");
  Shot("journey_veteran_friends");
  GoHome();

  Go("NoticeWid/Toast/NoticeButton");
  driver.Seconds(1);
  Shot("journey_veteran_notices");
  GoHome();

  Relaunch();
  Launch(SampleAccount::Veteran());
  PlayUntil(&AtRestOnTheHome, "the home after a restart");
  EXPECT_EQ(server.Count("user/getFriendList"), 1);
  EXPECT_GE(server.Count("scenario/start"), 2) << "the chat and the call";
}

}  // namespace
