// The room's timeline while a chat plays: the mark of someone writing below, and what is left
// when the app goes in the middle of a chat.
#include "chat_phone/chat/commands/chat_select_controller.h"
#include "chat_phone/chat/commands/sns_commands.h"
#include "chat_phone/chat/room/room.h"
#include "chat_phone/chat/room/select/select_view.h"
#include "chat_phone/chat/scene_chat.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/scenes.h"
#include "scenario/script_runner.h"
#include "tests/chat_phone/chat_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;

TEST_F(ChatTest, AReaderScrolledUpSeesThatSomeoneWritesUntilBackAtTheNewest) {
  TAVRO::SceneChat::SceneChat::PlayStartCollectionId = 50103;
  OpenChat();
  const std::vector<std::pair<std::string, std::string>> answers = {
      {"Our lamp, burning.", "Good. It listens to you."},
      {"The river, very still.", "It only looks still."}};
  for (const auto& [answer, branch] : answers) {
    driver.WaitFor(ByText(answer));
    Reply(answer);
    driver.WaitUntil([&] { return !Timeline().empty() && Timeline().back() == branch; }, branch);
  }
  // Scrolled up between the reply and Aurend's answer to it, the reader is left where they are.
  driver.WaitFor(ByText("Three stars over the mill."));
  Reply("Three stars over the mill.");
  driver.Seconds(0.6f);
  driver.Drag("Room/Talk/Timeline", {0, -600});
  driver.WaitFor("WritingOutside");
  driver.Seconds(0.3f);
  Shot("chat_writing_outside");
  driver.Drag("Room/Talk/Timeline", {0, 1500});
  driver.WaitUntilGone("WritingOutside");
}

// The message that opens a chat comes without typing and goes on at once; its later pages are
// typed as any other.
TEST_F(ChatTest, OnlyTheFirstPageOfAChatsOpeningMessageComesWithoutTyping) {
  OpenChat();
  driver.Tap("Room1");
  driver.WaitFor("InputForm/Texts/Rows/Answer1");
  const Ref<TAVRO::Chat::Room::TalkViewController> talk =
      Find<TAVRO::Chat::Room::Room>("Room")->TalkVC();
  auto line = New<TAVRO::Adv::Commands::SnsText>();
  line->Init(talk->Main);
  line->charaId = 1;
  line->name = "Aurend";
  line->text =
      "The first page.\x1F"
      "And the second one.";
  Start(line->ExecuteText(true, false, true));
  bool typedFirst = false;
  driver.WaitUntil(
      [&] {
        if (Timeline().back() == "The first page.") return true;
        typedFirst = typedFirst || driver.IsVisible("Column/Writing");
        return false;
      },
      "the first page");
  bool typedSecond = false;
  driver.WaitUntil(
      [&] {
        typedSecond = typedSecond || driver.IsVisible("Column/Writing");
        return Timeline().back() == "And the second one.";
      },
      "the second page");
  EXPECT_FALSE(typedFirst);
  EXPECT_TRUE(typedSecond);
}

// The form has four places: an answer that has no line is passed over, and the fifth answer
// takes the place it leaves.
TEST_F(ChatTest, AnAnswerWithoutItsLineLeavesItsPlaceToTheFifth) {
  TAVRO::SceneChat::SceneChat::PlayStartCollectionId = 50103;
  OpenChat();
  driver.WaitFor("InputForm/Texts/Rows/Answer4");
  const Ref<TAVRO::Adv::Main> main = Find<TAVRO::Chat::Room::Room>("Room")->TalkVC()->Main;
  TAVRO::Adv::Select::Info info = main->SelectManager->CurrentSelect();
  ASSERT_EQ(info.Datas.size(), 5u);
  info.Datas[1].cmd = nullptr;
  const Coroutine shown = Start(
      New<TAVRO::Adv::Select::Chat::TextController>(main->SelectManager, main)->Execute(info));
  // Four rows: the first, the third, the fourth and the fifth answer.
  using TAVRO::Chat::Room::Select::ItemViewBase;
  const auto answerOf = [&](const char* row) {
    const Ref<GameObject> found = GameObject::Find(row);
    const Ref<ItemViewBase> item = found ? found->GetComponent<ItemViewBase>() : nullptr;
    return item && item->Data().data.cmd ? item->Data().data.cmd->Text() : "";
  };
  driver.WaitUntil([&] { return answerOf("Answer4").find("Fog coming in") != std::string::npos; },
                   "the fifth answer");
  EXPECT_TRUE(answerOf("Answer2").find("Three stars") != std::string::npos);
  EXPECT_FALSE(GameObject::Find("Answer5"));
  shown.Stop();
}

// Sliding the form out and in again moves the list down and back up from where it stood.
TEST_F(ChatTest, TheListFollowsTheFormFromWhereItStands) {
  TAVRO::SceneChat::SceneChat::PlayStartCollectionId = 50103;
  OpenChat();
  for (const auto& [answer, branch] : {std::pair{"Our lamp, burning.", "Good. It listens to you."},
                                       {"The river, very still.", "It only looks still."}}) {
    driver.WaitFor(ByText(answer));
    Reply(answer);
    driver.WaitUntil([&] { return !Timeline().empty() && Timeline().back() == branch; }, branch);
  }
  driver.WaitFor(ByText("Three stars over the mill."));
  driver.Seconds(0.5f);
  const Ref<Transform> list = Find<ScrollRect>("Timeline")->transform();
  list->anchoredPosition.y += 40;
  const float stood = list->anchoredPosition.y;
  driver.Tap("Room/Talk/Outside");
  driver.Seconds(0.5f);
  EXPECT_LT(list->anchoredPosition.y, stood);
  driver.Tap("InputForm/Bar");
  driver.Seconds(0.5f);
  EXPECT_NEAR(list->anchoredPosition.y, stood, 0.5f);
}

// A tap on the timeline is held for the chat's wait for a tap; a drag is not a tap.
TEST_F(ChatTest, ATapOnTheTimelineIsHeldForTheWaitForATap) {
  OpenChat();
  driver.Tap("Room1");
  driver.WaitUntil([&] { return !Timeline().empty(); }, "the first line");
  const Ref<TAVRO::Chat::Room::TalkViewController> talk =
      Find<TAVRO::Chat::Room::Room>("Room")->TalkVC();
  EXPECT_FALSE(talk->IsClick);
  driver.Drag("Room/Talk/Timeline", {0, 300});
  driver.Frames(2);
  EXPECT_FALSE(talk->IsClick);
  driver.Tap("Room/Talk/Timeline");
  driver.Frames(2);
  EXPECT_TRUE(talk->IsClick);
}

// The picked reply tapped again goes as the send button sends it, without sounding its pick anew.
TEST_F(ChatTest, ThePickedReplyTappedAgainIsSentWithoutBeingPickedAnew) {
  using TAVRO::Util::Sound::SeId;
  using TAVRO::Util::Sound::SePlayer;
  OpenChat();
  driver.Tap("Room1");
  driver.Tap(ByText("Stay there, I'm coming."));
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::Select));
  driver.WaitUntil([] { return !SePlayer::IsPlaying(SeId::Select); }, "the pick's sound");
  driver.Tap(ByText("Stay there, I'm coming."));
  EXPECT_FALSE(SePlayer::IsPlaying(SeId::Select));
  driver.WaitUntil(
      [&] { return !Timeline().empty() && Timeline().back() == "Stay there, I'm coming."; },
      "the reply in the timeline");
}

// A member goes on reading while the room is hidden, as under an app opened over the chat:
// Aurend, who reads at the normal pace, reads the player's line five seconds after it came.
TEST_F(ChatTest, AMemberReadsOnWhileTheRoomIsHidden) {
  OpenChat();
  driver.Tap("Room1");
  driver.WaitFor("InputForm/Texts/Rows/Answer1");
  // Until Aurend has read all before it.
  driver.Seconds(6);
  const Ref<TAVRO::Chat::Room::TalkViewController> talk =
      Find<TAVRO::Chat::Room::Room>("Room")->TalkVC();
  Start(talk->AddMessage(talk->CurrentId() + 1, 0, "Robin", "Still here.", false, false, false));
  driver.WaitFor(ByText("Still here."));
  const Ref<GameObject> root = GameObject::Find("Room")->transform()->parent()->gameObject();
  root->SetActive(false);
  driver.Frames(2);
  root->SetActive(true);
  driver.Seconds(4.5f);
  EXPECT_TRUE(ReadCounts().empty());
  driver.Seconds(1);
  EXPECT_EQ(ReadCounts().size(), 1u);
}

// A long chat draws only what is near the view; the rest keeps its place, and shows again when
// the reader scrolls to it.
TEST_F(ChatTest, ALongTimelineDrawsOnlyTheEntriesNearTheView) {
  constexpr int kEntries = 120;
  OpenChat();
  driver.Tap("Room1");
  driver.WaitFor("InputForm/Texts/Rows/Answer1");
  const Ref<TAVRO::Chat::Room::TalkViewController> talk =
      Find<TAVRO::Chat::Room::Room>("Room")->TalkVC();
  for (int entry = 0; entry < kEntries; ++entry) {
    talk->StartCoroutine(talk->AddMessage(talk->CurrentId() + 1, entry % 2, "Aurend",
                                          fmt::format("Entry {}", entry), true, true, false));
  }
  const Ref<ScrollRect> scroll = Find<ScrollRect>("Timeline");
  driver.Frames(10);
  scroll->SetVerticalNormalizedPosition(0);
  driver.WaitFor(ByText("Are you still awake?"));
  driver.Frames(2);
  const float height = scroll->content->rect().height;
  const std::string oldest = fmt::format("Entry {}", kEntries - 1);
  // The oldest entry, at the top under the spacer that stands in for it, is far out of sight.
  const Ref<GameObject> top = scroll->content->GetChild(1)->gameObject();
  EXPECT_FALSE(top->activeSelf());

  scroll->SetVerticalNormalizedPosition(1);
  driver.WaitFor(ByText(oldest));
  driver.Frames(2);
  EXPECT_NEAR(scroll->content->rect().height, height, 1);
  EXPECT_TRUE(top->activeSelf());
  EXPECT_FALSE(driver.IsVisible(ByText("Are you still awake?")));
}

// The back key leaves a room once the room has opened: while it comes in, the key is still the
// app's, and the header's back button is the talk's way out.
TEST_F(ChatTest, TheBackKeyBecomesTheRoomsOnceTheRoomOpens) {
  OpenChat();
  WaitForRoomList();
  const size_t appActions = TAVRO::BackButtonManager::backActions().size();
  driver.Tap("Room1");
  const auto talkAlpha = [] {
    const auto talk = GameObject::Find("Talk");
    const auto group =
        talk && talk->activeInHierarchy() ? talk->GetComponent<CanvasGroup>() : nullptr;
    return group ? group->alpha : -1.0f;
  };
  driver.WaitUntil([&] { return talkAlpha() == 0; }, "the room coming in");
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), appActions);
  WaitForRoomOpened();
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), appActions + 1);
  driver.Back();
  driver.WaitFor("Room1");
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), appActions);
}

// Back on the room list from a room, the bar leads to the previous app again: the room's back
// arrow goes with the room, and the list's way out works.
TEST_F(ChatTest, LeavingARoomHandsTheBarBackToThePreviousApp) {
  OpenChat();
  WaitForRoomList();
  driver.Tap("Room1");
  WaitForRoomOpened();
  driver.Tap("Header/BackScreen/Back");
  WaitForRoomList();
  EXPECT_FALSE(driver.IsVisible("Header/BackScreen"));
  driver.Tap("Header/BackApp");
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneChat); }, "the previous app");
}

// Leaving a room by the back key, or losing the app as a scene change does, at any point of its
// chat leaves nothing of the chat going: no play, no overlay, no input lock, no more reports.
class ChatLeaveTest : public ChatTest {
 protected:
  /// Leaves the first room at each point of its chat in turn; each time the chat goes on from
  /// where it was left.
  void LeaveAtEachPoint(bool bUnload) {
    struct Point {
      const char* name;
      std::function<void()> reach;
    };
    const std::vector<Point> points = {
        {"while Aurend types", [&] { driver.WaitFor("Column/Writing"); }},
        {"with the answers up", [&] { driver.WaitFor("InputForm/Texts/Rows/Answer1"); }},
        {"as Aurend answers the answer", [&] {
           driver.WaitFor("InputForm/Texts/Rows/Answer1");
           Reply("I'll bring you oil.");
           driver.WaitUntil([&] { return Timeline().back() == "I'll bring you oil."; },
                            "the answer");
           driver.WaitFor("Column/Writing");
         }}};
    for (const Point& point : points) {
      SCOPED_TRACE(point.name);
      OpenChat();
      driver.Tap("Room1");
      point.reach();
      if (bUnload) {
        Scenes::Unload("SceneChat");
      } else {
        driver.Back();
        driver.WaitFor("Room1");
      }
      WaitForNetwork();
      const int sent = server.Count("scenario/");
      driver.Seconds(3);
      EXPECT_FALSE(GameObject::Find("AdvCoroutineManager"));
      EXPECT_FALSE(LoadingManager::IsViewSimple());
      EXPECT_TRUE(EventSystemInstance::Enabled());
      EXPECT_EQ(server.Count("scenario/"), sent);
      if (!bUnload) Scenes::Unload("SceneChat");
      driver.Frames(3);
      Relaunch();
      LogIn();
    }
  }
};

TEST_F(ChatLeaveTest, TheBackKeyAtAnyPointOfAChatLeavesNothingOfItBehind) {
  LeaveAtEachPoint(false);
}

TEST_F(ChatLeaveTest, AnAppUnloadedAtAnyPointOfAChatLeavesNothingOfItBehind) {
  LeaveAtEachPoint(true);
}

// The home button and the back key pressed together while a chat plays leave the room once: the
// app goes home, the chat is reported broken off once, and no step of it outlives the app.
class ChatHomeAndBackTest : public ChatTest {
 protected:
  void HomeThenBack(int framesBetween) {
    OpenChat();
    driver.Tap("Room1");
    driver.WaitFor("Column/Writing");
    const int breaks = server.Count("scenario/break");
    driver.Tap("Header/HeaderCommon/Home");
    driver.Frames(framesBetween);
    driver.Back();
    driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneChat); }, "the way home");
    // The server sees the break on its own clock; after it, nothing more comes.
    driver.WaitUntil([&] { return server.Count("scenario/break") > breaks; }, "the break");
    WaitForNetwork();
    driver.Seconds(3);
    EXPECT_EQ(server.Count("scenario/break"), breaks + 1);
    EXPECT_FALSE(GameObject::Find("AdvCoroutineManager"));
  }
};

TEST_F(ChatHomeAndBackTest, InOneFrameLeaveTheChatOnce) { HomeThenBack(0); }

TEST_F(ChatHomeAndBackTest, InTwoFramesLeaveTheChatOnce) { HomeThenBack(1); }

}  // namespace
