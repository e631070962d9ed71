#include <gmock/gmock.h>

#include <algorithm>

#include "chat_phone/chat/room/room.h"
#include "chat_phone/chat/room/talk_view_controller.h"
#include "content/sound/sound_manager.h"
#include "core/scene/scene_manager.h"
#include "data/scenario/chat_data.h"
#include "net/api/scenario.h"
#include "tests/scenario/story_test.h"
#include "tests/support/drawn_over.h"

namespace {

using ChatData = TAVRO::Adv::Data::ChatData;
using OrbisUtil::Scene::SceneManager;
using TAVRO::Chat::Room::TalkViewController;

/// What the story's chat room shows, top to bottom.
std::vector<std::string> Timeline() {
  std::vector<std::string> texts;
  const Ref<GameObject> room = GameObject::Find("SnsRoom(Clone)");
  if (!room) return texts;
  for (const Ref<Text>& text : room->GetComponentsInChildren<Text>()) {
    if (text->name() == "Text" && text->gameObject()->activeInHierarchy()) {
      texts.push_back(text->text);
    }
  }
  return texts;
}

bool Shows(std::string_view line) {
  return std::ranges::any_of(
      Timeline(), [&](const std::string& text) { return text.find(line) != std::string::npos; });
}

// A story may open a chat over itself: the room takes the taps, the player answers with a
// stamp, and once the chat is over the back button returns to the story, whose end report
// carries the chat.
TEST_F(StoryTest, AChatOpensOverTheStoryAndTheStoryGoesOnAfterIt) {
  const auto setting = Play("main_01_03");
  ReadUntil("Your phone buzzes");
  TapStory();
  driver.WaitUntil([] { return Shows("Bring an appetite"); }, "Galdor's lines");
  // Between the lines, the market movie plays over the chat, which holds meanwhile, the story's
  // menu out of its way.
  const Ref<Transform> menuButtons = GameObject::Find("ToggleMenu")->transform();
  const Vec3 menuAt = menuButtons->localPosition();
  driver.Tap("Item3/Column/Picture");
  driver.WaitUntil([&] { return driver.IsVisible("FullScreenViewMedia"); }, "the market movie");
  EXPECT_TRUE(setting->IsPause());
  // A tap holds the movie and shows its controls; the play button takes it on again.
  driver.Seconds(0.5f);
  driver.Tap("FullScreenViewMedia/Backdrop");
  driver.WaitFor("FullScreenViewMedia/Play");
  driver.Seconds(0.5f);
  Shot("story_chat_movie_held");
  driver.Tap("FullScreenViewMedia/Play");
  driver.WaitUntilGone("FullScreenViewMedia/Play");
  EXPECT_NE(menuButtons->localPosition(), menuAt) << "the menu's buttons leave the movie alone";
  driver.WaitUntil([&] { return !setting->IsPause(); }, "the movie to end and the chat to go on");
  EXPECT_FALSE(driver.IsVisible("FullScreenViewMedia"));
  EXPECT_EQ(menuButtons->localPosition(), menuAt);
  driver.WaitFor("InputForm/Send");
  driver.Seconds(0.5f);
  Shot("story_chat");
  // Seen once, the movie plays again from its bubble.
  driver.Tap("Item3/Column/Picture");
  driver.WaitUntil([&] { return driver.IsVisible("FullScreenViewMedia"); }, "the movie again");
  driver.WaitUntil([&] { return !driver.IsVisible("FullScreenViewMedia"); }, "its end");
  driver.Tap("Answer2");
  driver.Tap("InputForm/Send");
  driver.WaitUntil([] { return Shows("Bring the lamp too"); }, "the branch of the lamp");
  EXPECT_FALSE(Shows("smoky one"));
  driver.WaitFor(ByText("Back to the story"));
  Shot("story_chat_over");
  driver.Tap(ByText("Back to the story"));
  driver.WaitUntil([&] { return !driver.IsVisible("SnsRoom(Clone)/Room"); }, "the room to close");
  WaitForEnd(setting);

  const auto end = server.LastBody<TAVRO::Network::Api::ScenarioEnd>();
  ASSERT_EQ(end.scenario_value.size(), 1u);
  EXPECT_EQ(end.scenario_value[0].key, "ChatData");
  const auto log = FromJson<ChatData::Data>(end.scenario_value[0].value);
  EXPECT_EQ(std::ranges::count(log->logs, ChatData::LogType::Stamp, &ChatData::LogBase::type), 1);
}

// The stamps risen under the timeline lift it: its first lines slide under the room's title bar,
// which stays drawn over them.
TEST_F(StoryTest, TheRoomsTitleBarStaysOverTheTimelineLiftedByTheStamps) {
  const auto setting = Play("main_01_03");
  ReadUntil("Your phone buzzes");
  TapStory();
  driver.WaitFor("Answer2");
  driver.Seconds(1);
  const Ref<Transform> room = GameObject::Find("SnsRoom(Clone)")->transform();
  const Ref<Transform> bar = room->Find("Bar");
  const Ref<Transform> first = GameObject::Find("Item1")->transform();
  ASSERT_TRUE(engine::ScreenRect(*first).Overlaps(engine::ScreenRect(*bar)))
      << "the timeline did not rise under the bar";
  EXPECT_THAT(DrawnOver(bar, room->Find("Room")), testing::IsEmpty());
  Shot("story_chat_stamps");
}

// The stage record describes the open room, and the log holds that same room: a stage rebuilt from
// the record leaves the chat open until the chat itself ends it.
TEST_F(StoryTest, TheStageRecordKnowsTheRoomIsOpenUntilTheChatEnds) {
  const auto setting = Play("main_01_03");
  ReadUntil("Your phone buzzes");
  TapStory();
  driver.WaitFor("InputForm/Send");
  const Ref<TAVRO::Adv::Main> runner = setting->snsRoomObj->TalkVC()->Main;
  const auto room = runner->ChapterData->sns;
  EXPECT_TRUE(room->bVisible);
  EXPECT_EQ(room->headerName, "Galdor");
  EXPECT_EQ(setting->chatData->snsData, room) << "the log's room is the record's";
  Run(runner->Restore());
  EXPECT_FALSE(setting->IsChatEnd) << "a rebuilt stage keeps the chat going";
  EXPECT_TRUE(driver.IsVisible("SnsRoom(Clone)/Room"));

  driver.Tap("Answer2");
  driver.Tap("InputForm/Send");
  driver.WaitFor(ByText("Back to the story"));
  EXPECT_FALSE(room->bVisible);
  driver.Tap(ByText("Back to the story"));
  driver.WaitUntil([&] { return !runner->CurrentSnsTalkVC; }, "the chat to end");

  // Past the chat's end a chat line has no timeline to draw into; the log still takes it.
  const Ref<TalkViewController> talk = setting->snsRoomObj->TalkVC();
  const int drawn = talk->CurrentId();
  const size_t logged = setting->chatData->logs.size();
  const auto line = TAVRO::Adv::CommandList::CreateInstance("sns_text");
  line->Init(runner);
  line->SetCommand(
      {.id = 99, .commandName = "sns_text", .args = {"2", "", "Galdor", "One more thing"}});
  Run(line->Exec());
  EXPECT_EQ(talk->CurrentId(), drawn);
  EXPECT_EQ(setting->chatData->logs.size(), logged + 1);
  Destroy(line);
  WaitForEnd(setting);
}

// Once the chat is over, a tap on its timeline goes back to the story as the back button does;
// the bar shows the room's name and the paid currency meanwhile.
TEST_F(StoryTest, ATapOnAnOverChatGoesBackToTheStory) {
  const auto setting = Play("main_01_03");
  ReadUntil("Your phone buzzes");
  TapStory();
  driver.WaitFor("InputForm/Send");
  EXPECT_TRUE(driver.IsVisible("SnsRoom(Clone)/Bar/Billing"));
  EXPECT_TRUE(driver.IsVisible(ByText("Galdor")));
  driver.Tap("Answer2");
  driver.Tap("InputForm/Send");
  driver.WaitFor(ByText("Back to the story"));
  driver.Tap("SnsRoom(Clone)/Room/Talk/Timeline");
  driver.WaitUntil([&] { return !driver.IsVisible("SnsRoom(Clone)/Room"); }, "the room to close");
  WaitForEnd(setting);
}

// The paid currency's shop, opened from the bar over the chat, holds the story while it shows;
// back from it, the story goes on with its own music.
TEST_F(StoryTest, TheShopOverAStorysChatHoldsItAndGivesItsMusicBack) {
  const auto setting = Play("main_01_03");
  ReadUntil("Your phone buzzes");
  TapStory();
  driver.WaitFor("InputForm/Send");
  const std::string music = ::Sound::Manager::CurrentBgmId();
  driver.Tap("SnsRoom(Clone)/Bar/Billing/Plus");
  EXPECT_TRUE(setting->IsPause());
  driver.WaitUntil([] { return SceneManager::CurrentSceneId() == SceneId::SceneShop; }, "the shop");
  // Its music starts once its lists have come from the server.
  driver.WaitUntil([&] { return ::Sound::Manager::CurrentBgmId() != music; },
                   "the shop's own music");
  EXPECT_TRUE(setting->IsPause());
  driver.Tap("Shop/ShopHeader/TitleBar/BackScreen/Back");
  driver.WaitUntil([] { return SceneManager::CurrentSceneId() != SceneId::SceneShop; },
                   "the shop to close");
  driver.WaitUntil([&] { return !setting->IsPause(); }, "the story to go on");
  driver.WaitUntil([&] { return ::Sound::Manager::CurrentBgmId() == music; }, "the story's music");
}

}  // namespace
