/*
 * Drives SceneManager through loads, additive loads and unloads, and checks what happens around a
 * switch: the leaving roots' steps, touch input, canvas cameras and the quit dialog. The fixture
 * writes tiny scenes under the names of real ones, so they can be loaded by SceneId. LoggedRoot
 * records its unloading in ProbeLog, and tests call ProbeLog::Take to clear the log before the
 * part they measure. Loads take frames to finish, so each test advances the driver until the
 * manager reports the state it needs.
 */
#include "core/scene/scene_manager.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"
#include "tests/engine/core/probe.h"

namespace {

using OrbisUtil::Scene::SceneBase;
using OrbisUtil::Scene::SceneManager;

/// Logs "<name>.WillUnload" after a frame, or fails when it is named "Broken".
class LoggedRoot : public SceneBase {
 public:
  Step WillUnload() override {
    // The log entry comes a frame late on purpose of the checks: a manager that started the step
    // without awaiting it would switch scenes before the entry appears.
    co_await NextFrame();
    if (name() == "Broken") throw std::runtime_error("broken");
    ProbeLog::Add(name() + ".WillUnload");
  }
};
COMPONENT(LoggedRoot)

class SceneManagerTest : public EngineTest {
 protected:
  SceneManagerTest() {
    ListGameScenes();
    // Culling mask 32 is 1 << 5, so these two cameras see layer 5 alone, the layer of the canvas
    // in the camera test. The perspective camera has a greater depth than both and must still
    // lose.
    Define("SceneQuest", R"(<LoggedRoot name="Quest"/>
        <Camera name="Deep" depth="10" cullingMask="32"/>
        <Camera name="Deeper" depth="20" cullingMask="32"/>
        <Camera name="Perspective" depth="30" orthographic="false"/>)");
    Define("SceneChat", R"(<LoggedRoot name="Chat"/>)");
    Define("SceneRhythmGame", R"(<Camera name="Rhythm" depth="40"/>)");
  }

  // Calling it again with the same scene name replaces the file, which is how a test swaps in
  // other roots.
  void Define(const std::string& scene, const std::string& objects) {
    WriteFile(dataDir() / "layouts/Scenes" / (scene + ".xml"), "<Scene>" + objects + "</Scene>");
    Resources::AddFolder(dataDir() / "layouts");
  }

  void LoadAndWait(SceneId id) {
    SceneManager::Load(id);
    // Gives the request a frame to get going before IsLoading is polled.
    driver.Frames(1);
    driver.WaitUntil([] { return !SceneManager::IsLoading(); }, "the load");
  }
};

TEST_F(SceneManagerTest, LoadsOneAtATimeAfterTheLeavingRootsHaveUnloaded) {
  LoadAndWait(SceneId::SceneQuest);
  ProbeLog::Take();
  SceneManager::Load(SceneId::SceneChat);
  // Asked for while the chat is still pending, so it has to queue. Neither request has switched
  // anything yet, and the current id is still that of the first load.
  SceneManager::Load(SceneId::SceneQuest);
  EXPECT_EQ(SceneManager::CurrentSceneId(), SceneId::SceneQuest) << "not yet switched";
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneChat); }, "the chat");
  // Read as soon as the chat is loaded: Quest has finished unloading, and the queued load has not
  // yet made Chat log.
  EXPECT_EQ(ProbeLog::Take(), "Quest.WillUnload");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneQuest); }, "the quest");
  EXPECT_EQ(ProbeLog::Take(), "Chat.WillUnload");
  EXPECT_EQ(SceneManager::CurrentSceneId(), SceneId::SceneQuest);
}

TEST_F(SceneManagerTest, AnAddedSceneBecomesActiveAndItsUnloadGivesTheCurrentSceneBack) {
  LoadAndWait(SceneId::SceneQuest);
  ProbeLog::Take();
  // With both flags set the scene joins the loaded one and becomes active, so Quest stays loaded
  // underneath.
  SceneManager::Load(SceneId::SceneChat, true, true);
  driver.WaitUntil([] { return !SceneManager::IsLoading(); }, "the added scene");
  EXPECT_EQ(ProbeLog::Take(), "Quest.WillUnload") << "the roots that stay are told too";
  EXPECT_EQ(Scenes::Active()->name(), "SceneChat");
  EXPECT_TRUE(SceneManager::IsLoaded(SceneId::SceneQuest));

  SceneManager::UnloadAsync(SceneId::SceneChat);
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneChat); }, "the unload");
  driver.Frames(1);
  EXPECT_EQ(SceneManager::CurrentSceneId(), SceneId::SceneQuest);
  EXPECT_FALSE(SceneManager::IsLoading());
  SceneManager::UnloadAsync(SceneId::SceneChat);
  driver.Frames(2);
  EXPECT_TRUE(SceneManager::IsLoaded(SceneId::SceneQuest)) << "a second unload is harmless";
}

TEST_F(SceneManagerTest, AFailedOrDestroyedRootDoesNotStopTheLoad) {
  // Broken throws inside its unload step and Gone is destroyed before the load begins. Chat comes
  // last, so its entry shows that the manager got past both.
  Define("SceneChat", R"(<LoggedRoot name="Broken"/><LoggedRoot name="Gone"/>
      <LoggedRoot name="Chat"/>)");
  LoadAndWait(SceneId::SceneChat);
  DestroyImmediate(GameObject::Find("Gone"));
  ProbeLog::Take();

  LoadAndWait(SceneId::SceneQuest);
  EXPECT_THAT(ProbeLog::Take(), testing::StartsWith("Chat.WillUnload"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
  // A further load shows that the failed step did not leave the manager stuck in a loading state.
  LoadAndWait(SceneId::SceneChat);
  EXPECT_TRUE(SceneManager::IsLoaded(SceneId::SceneChat));
}

TEST_F(SceneManagerTest, EveryLoadTurnsTouchesBackOn) {
  WriteFile(dataDir() / "layouts/Input.xml",
            R"(<Panel><EventSystem id="eventSystem"/><EventSystemInstance/></Panel>)");
  Resources::AddFolder(dataDir() / "layouts");
  Instantiate(Resources::Require<GameObject>("Input"));
  EventSystemInstance::SetEnabled(false);
  // The network switch overrides the general one: touches are off after the line above, on again
  // here, and off once more when the network switch is cleared.
  EventSystemInstance::SetEnabledForNetwork(true);
  EXPECT_TRUE(EventSystem::current()) << "the network layer still takes touches";
  EventSystemInstance::SetEnabledForNetwork(false);
  EXPECT_FALSE(EventSystem::current());

  LoadAndWait(SceneId::SceneChat);
  EXPECT_TRUE(EventSystemInstance::Enabled());
  EXPECT_TRUE(EventSystem::current());
}

TEST_F(SceneManagerTest, ARegisteredCanvasGetsTheDeepestOrthographicCameraOfItsLayer) {
  const Ref<GameObject> ui = GameObject::Create("Ui");
  ui->layer = 5;
  // A normal load drops the objects of the scene it leaves. The canvas has to outlive several
  // loads to be given a camera by each.
  Scenes::MakePersistent(ui);
  const Ref<Canvas> canvas = ui->AddComponent<Canvas>();
  SceneManager::RegisterCanvas(canvas, false);
  SceneManager::RegisterCanvas(canvas, true);  // The first flag stays.

  LoadAndWait(SceneId::SceneRhythmGame);
  EXPECT_FALSE(canvas->worldCamera) << "this scene places its own cameras";
  LoadAndWait(SceneId::SceneQuest);
  EXPECT_EQ(canvas->worldCamera->name(), "Deeper");
  // Leaving and returning destroys the first Deeper and creates another, so the canvas must be
  // matched again on each load and not just at registration.
  LoadAndWait(SceneId::SceneRhythmGame);
  LoadAndWait(SceneId::SceneQuest);
  EXPECT_TRUE(canvas->worldCamera) << "the camera of the scene that replaced the last one";
  EXPECT_EQ(canvas->worldCamera->name(), "Deeper");
}

TEST_F(SceneManagerTest, TheBackKeyOfTheOutermostScreensAsksBeforeQuitting) {
  Stage();
  // The dialog is found by its visible words, so the texts must be loaded before it opens.
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  TAVRO::BackButtonManager::SetBackAction(&SceneManager::quitAppli);
  driver.Back();
  driver.Tap(ByText("Cancel"));
  driver.WaitUntilGone(ByText("Quit the game?"));
  EXPECT_FALSE(Application::isQuitting());
  // Cancelling must leave the back action in place, or this second press would open nothing.
  driver.Back();
  driver.WaitFor(ByText("Quit the game?"));
  driver.Seconds(1);
  Shot("quit_dialog");
  driver.Tap(ByText("Quit"));
  EXPECT_TRUE(Application::isQuitting());
}

}  // namespace
