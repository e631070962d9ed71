#include <gmock/gmock.h>

#include "chat_phone/chat/room/input_form.h"
#include "chat_phone/chat/room/room.h"
#include "chat_phone/chat/room/talk_view_controller.h"
#include "chat_phone/chat/scene_chat.h"
#include "chat_phone/entry.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/communication/chat_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/scenario/chat_data.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "home/entry.h"
#include "net/api/character.h"
#include "net/api/notice.h"
#include "net/api/scenario.h"
#include "scenario/play_setting.h"
#include "scenario/script_runner.h"
#include "tests/chat_phone/chat_test.h"
#include "ui_common/header/title_base.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Adv::Data::ChatData;
using testing::ElementsAre;

constexpr const char* kFirst = "Are you still awake?";
constexpr const char* kSecond =
    "The lamp on the east bridge ran dry. I have been sitting beside it in the dark.";
constexpr const char* kBranch =
    "You would walk across the city with a can of oil? That is very like you.";
constexpr const char* kOtherBranch = "Then I will keep watch until I see your light.";
constexpr const char* kLast = "Sleep well afterwards. I'll keep the lamp lit.";
constexpr int kNoctaItemId = 1;
constexpr int kPicturePrice = 100;

TEST_F(ChatTest, ARoomOpensOnItsChatWhoseLinesComeOneAndAHalfSecondsApart) {
  OpenChat();
  driver.WaitFor(ByText("Aurend"));
  driver.Seconds(0.5f);
  Shot("chat_room_list");
  driver.Tap("Room1");
  driver.WaitUntil([&] { return !Timeline().empty(); }, "the first line");
  EXPECT_EQ(server.Count("character/setCurrentChat"), 1);
  EXPECT_THAT(Timeline(), ElementsAre(kFirst));

  // The first line of a chat comes at once. Then Aurend types, for as long as the next line is
  // long: 80 characters take 0.05 s each and half a second more.
  driver.WaitFor("Column/Writing");
  driver.Seconds(4.3f);
  Shot("chat_typing");
  EXPECT_THAT(Timeline(), ElementsAre(kFirst));
  driver.Seconds(0.3f);
  EXPECT_THAT(Timeline(), ElementsAre(kFirst, kSecond));
  EXPECT_FALSE(driver.IsVisible("Column/Writing"));
  // A line of narration comes without typing, after the pause that follows every entry.
  driver.Seconds(1.3f);
  EXPECT_EQ(Timeline().size(), 2u);
  driver.Seconds(0.3f);
  EXPECT_EQ(Timeline().size(), 3u);
  Shot("chat_talk");
}

TEST_F(ChatTest, LeavingAfterAChoiceSavesTheLogAndReopeningResumesTheBranch) {
  OpenChat();
  driver.Tap("Room1");
  // The answers wait in the reply form; the picked one is previewed until it is sent.
  driver.Tap(ByText("I'll bring you oil."));
  driver.Seconds(0.5f);
  Shot("chat_reply_form");
  driver.Tap("InputForm/Send");
  driver.WaitUntil([&] { return !Timeline().empty() && Timeline().back() == kBranch; },
                   "the chosen branch");
  driver.Tap("Header/Back");
  driver.WaitFor(ByText("Aurend"));
  WaitForNetwork();

  ASSERT_EQ(server.Count("scenario/break"), 1);
  EXPECT_EQ(server.Count("scenario/end"), 0);
  const auto body = server.LastBody<TAVRO::Network::Api::ScenarioBreak>();
  ASSERT_EQ(body.scenario_value.size(), 1u);
  EXPECT_EQ(body.scenario_value[0].key, "ChatData");
  const auto log = FromJson<ChatData::Data>(body.scenario_value[0].value);
  // Three lines and the player's reply under the name token. A line is logged once it is shown
  // and its pause is over: the branch's line, left during its pause, is not in the log yet.
  ASSERT_EQ(log->logs.size(), 4u);
  const ChatData::LogBase& reply = log->logs[3];
  EXPECT_EQ(reply.charaId, 0);
  EXPECT_EQ(reply.name, "オナマエ");
  EXPECT_THAT(reply.message, testing::HasSubstr("I'll bring you oil."));
  EXPECT_EQ(body.progress, log->executeCommandId);
  // The preview of the room is the last line logged.
  EXPECT_TRUE(driver.IsVisible(ByText("I'll bring you oil.")));

  Relaunch();
  LogIn();
  OpenChat();
  driver.Tap("Room1");
  driver.WaitUntil([&] { return !Timeline().empty() && Timeline().back() == kLast; },
                   "the chat to go on after the branch");
  // The branch's line comes again, once.
  const std::vector<std::string> shown = Timeline();
  EXPECT_EQ(std::ranges::count(shown, kBranch), 1);
  EXPECT_EQ(std::ranges::count(shown, kOtherBranch), 0);
  EXPECT_EQ(shown.front(), kFirst);
  Shot("chat_resumed");
}

TEST_F(ChatTest, ReadingAChatToItsEndReportsItAndMovesTheRoomOn) {
  OpenChat();
  driver.Tap("Room1");
  Reply("Stay there, I'm coming.");
  driver.WaitUntil([&] { return !Timeline().empty() && Timeline().back() == kLast; }, "the end");
  driver.Seconds(2);
  driver.Tap("Header/Back");
  driver.WaitFor(ByText("Aurend"));
  WaitForNetwork();

  ASSERT_EQ(server.Count("scenario/end"), 1);
  EXPECT_EQ(server.Count("scenario/break"), 0);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::CharacterSetCurrentChat>().collection_id, 50102);

  // The next chat plays below the one before it.
  driver.Tap("Room1");
  driver.WaitUntil(
      [&] {
        return !Timeline().empty() &&
               Timeline().back() == "Look up, if you can. The bridge is lit again.";
      },
      "the next chat");
  const std::vector<std::string> shown = Timeline();
  EXPECT_EQ(shown.front(), kFirst);
  EXPECT_EQ(std::ranges::count(shown, kOtherBranch), 1);

  // Its answer is a stamp, sent from the form as the player's own.
  driver.Tap("InputForm/Stamps/Rows/Answer1");
  driver.Seconds(0.5f);
  Shot("chat_stamp_form");
  driver.Tap("InputForm/Send");
  // The stamp is posted and the form goes down: the touches held while the answer was taken are
  // the player's again before the chat pauses after it.
  const auto form = GameObject::Find("InputForm")->GetComponent<TAVRO::Chat::Room::InputForm>();
  driver.WaitUntil([&] { return !form->IsIn(); }, "the form down");
  driver.Seconds(0.1f);
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
  driver.WaitUntil(
      [&] {
        return !Timeline().empty() &&
               Timeline().back() == "That one is ours now. I checked the wick twice.";
      },
      "the stamp's branch");
  Shot("chat_next");
  driver.Tap("Header/Back");
  driver.WaitFor("Room1");
  WaitForNetwork();
  const auto log = FromJson<ChatData::Data>(
      server.LastBody<TAVRO::Network::Api::ScenarioBreak>().scenario_value.at(0).value);
  const auto stamp =
      std::ranges::find(log->logs, ChatData::LogType::Stamp, &ChatData::LogBase::type);
  ASSERT_NE(stamp, log->logs.end());
  EXPECT_EQ(stamp->charaId, 0);
  EXPECT_EQ(stamp->image, "Stamp/lamp");
}

// The room list that the home asked for already is waited for, not asked for again; the app asks
// where its rewards are found, and fills both units of its loading bar.
TEST_F(ChatTest, OpeningTheAppWaitsForTheRoomListAlreadyAskedFor) {
  using TAVRO::Common::Loading::LoadingManager;
  OpenApp(SceneId::SceneHomeNew);
  server.Fail("character/getChat", Fault::Stall());
  New<TAVRO::Network::Api::CharacterGetChat>()->Send(false);
  // The overlay with its bar, as the home puts it up over an opening app.
  LoadingManager::SetSimpleLoading(true, false, true, true);
  TAVRO::SceneChat::OpenChatApp();
  driver.WaitUntil([&] { return server.Count("character/getChat") == 1; }, "the home's request");
  driver.WaitFor(ByText("Checking your chats…"));
  Shot("chat_loading_caption");
  server.Recover();
  SettleApps();
  driver.WaitFor(ByText("Aurend"));
  WaitForNetwork();
  // Only the home's: every room of the record already stands at its chat.
  EXPECT_EQ(server.Count("character/getChat"), 1);
  EXPECT_EQ(server.Count("character/setCurrentChat"), 0);
  ASSERT_EQ(server.Count("info/getTargetAccess"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::InfoGetTargetAccess>().scene_type,
            ToInt(TAVRO::Network::SceneType::Chat));
  EXPECT_EQ(LoadingManager::CurrentProgress(), LoadingManager::MaxProgress());
  LoadingManager::SetSimpleLoading(false, false, true, false);
}

TEST_F(ChatTest, TheBondListOpensFromTheRoomListAndClosesByTheSameButton) {
  OpenChat();
  driver.Tap("Header/Bonds");
  driver.WaitFor("BondsList/Sheet");
  EXPECT_TRUE(driver.IsVisible("Header/Bonds/Open"));
  driver.Seconds(0.5f);
  Shot("chat_bonds_list");
  driver.Tap("Header/Bonds");
  driver.WaitUntilGone("BondsList/Sheet");
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible("Header/Bonds/Closed"));
}

TEST_F(ChatTest, OpeningTheAppOnAChatPointsItsRoomAtItAndPlaysIt) {
  TAVRO::SceneChat::SceneChat::PlayStartCollectionId = 50102;
  OpenChat();
  driver.WaitUntil(
      [&] {
        return !Timeline().empty() &&
               Timeline().back() == "Look up, if you can. The bridge is lit again.";
      },
      "the chat the app was opened on");
  using SetCurrentChat = TAVRO::Network::Api::CharacterSetCurrentChat;
  const auto body =
      *FromJson<SetCurrentChat::PostData>(server.received(SetCurrentChat::kPath).at(0).json);
  ASSERT_EQ(body.colllection.size(), 1u);
  EXPECT_EQ(body.colllection[0].id, 50102);
  EXPECT_EQ(TAVRO::SceneChat::SceneChat::PlayStartCollectionId, 0);
}

// The room already stands at the chat the app was opened on: the pick is still told, and the
// record asked for again, so that the server holds what the list shows.
TEST_F(ChatTest, AChatPickedWhereItsRoomStandsIsStillToldToTheServer) {
  using SetCurrentChat = TAVRO::Network::Api::CharacterSetCurrentChat;
  TAVRO::SceneChat::SceneChat::PlayStartCollectionId = 50101;
  OpenChat();
  driver.WaitUntil([&] { return !Timeline().empty(); }, "the chat the app was opened on");
  const auto sent = server.received(SetCurrentChat::kPath);
  ASSERT_GE(sent.size(), 1u);
  const auto body = *FromJson<SetCurrentChat::PostData>(sent.at(0).json);
  ASSERT_EQ(body.colllection.size(), 1u);
  EXPECT_EQ(body.colllection[0].id, 50101);
  const std::vector<std::string> names = server.Names();
  const auto pick = std::ranges::find(names, std::string(SetCurrentChat::kPath));
  ASSERT_NE(pick, names.end());
  EXPECT_NE(std::find(pick, names.end(), "character/getChat"), names.end());
}

TEST_F(ChatTest, ABlockThatNeedsEveryAnswerNeedsOnlyTheFourTheFormShows) {
  TAVRO::SceneChat::SceneChat::PlayStartCollectionId = 50103;
  OpenChat();
  // Five answers, of which the form has room for four; the player's name stands in for its token.
  driver.WaitFor("InputForm/Texts/Rows/Answer4");
  EXPECT_FALSE(driver.IsVisible("InputForm/Texts/Rows/Answer5"));
  EXPECT_TRUE(driver.IsVisible(ByText("A cat who knows Robin.")));
  driver.Seconds(0.5f);
  Shot("chat_four_answers");
  const std::vector<std::pair<std::string, std::string>> answers = {
      {"Our lamp, burning.", "Good. It listens to you."},
      {"The river, very still.", "It only looks still."},
      {"Three stars over the mill.", "The miller says he keeps them there."},
      {"A cat who knows Robin.", "Tell her I said hello."}};
  for (const auto& [answer, branch] : answers) {
    driver.WaitFor(ByText(answer));
    Reply(answer);
    driver.WaitUntil([&] { return !Timeline().empty() && Timeline().back() == branch; }, branch);
  }
  driver.WaitUntil(
      [&] {
        return !Timeline().empty() &&
               Timeline().back() == "That is everything, then. Thank you, newcomer.";
      },
      "the chat to go on after the four, Aurend calling the player as he does");
  EXPECT_EQ(std::ranges::count(Timeline(), "Then come home quickly."), 0);
}

TEST_F(ChatTest, TheBackKeyLeavesTheRoomAsItsBackButtonDoes) {
  OpenChat();
  driver.Tap("Room1");
  driver.WaitUntil([&] { return Timeline().size() >= 2; }, "the first lines");
  driver.Back();
  driver.WaitFor("Room1");
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/break"), 1);
  // The chat stopped with the room: nothing more is added after leaving.
  driver.Seconds(3);
  EXPECT_EQ(server.Count("scenario/"), server.Count("scenario/start") + 1);
}

// Once the prologue is done, the back key leaves the room list, whatever lesson of battles or of
// the home runs.
TEST_F(ChatTest, TheBackKeyLeavesTheAppWhileTheQuestLessonRuns) {
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Quest, TutorialStep::Quest1,
                                   false);
  OpenChat();
  driver.WaitFor("Room1");
  driver.Back();
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneChat); },
                   "the way out of the app");
}

// The list fades away as a room opens over it, the room's timeline fades in, and the list comes
// back as the room closes.
TEST_F(ChatTest, TheRoomListFadesAwayUnderARoomAndBackAsItCloses) {
  const auto alpha = [](const char* name) {
    const auto found = GameObject::Find(name);
    const auto group = found ? found->GetComponent<CanvasGroup>() : nullptr;
    return group ? group->alpha : -1.0f;
  };
  const auto listAlpha = [&] { return alpha("Top"); };
  OpenChat();
  driver.Tap("Room1");
  driver.WaitUntil([&] { return listAlpha() > 0 && listAlpha() < 1; }, "the list fading away");
  driver.WaitUntil([&] { return !driver.IsVisible("Room1"); }, "the list put away");
  driver.WaitUntil([&] { return alpha("Talk") > 0 && alpha("Talk") < 1; },
                   "the timeline fading in");
  driver.WaitUntil([&] { return !Timeline().empty(); }, "the first line");
  driver.WaitUntil([&] { return alpha("Talk") == 1; }, "the timeline in full");
  driver.Back();
  driver.WaitUntil([&] { return driver.IsVisible("Room1") && listAlpha() < 1; },
                   "the list fading back in");
  driver.WaitUntil([&] { return listAlpha() == 1; }, "the list in full");
}

// The room list offers the way to other apps and lets notices pop up; an open room takes both
// away until the player is back on the list.
TEST_F(ChatTest, OnlyTheRoomListOffersTheQuickLaunchBarAndNotices) {
  using TAVRO::SceneHome::UI::NoticeWid::NoticeWidManager;
  WriteFile(dataDir() / "assets/Scenes/SceneHomeNew.xml",
            R"(<Scene><Panel name="Home" anchor="fill"/><Include src="Launcher/Launcher"/>
        <Include src="Notice/NoticeWid"/></Scene>)");
  OpenChat();
  ASSERT_TRUE(TAVRO::Home::IsLauncherExist());
  ASSERT_TRUE(NoticeWidManager::isCreate()) << "the notices' switches act on a live area";
  EXPECT_TRUE(TAVRO::Home::IsLauncherEnabled());
  EXPECT_TRUE(NoticeWidManager::EnableNoticeToast());
  driver.Tap("Room1");
  driver.WaitUntil([&] { return !Timeline().empty(); }, "the first line");
  EXPECT_FALSE(TAVRO::Home::IsLauncherEnabled());
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast());
  driver.Back();
  WaitForRoomList();
  EXPECT_TRUE(TAVRO::Home::IsLauncherEnabled());
  EXPECT_TRUE(NoticeWidManager::EnableNoticeToast());
}

// The phone's way home may close the app as the list of past chats closes: while the talk still
// waits for the list, and while the list slides away.
class PastChatsClosingTest : public ChatTest, public testing::WithParamInterface<float> {};

TEST_P(PastChatsClosingTest, TheAppClosingUnderTheListEndsTheTalkWithIt) {
  OpenChat();
  driver.Tap("Room1");
  driver.WaitUntil([&] { return Timeline().size() >= 2; }, "the first lines");
  driver.Tap("Header/History");
  driver.WaitFor(ByText("Lamp oil"));
  const Ref<TAVRO::Chat::Room::Room> room = Find<TAVRO::Chat::Room::Room>("Room");
  driver.Tap("Header/Back");
  driver.Seconds(GetParam());
  TAVRO::SceneHome::App::AppSceneManager::LatestScene()->SetReturnHome();
  driver.WaitUntil([&] { return !room; }, "the app closed");
  driver.Seconds(1);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterTheListsClose, PastChatsClosingTest,
                         testing::Values(0.0f, 0.3f));

TEST_F(ChatTest, TheTutorialChatSendsItsStampAndIsReportedReadToItsEnd) {
  OpenChat();
  driver.Tap("Room8");
  driver.WaitFor("Column/Stamp");
  Reply("The lamps talk?");
  driver.WaitUntil(
      [&] { return !Timeline().empty() && Timeline().back().starts_with("only the lit one"); },
      "the last line");
  driver.Seconds(2);
  Shot("chat_tutorial");
  driver.Tap("Header/Back");
  driver.WaitFor("Room8");
  WaitForNetwork();

  ASSERT_EQ(server.Count("scenario/end"), 1);
  const auto body = server.LastBody<TAVRO::Network::Api::ScenarioEnd>();
  const auto log = FromJson<ChatData::Data>(body.scenario_value.at(0).value);
  EXPECT_EQ(std::ranges::count(log->logs, ChatData::LogType::Stamp, &ChatData::LogBase::type), 1);
  EXPECT_EQ(body.progress, log->executeCommandId);
}

TEST_F(ChatTest, MarkAllReadReportsEveryUnreadChatOnceAndClearsTheBadges) {
  OpenChat();
  driver.WaitFor("Room1/Badge");
  // A room read to the end shows its last line, not its first.
  EXPECT_TRUE(driver.IsVisible(ByText("ok. good night")));
  EXPECT_FALSE(driver.IsVisible(ByText("oh. you're the new one")));
  driver.Tap("Header/AllRead");
  WaitForNetwork();
  driver.Frames(2);
  ASSERT_EQ(server.Count("scenario/skip"), 1);
  std::vector<int> sent;
  for (const auto& scenario : server.LastBody<TAVRO::Network::Api::ScenarioSkip>().scenario)
    sent.push_back(scenario.scenario_id);
  // The first night's chat was read in the veteran's first run.
  EXPECT_THAT(sent, testing::UnorderedElementsAre(9101, 9102, 9103, 9301, 9401));
  EXPECT_FALSE(driver.IsVisible("Room1/Badge"));
  EXPECT_FALSE(driver.IsVisible("Room3/Badge"));
  EXPECT_FALSE(driver.IsVisible("Room8/Badge"));
  Shot("chat_all_read");

  // Nothing is left to mark: no second report.
  driver.Tap("Header/AllRead");
  driver.Frames(5);
  EXPECT_EQ(server.Count("scenario/skip"), 1);

  // The room shows what was marked read as if it had been read, each choice taking its first
  // answer; the older chat's log is kept by the server from then on.
  constexpr const char* kThird = "The rehearsal ran late. Is our lamp still burning?";
  const std::vector<std::string> second = {"Look up, if you can. The bridge is lit again.",
                                           "That one is ours now. I checked the wick twice.",
                                           "Same time tomorrow."};
  int ends = server.Count("scenario/end");
  const int starts = server.Count("scenario/start");
  driver.Tap("Room1");
  WaitForRoomOpened();

  // The third chat's block that needs every answer is logged with its first one.
  const std::vector<std::string> third = {kThird, "Tell me everything you passed on the way home.",
                                          "Our lamp, burning.", "Good. It listens to you.",
                                          "That is everything, then. Thank you, newcomer."};
  std::vector<std::string> shown = second;
  shown.insert(shown.end(), third.begin(), third.end());
  EXPECT_EQ(Timeline(), shown);
  WaitForNetwork();
  ASSERT_EQ(server.Count("scenario/end"), ends + 1);
  const auto body = server.LastBody<TAVRO::Network::Api::ScenarioEnd>();
  EXPECT_EQ(FromJson<ChatData::Data>(body.scenario_value.at(0).value)->executeCommandId,
            body.progress);

  // Pulled down past its top, the list loads the chat before those.
  driver.Seconds(1);
  ends = server.Count("scenario/end");
  const Vec2 from = driver.Locate("Room/Talk/Timeline");
  driver.Press(from);
  driver.MoveTo(from + Vec2{0, -1000});
  Shot("chat_pull_earlier");
  driver.Release();
  std::vector<std::string> all = {
      kFirst, kSecond, "Aurend is typing from the bridge.", "I'll bring you oil.", kBranch, kLast};
  all.insert(all.end(), shown.begin(), shown.end());
  driver.WaitUntil([&] { return Timeline() == all; }, "the earlier chat");
  // The reader still sees what they pulled down to; the earlier chat waits above it.
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible(ByText(kFirst)));
  EXPECT_TRUE(driver.IsVisible(ByText(second[1])));
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/end"), ends + 1);
  // The chat pulled into view had never been opened: it is started first, for its save row.
  ASSERT_EQ(server.Count("scenario/start"), starts + 2);
  const auto started = server.LastBody<TAVRO::Network::Api::ScenarioStart>().scenario;
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].scenario_id, 9101);
  driver.Seconds(1);
  Shot("chat_skipped_logs");
}

// A chat broken off and then marked read shows whole: what was read, then the rest from its
// script, and the completed log is kept by the server.
TEST_F(ChatTest, AChatPartlyReadAndThenMarkedReadShowsWhole) {
  OpenChat();
  driver.Tap("Room1");
  driver.WaitUntil([&] { return Timeline().size() == 2; }, "two lines read");
  driver.Tap("Header/Back");
  WaitForRoomList();
  WaitForNetwork();
  ASSERT_EQ(server.Count("scenario/break"), 1);
  driver.Tap("Header/AllRead");
  WaitForNetwork();
  driver.Tap("Room1");
  WaitForRoomOpened();
  driver.Seconds(1);
  const int ends = server.Count("scenario/end");
  const Vec2 from = driver.Locate("Room/Talk/Timeline");
  driver.Press(from);
  driver.MoveTo(from + Vec2{0, -1000});
  driver.Release();
  const std::vector<std::string> first = {
      kFirst, kSecond, "Aurend is typing from the bridge.", "I'll bring you oil.", kBranch, kLast};
  driver.WaitUntil(
      [&] {
        const std::vector<std::string> shown = Timeline();
        return shown.size() >= first.size() &&
               std::equal(first.begin(), first.end(), shown.begin());
      },
      "the whole first chat");
  WaitForNetwork();
  ASSERT_EQ(server.Count("scenario/end"), ends + 1);
  const auto body = server.LastBody<TAVRO::Network::Api::ScenarioEnd>();
  // The six lines and the picture.
  EXPECT_EQ(FromJson<ChatData::Data>(body.scenario_value.at(0).value)->logs.size(),
            first.size() + 1);
}

TEST_F(ChatTest, APastChatIsReadAgainFromTheListAndReportedAsAMemory) {
  OpenChat();
  driver.Tap("Room1");
  Reply("Stay there, I'm coming.");
  driver.WaitUntil([&] { return !Timeline().empty() && Timeline().back() == kLast; }, "the end");
  driver.Seconds(2);
  driver.Tap("Header/Back");
  driver.WaitFor("Room1");
  WaitForNetwork();
  driver.Tap("Room1");
  driver.WaitFor("InputForm/Stamps/Rows/Answer1");

  // The list puts the stored rows in order, not a copy of them.
  auto& rows = TAVRO::Data::ChatDataManager::Chat()->GetHistory(1)->chat.items();
  std::ranges::reverse(rows);
  driver.Tap("Header/History");
  driver.WaitFor(ByText("Lamp oil"));
  EXPECT_TRUE(std::ranges::is_sorted(rows, {}, [](const auto& row) { return row->sort_no; }));
  EXPECT_TRUE(driver.IsVisible(ByText("1/3")));
  driver.Seconds(0.5f);
  Shot("chat_history");
  // The chat being read cannot be read again yet.
  driver.Tap(ByText("The bridge at dusk"));
  driver.WaitFor(ByText("Read this chat to its end first."));

  driver.Tap(ByText("Lamp oil"));
  // The talk is reported and left under the overlay, which stays up into the replay.
  const auto scene = Find<TAVRO::SceneChat::SceneChat>("Chat");
  driver.WaitUntil([&] { return scene->state->seq == 2; }, "the replay");
  EXPECT_TRUE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
  driver.WaitUntil([&] { return Timeline() == std::vector<std::string>{kFirst}; },
                   "the past chat from its start");
  Reply("I'll bring you oil.");
  driver.WaitUntil([&] { return !Timeline().empty() && Timeline().back() == kBranch; },
                   "the other branch this time");
  WaitForNetwork();
  const int ends = server.Count("scenario/end");
  driver.Tap("Header/Back");
  // Back in the talk, the list is open again, and the talk holds under it once its log is
  // drawn; closing the list lets it go on.
  driver.WaitFor(ByText("Lamp oil"));
  const auto talkPaused = [&] {
    const Ref<TAVRO::Adv::Main> main = Find<TAVRO::Chat::Room::Room>("Room")->TalkVC()->Main;
    return main && main->PlaySetting && main->PlaySetting->IsPause();
  };
  driver.WaitUntil(talkPaused, "the talk to hold under the list");
  WaitForNetwork();
  ASSERT_EQ(server.Count("scenario/end"), ends + 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::ScenarioEnd>().is_memory, 1);
  driver.Seconds(0.5f);
  driver.Back();
  driver.WaitUntilGone(ByText("Lamp oil"));
  EXPECT_FALSE(talkPaused());
}

// The back key in the past-chat list closes the list and leaves the talk as it was; the header's
// back button sounds as it leaves.
TEST_F(ChatTest, TheBackKeyClosesThePastChatListAndStaysInTheTalk) {
  using TAVRO::Util::Sound::SeId;
  using TAVRO::Util::Sound::SePlayer;
  OpenChat();
  driver.Tap("Room1");
  driver.WaitUntil([&] { return !Timeline().empty(); }, "the first line");
  // The colours of the header's buttons, which the list's coming and going leaves as they were.
  const auto colours = [] {
    std::vector<Color> all;
    for (const Ref<Graphic>& graphic :
         GameObject::Find("UpperTab")->GetComponentsInChildren<Graphic>(true)) {
      all.push_back(graphic->color);
    }
    return all;
  };
  const std::vector<Color> before = colours();
  driver.Tap("Header/History");
  driver.WaitFor(ByText("Lamp oil"));
  driver.Seconds(0.5f);
  driver.Back();
  driver.WaitUntilGone(ByText("Lamp oil"));
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("Room/Talk/Timeline"));
  EXPECT_EQ(colours(), before);
  EXPECT_EQ(server.Count("scenario/break"), 0) << "the talk goes on";
  driver.Tap("Header/Back");
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::Cancel));
  driver.WaitFor("Room1");
}

TEST_F(ChatTest, TheFirstRunLeadsToTheTutorialRoomAndOnlyThatOneOpens) {
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  OpenApp(SceneId::SceneChat, TutorialStep::HomeChat);
  // The tutorial room comes first, though the server lists it after the other.
  driver.WaitFor(ByText("This is your chat app. The people you meet write to you here."));
  EXPECT_LT(GameObject::Find("Room8")->transform()->GetSiblingIndex(),
            GameObject::Find("Room1")->transform()->GetSiblingIndex());
  // The list holds still under the lesson's arrow.
  EXPECT_FALSE(GameObject::Find("Rooms")->GetComponent<ScrollRect>()->vertical);
  for (int page = 0; page < 5; ++page) {
    driver.Seconds(0.5f);
    if (page == 0) Shot("chat_tutorial_message");
    // The lesson goes on speaking while the bond gauges light up.
    if (page == 2) {
      EXPECT_TRUE(driver.IsVisible("Message_Tutorial/Box"));
      Shot("chat_tutorial_bonds");
    }
    driver.TapAt({960, 540});
  }
  driver.Seconds(0.5f);
  Shot("chat_tutorial_arrow");
  // The other room, now the second row, is under the filter.
  driver.TapAt({960, 600});
  driver.Frames(5);
  EXPECT_EQ(server.Count("character/setCurrentChat"), 0);
  driver.Tap("Room8");
  driver.WaitUntil([&] { return !Timeline().empty(); }, "the tutorial chat");
  EXPECT_TRUE(
      TutorialManager::IsTutorial(TAVRO::Network::TutorialType::Prologue, TutorialStep::InChat));
  // Leaving is shut until the chat is read to its end.
  driver.Tap("Header/Back");
  driver.Frames(5);
  EXPECT_EQ(server.Count("scenario/break"), 0);
}

// At the first run's chat's end, the last lessons hand over to the prologue under a still of the
// screen, and nothing takes a tap until the prologue is there.
TEST_F(ChatTest, TheFirstRunsChatHandsOverToThePrologueUnderACapturedScreen) {
  using TAVRO::Common::Loading::LoadingManager;
  using TAVRO::Tutorial::TutorialStep;
  constexpr int kFramesHeld = 30;
  OpenApp(SceneId::SceneChat, TutorialStep::HomeChat);
  driver.WaitFor(ByText("This is your chat app. The people you meet write to you here."));
  for (int page = 0; page < 5; ++page) {
    driver.Seconds(0.5f);
    driver.TapAt({960, 540});
  }
  driver.Tap("Room8");
  Reply("The lamps talk?");
  server.Fail("scenario/end", Fault::Stall());
  for (const char* lesson : {"Chats you have read stay here.", "That is all for chats."}) {
    driver.WaitFor(ByText(lesson));
    driver.Seconds(0.5f);
    Shot(lesson[0] == 'C' ? "chat_end_lesson_first" : "chat_end_lesson_last");
    driver.TapAt({960, 540});
  }
  driver.WaitUntil([] { return LoadingManager::IsScreenCapVisible(); }, "the captured screen");
  // While the end is reported, and until the prologue's load replaces the chat app, the still
  // stays and no tap reaches the room.
  driver.WaitUntil([&] { return server.Count("scenario/end") == 1; }, "the report");
  for (int frame = 0; frame < kFramesHeld; ++frame) {
    driver.Frames(1);
    ASSERT_TRUE(LoadingManager::IsScreenCapVisible()) << "frame " << frame;
    ASSERT_FALSE(driver.IsTappable("Header/Back")) << "frame " << frame;
  }
  server.Recover();
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneChat); },
                   "the prologue");
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::ScenarioEnd>().tutorial_step,
            ToInt(TutorialStep::Adv1_3));
}

TEST_F(ChatTest, AGroupRoomCountsItsMembersNamesItsSpeakersAndCountsWhoReadTheReply) {
  OpenChat();
  driver.WaitFor(ByText("Lamplighters(3)"));
  // A group shows everyone in it, the player too, and no bond of its own.
  EXPECT_TRUE(driver.IsVisible("Room3/ThreeIcons"));
  EXPECT_FALSE(driver.IsVisible("Room3/Bonds"));
  EXPECT_TRUE(driver.IsVisible("Room1/Bonds"));
  driver.Tap("Room3");
  driver.WaitFor(ByText("The bridge, of course."));
  EXPECT_TRUE(driver.IsVisible("Header/TitleBar"));
  EXPECT_EQ(GameObject::Find("Header")
                ->GetComponentInChildren<TAVRO::Common::Header::TitleBase>()
                ->TextTitle()
                ->text,
            "Lamplighters(3)");
  EXPECT_TRUE(driver.IsVisible(ByText("Corvash")));
  EXPECT_TRUE(driver.IsVisible(ByText("Aurend")));
  // The room's picture lies under its timeline.
  EXPECT_TRUE(Find<RawImage>("Background")->texture);
  Reply("The bridge, of course.");
  driver.WaitFor(ByText("Good. The lamp there will keep us company."));
  // Both read the reply, each after their reading delay.
  driver.WaitUntil([&] { return ReadCounts() == std::vector<std::string>{"1"}; },
                   "the first reader");
  driver.WaitUntil([&] { return ReadCounts() == std::vector<std::string>{"2"}; },
                   "the second reader");
  driver.Seconds(0.5f);
  Shot("chat_group");
}

TEST_F(ChatTest, ThePeekLessonPointsAtTheRoomThePlayerOnlyLooksInto) {
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  peekChatStep = TutorialStep::Start;
  OpenChat();
  driver.WaitFor(ByText("Some rooms are not yours to talk in."));
  // The peek room comes first, and the back key waits for the lesson.
  EXPECT_LT(GameObject::Find("Room4")->transform()->GetSiblingIndex(),
            GameObject::Find("Room1")->transform()->GetSiblingIndex());
  driver.Back();
  driver.Frames(5);
  EXPECT_TRUE(driver.IsVisible("Room4"));
  for (int page = 0; page < 8; ++page) {
    driver.Seconds(page == 3 ? 1.5f : 0.5f);
    if (page == 3) Shot("chat_peek_lesson");
    driver.TapAt({960, 540});
  }
  driver.Seconds(0.5f);
  Shot("chat_peek_arrow");
  driver.Tap("Room4");
  driver.WaitUntil([&] { return !Timeline().empty(); }, "the peek chat");
  EXPECT_TRUE(
      TutorialManager::IsTutorial(TAVRO::Network::TutorialType::PeekChat, TutorialStep::End));
  EXPECT_TRUE(driver.IsVisible("Header/TitleBar/Peek"));
  driver.WaitFor(ByText("Robin. Third night running."));
  driver.Seconds(0.5f);
  Shot("chat_peek_room");
}

class PaidPictureTest : public ChatTest {
 protected:
  /// The player owns `count` Nocta cards from the next login on.
  void SetNocta(int count) {
    SetServerCount(kNoctaItemId, count);
    Relaunch();
    LogIn();
  }
  int ServerNocta() { return ServerCount(kNoctaItemId); }
  bool IsPriced() { return driver.IsVisible("Column/Picture/Cost"); }
};

TEST_F(PaidPictureTest, AShortageCancelsThePurchaseAndEnoughCardsBuyItAtTheFirstTap) {
  SetNocta(40);
  SetUpStore();
  OpenChat();
  driver.Tap("Room1");
  Reply("Stay there, I'm coming.");
  driver.WaitUntil([&] { return IsPriced(); }, "the priced picture");
  driver.Seconds(2);
  Shot("chat_paid_picture");

  // 60 short: the shortage dialog offers the pack that covers them, and cancelling buys nothing.
  driver.Tap("Column/Picture");
  EXPECT_TRUE(TAVRO::Util::Sound::SePlayer::IsPlaying(TAVRO::Util::Sound::SeId::Select));
  driver.WaitFor(ByText("A handful of Nocta"));
  driver.Tap("ModalShortage/Cancel");
  driver.Frames(5);
  EXPECT_EQ(server.Count("scenario/buyPhoto"), 0);
  EXPECT_TRUE(IsPriced());
  driver.Tap("Header/Back");
  driver.WaitFor("Room1");
  WaitForNetwork();

  // With enough, the first tap buys it without asking, and it shows in colour from then on.
  SetNocta(150);
  OpenChat();
  driver.Tap("Room1");
  driver.WaitUntil([&] { return IsPriced(); }, "the picture redrawn from the log");
  driver.Tap("Column/Picture");
  // Bought, it opens over the whole screen; closed, it stays in colour.
  driver.WaitFor("FullScreenViewMedia/goPauseRoot/Close");
  driver.Seconds(0.5f);
  Shot("chat_picture_full_screen");
  driver.Tap("FullScreenViewMedia/goPauseRoot/Close");
  driver.WaitUntil([&] { return !IsPriced(); }, "the bought picture");
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/buyPhoto"), 1);
  EXPECT_EQ(ServerNocta(), 150 - kPicturePrice);
  EXPECT_EQ(TAVRO::Data::ItemDataManager::NoctaCardTotalCount(), 150 - kPicturePrice);
  Shot("chat_bought_picture");

  // Owned now, it opens at the next tap without a price, though fewer cards are left than it
  // cost; the server, asked again, charges nothing.
  driver.Tap("Column/Picture");
  driver.WaitFor("FullScreenViewMedia/goPauseRoot/Close");
  EXPECT_FALSE(driver.IsVisible(ByText("You need 50 more Nocta")));
  driver.Tap("FullScreenViewMedia/goPauseRoot/Close");
  WaitForNetwork();
  EXPECT_EQ(ServerNocta(), 150 - kPicturePrice);
}

}  // namespace

namespace {

// An app that took the chat's place gives it back as the player left it: the room's chat again,
// with its past chats open over it.
TEST_F(ChatTest, AfterAnAppThatTookItsPlaceTheRoomComesBackWithItsPastChats) {
  OpenChat();
  driver.Tap("Room1");
  driver.WaitFor("InputForm/Texts/Rows/Answer1");
  driver.Tap("Header/History");
  driver.WaitFor(ByText("Lamp oil"));
  driver.Seconds(0.5f);

  ComeBackAfterAppTookItsPlace(SceneId::SceneChat);
  if (HasFatalFailure()) return;
  driver.WaitFor(ByText("Lamp oil"));
  EXPECT_FALSE(driver.IsVisible("Room1")) << "the room, not the room list";
  driver.Seconds(0.5f);
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimpleLoading())
      << "the loading overlay left over the restored room";
  Shot("chat_restored_history");
}

}  // namespace

namespace {

class ChatPhoneMusicTest : public ChatTest, public testing::WithParamInterface<SceneId> {};

// The chat and the phone play the music the home character is dressed with.
TEST_P(ChatPhoneMusicTest, TheAppPlaysTheHomeCharactersMusic) {
  OpenApp(GetParam());
  EXPECT_EQ(TAVRO::SceneHome::App::AppSceneManager::LatestScene()->BgmPath(), "bgm001");
}

INSTANTIATE_TEST_SUITE_P(ChatAndPhone, ChatPhoneMusicTest,
                         testing::Values(SceneId::SceneChat, SceneId::ScenePhone));

}  // namespace
