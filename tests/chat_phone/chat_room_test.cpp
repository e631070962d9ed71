// The room's timeline while a chat plays: the mark of someone writing below, and what is left
// when the app goes in the middle of a chat.
#include "chat_phone/chat/scene_chat.h"
#include "engine/scene/scenes.h"
#include "tests/chat_phone/chat_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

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

TEST_F(ChatTest, AnAppUnloadedMidChatLeavesNoPlayNorOverlayBehind) {
  OpenChat();
  driver.Tap("Room1");
  driver.WaitFor("Column/Writing");
  const int sent = server.Count("scenario/");
  // As a scene change does: the app's screens go while the chat types.
  Scenes::Unload("SceneChat");
  driver.Seconds(5);
  EXPECT_FALSE(GameObject::Find("AdvCoroutineManager"));
  EXPECT_FALSE(LoadingManager::IsViewSimple());
  EXPECT_EQ(server.Count("scenario/"), sent);
}

}  // namespace
