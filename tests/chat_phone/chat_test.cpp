/*
 * Drives the chat and phone apps for the tests that build on this fixture, by scene loads, taps
 * and looks at the live object tree. SetUp stands in a bare home and logs in, OpenApp loads that
 * home and then an app over it, and the remaining helpers work on whatever is then on screen.
 * Nothing read from a room is kept between calls: Timeline and ReadCounts walk the "Room" object
 * afresh each time and return an empty list while there is none.
 */
#include "tests/chat_phone/chat_test.h"

#include "chat_phone/chat/room/room.h"
#include "chat_phone/entry.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text_locale.h"
#include "scenario/data/call_name.h"

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneHome::App::AppSceneManager;

void ChatTest::SetUp() {
  ListGameScenes();
  StandInScene("SceneHomeNew", "Home");
  LogIn();
}

void ChatTest::TearDown() {
  // The apps are left while the base fixture is still up; GameTest::TearDown comes last.
  LeaveApps({"SceneChat", "ScenePhone", "SceneHomeNew"});
  GameTest::TearDown();
}

void ChatTest::OpenApp(SceneId app, TAVRO::Tutorial::TutorialStep prologue) {
  PrepareApps();
  // The title loads the call names once, before any chat.
  Run(TAVRO::Adv::Data::CallName::Load());
  using TAVRO::Network::TutorialType;
  using TAVRO::Tutorial::TutorialStep;
  TAVRO::Tutorial::TutorialManager::SetTutorialStep(TutorialType::Prologue, prologue, false);
  TAVRO::Tutorial::TutorialManager::SetTutorialStep(TutorialType::PeekChat, peekChatStep, false);
  SceneManager::LoadAsync(SceneId::SceneHomeNew, false, true);
  SettleApps();
  // Only these two ids open an app; any other value leaves the player on the home scene.
  if (app == SceneId::SceneChat) TAVRO::SceneChat::OpenChatApp();
  if (app == SceneId::ScenePhone) TAVRO::ScenePhone::OpenPhoneApp();
  // A first-run lesson holds the app's opening until the player has followed it.
  if (prologue != TutorialStep::End || peekChatStep != TutorialStep::End) {
    // With a lesson pending, only the scene load is awaited, so the caller gets control back in
    // time to tap through the lesson.
    driver.WaitUntil([] { return !SceneManager::IsLoading(); }, "the app's scene");
    return;
  }
  SettleApps();
}

void ChatTest::ComeBackAfterAppTookItsPlace(SceneId app) {
  using TAVRO::SceneHome::App::AppSceneManager;
  using TAVRO::SceneHome::App::LoadOption;
  const bool chat = app == SceneId::SceneChat;
  const SceneId other = chat ? SceneId::ScenePhone : SceneId::SceneChat;
  AppSceneManager::LoadAppScene(other);
  SettleApps();
  // The covering app goes first, then the one beneath. For `app` SceneChat, that unloads
  // ScenePhone, then SceneChat, and the load below brings ScenePhone back alone.
  Scenes::Unload(chat ? "ScenePhone" : "SceneChat");
  Scenes::Unload(chat ? "SceneChat" : "ScenePhone");
  SettleApps();
  AppSceneManager::LoadAppScene(other, nullptr, LoadOption::RemoveAppScene);
  SettleApps();
  ASSERT_EQ(AppSceneManager::LatestScene()->SceneID(), other);
  AppSceneManager::LatestScene()->SetReturnPrevApp();
  SettleApps();
  ASSERT_EQ(AppSceneManager::LatestScene()->SceneID(), app);
}

void ChatTest::WaitForRoomOpened() {
  const auto alpha = [] {
    const auto talk = GameObject::Find("Talk");
    const auto group = talk ? talk->GetComponent<CanvasGroup>() : nullptr;
    // -1 stands for a missing "Talk" or CanvasGroup and satisfies neither wait below.
    return group ? group->alpha : -1.0f;
  };
  // A partial alpha must be seen first, since waiting for 1 alone could pass on a value from
  // before the fade. Call this right after the tap: once the fade is over, this wait has nothing
  // left to catch.
  driver.WaitUntil([&] { return alpha() >= 0 && alpha() < 1; }, "the room opening");
  driver.WaitUntil([&] { return alpha() == 1; }, "the room's timeline in full");
}

void ChatTest::Reply(const std::string& answer) {
  driver.Tap(ByText(answer));
  driver.Tap("InputForm/Send");
}

std::vector<std::string> ChatTest::Timeline() const {
  std::vector<std::string> texts;
  const Ref<GameObject> room = GameObject::Find("Room");
  if (!room) return texts;
  for (const Ref<Text>& text : room->GetComponentsInChildren<Text>()) {
    // Entries are told by the object name "Text", so other labels in the room are left out.
    if (text->name() == "Text" && text->gameObject()->activeInHierarchy())
      texts.push_back(Replace(text->text, "\n", ""));
  }
  return texts;
}

std::vector<std::string> ChatTest::ReadCounts() const {
  std::vector<std::string> counts;
  const Ref<GameObject> room = GameObject::Find("Room");
  if (!room) return counts;
  for (const Ref<Text>& text : room->GetComponentsInChildren<Text>()) {
    const Ref<Transform> mark = text->transform()->parent();
    if (text->name() != "Label" || !mark || mark->name() != "Read" ||
        !text->gameObject()->activeInHierarchy())
      continue;
    const Ref<Transform> count = mark->Find("Count");
    // A hidden or absent count still adds "", which keeps the list in step with the marks.
    const bool shown = count && count->gameObject()->activeInHierarchy();
    counts.push_back(shown ? count->gameObject()->GetComponent<Text>()->text : "");
  }
  return counts;
}
