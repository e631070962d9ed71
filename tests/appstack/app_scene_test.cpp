/*
 * Opens, covers, closes and replaces apps above a home scene and checks the steps each app goes
 * through. The fixture writes small scenes whose TestApp notes its steps in a shared log as
 * "B.Prepare". A test empties the log with TakeLog, acts, waits in Settle and compares what was
 * noted since, while LiveApps tells which apps are left. Because TakeLog empties the log, the
 * steps of the preparation must be taken before the action under test.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "tests/appstack/test_app.h"
#include "tests/support/engine_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using AppStackTest::TakeLog;
using AppStackTest::TestApp;
using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneHome::App::AppSceneManager;
using TAVRO::SceneHome::App::LoadOption;
using testing::ElementsAre;
using testing::IsEmpty;

// These are the game's own scene ids, but SetUp writes a small scene under each name, so the
// game's real screens are not involved. The two held ones stop in the middle of their preparation,
// at Prepare and at AfterPrepare.
constexpr SceneId kA = SceneId::SceneChat;
constexpr SceneId kB = SceneId::ScenePhone;
constexpr SceneId kC = SceneId::SceneShop;
constexpr SceneId kHeld = SceneId::SceneMission;
constexpr SceneId kHeldLate = SceneId::SceneOption;
// The home asks this when the back key reaches it, so seeing it proves that no app took the key.
constexpr const char* kQuitQuestion = "Quit the game?";

/// A home with apps A, B and C, and a full-screen scene, after both first tutorials.
class AppSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    ListGameScenes();
    const Path scenes = dataDir() / "assets/Scenes";
    WriteFile(scenes / "SceneHomeNew.xml", R"(<Scene><TestHome name="Home"/>
      <Panel name="HomeCamera"><Camera depth="2" layers="5"/></Panel>
      <Include src="Notice/NoticeWid"/></Scene>)");
    WriteFile(scenes / "SceneChat.xml", R"(<Scene><TestApp name="A" sceneId="SceneChat"/>
      <Panel name="ACamera"><Camera depth="0" layers="5"/></Panel></Scene>)");
    WriteFile(scenes / "ScenePhone.xml",
              R"(<Scene><TestApp name="B" sceneId="ScenePhone"/></Scene>)");
    WriteFile(scenes / "SceneShop.xml",
              R"(<Scene><TestApp name="C" sceneId="SceneShop"/></Scene>)");
    // This app fails in its preparation, for the test of an opening that goes wrong.
    WriteFile(
        scenes / "SceneGacha.xml",
        R"(<Scene><TestApp name="Broken" sceneId="SceneGacha" failsToPrepare="true"/></Scene>)");
    WriteFile(scenes / "SceneMission.xml",
              R"(<Scene><TestApp name="Held" sceneId="SceneMission" holdsIn="Prepare"/></Scene>)");
    WriteFile(
        scenes / "SceneOption.xml",
        R"(<Scene><TestApp name="Late" sceneId="SceneOption" holdsIn="AfterPrepare"/></Scene>)");
    WriteFile(scenes / "SceneAdv.xml", R"(<Scene><Panel name="Story"/></Scene>)");
    Resources::AddFolder(dataDir() / "assets");

    using TAVRO::Network::TutorialType;
    using TAVRO::Tutorial::TutorialStep;
    // With the Quest tutorial unfinished the back key passes an app by, which would spoil the
    // tests that close apps with it.
    for (TutorialType type : {TutorialType::Prologue, TutorialType::Quest})
      TAVRO::Tutorial::TutorialManager::SetTutorialStep(type, TutorialStep::End, false);
    TAVRO::Tutorial::TutorialManager::SetTutorialStep(TutorialType::Home, TutorialStep::End, false);

    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
    SceneManager::LoadAsync(SceneId::SceneHomeNew, false, true);
    Settle();
  }

  /// Until no scene loads and no app opens or closes.
  void Settle() {
    // A frame runs before the first check, so that a request made just now can show in the two
    // flags.
    driver.Frames();
    driver.WaitUntil([] { return !SceneManager::IsLoading() && !AppSceneManager::IsLoading(); },
                     "the apps to settle");
  }
  void Open(SceneId id, LoadOption option = LoadOption::None) {
    // The callback puts "loaded" in the log. Tests that call LoadAppScene or LoadAsync themselves
    // therefore expect the same steps without it.
    AppSceneManager::LoadAppScene(id, {kNoOwner, [] { AppStackTest::Note("loaded"); }}, option);
    Settle();
  }
  void Back() {
    driver.Back();
    Settle();
  }
  static std::vector<std::string> LiveApps() {
    std::vector<std::string> names;
    // The names come in the order of the scene roots, so comparing them with ElementsAre also
    // checks the order of the apps.
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
      for (const Ref<TestApp>& app : root->GetComponentsInChildren<TestApp>()) {
        names.push_back(app->name());
      }
    }
    return names;
  }
};

TEST_F(AppSceneTest, AppsOpenOverEachOtherAndTheBackKeyClosesThemInTurn) {
  Open(kA);
  // The scene files give A's camera depth 0 and the home's depth 2, both on layer 5, so opening A
  // has to lift its camera to 3.
  EXPECT_EQ(Find<Camera>("ACamera")->depth, 3) << "above the home's camera of the same layer";
  using TAVRO::Common::Loading::LoadingManager;
  EXPECT_EQ(std::pair(LoadingManager::CurrentProgress(), LoadingManager::MaxProgress()),
            std::pair(1, 3))
      << "a chat fills two units as it prepares, after one for its scene";
  TakeLog();
  int ended = 0;
  AppSceneManager::OnEndAppScene({kNoOwner, [&] {
                                    ++ended;
                                    // As the home does: the cover that the closing put up is
                                    // lifted with the last app.
                                    TAVRO::Common::Loading::LoadingManager::SetSimpleLoading(
                                        false, false, true, false);
                                  }});
  Open(kB);
  // A is interrupted in two steps, one on each side of B's Prepare. The caller's "loaded" comes
  // after both and before B's AfterPrepare.
  EXPECT_THAT(TakeLog(), ElementsAre("B.FirstPrepare", "A.InterrputBeforePrepare", "B.Prepare",
                                     "A.Interrput", "loaded", "B.AfterPrepare", "B.Intro"));
  EXPECT_EQ(AppSceneManager::PrevScene()->SceneID(), kA);
  EXPECT_EQ(AppSceneManager::PrevSceneID(kB), kA);
  EXPECT_EQ(Scenes::Active()->name(), "ScenePhone");

  Back();
  EXPECT_THAT(TakeLog(), ElementsAre("B.Release", "A.Resume", "A.Intro"));
  EXPECT_THAT(LiveApps(), ElementsAre("A"));
  Back();
  EXPECT_THAT(TakeLog(), ElementsAre("A.Release"));
  EXPECT_THAT(LiveApps(), IsEmpty());
  EXPECT_EQ(SceneManager::CurrentSceneId(), SceneId::SceneHomeNew);
  // Two apps have closed but the callback ran once: it marks the end of the last app, not of each.
  EXPECT_EQ(ended, 1);
  Back();
  driver.WaitFor(ByText(kQuitQuestion));
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(AppSceneTest, AnAppReplacedByAFullScreenSceneComesBackFromTheHistory) {
  Open(kA);
  // The page is set on the live object, which is destroyed with its scene. Finding "page 3" in the
  // log later proves that the value went through the history into a new A.
  Find<TestApp>("A")->page = 3;
  Open(kB);
  SceneManager::LoadAsync(SceneId::SceneAdv);
  Settle();
  EXPECT_THAT(LiveApps(), IsEmpty());
  // The objects are gone but their ids remain, lowest first, and this list is what the back key
  // walks down later.
  EXPECT_THAT(AppSceneManager::StackLoadSceneIDs(), ElementsAre(kA, kB));

  TakeLog();
  SceneManager::LoadAsync(kB);
  Settle();
  // A has no steps here because only B was loaded again. A returns when B closes, and then with
  // Restore where a covered app would get Resume.
  EXPECT_THAT(TakeLog(), ElementsAre("B.FirstPrepare", "B.Prepare", "B.AfterPrepare", "B.Intro"));
  Back();
  EXPECT_THAT(TakeLog(), ElementsAre("B.Release", "A.Restore page 3", "A.Intro"));
  EXPECT_THAT(LiveApps(), ElementsAre("A"));
  Back();
  EXPECT_TRUE(SceneManager::IsLoaded(SceneId::SceneHomeNew)) << "the home is loaded again";
}

TEST_F(AppSceneTest, AFullScreenSceneThatReplacesAnAppAsItPreparesEndsItsOpening) {
  Open(kA);
  TakeLog();
  // Open would not do here: it waits for the opening to end, and this app holds in Prepare.
  AppSceneManager::LoadAppScene(kHeld);
  // Each check takes the log and so empties it. The step is seen in the one check that follows it,
  // and the test goes on at once.
  driver.WaitUntil([] { return std::ranges::count(TakeLog(), "Held.Prepare") > 0; },
                   "the preparation");
  // As the event hub's home button does while an app it opened still prepares.
  SceneManager::LoadAsync(SceneId::SceneHomeNew);
  Settle();
  EXPECT_THAT(LiveApps(), IsEmpty());
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple()) << "the cover went";

  Open(kB);
  EXPECT_THAT(LiveApps(), ElementsAre("B")) << "the next opening is not dropped";
}

TEST_F(AppSceneTest, AnAppReplacedAfterItsPreparationIsNotIntroduced) {
  // A gone app has let go of its parts: no step of its own may run on them. Loaded by other
  // means than an opening, as a story that ends by loading its app again.
  SceneManager::LoadAsync(kHeldLate);
  // Emptying the log on each check also serves the end of the test: anything found there, such as
  // "Late.Intro", would have run after the replacement.
  driver.WaitUntil([] { return std::ranges::count(TakeLog(), "Late.AfterPrepare") > 0; },
                   "the preparation's last step");
  SceneManager::LoadAsync(SceneId::SceneAdv);
  Settle();
  EXPECT_THAT(LiveApps(), IsEmpty());
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(AppSceneTest, TheHomeButtonClosesEveryAppTopDown) {
  Open(kA);
  Open(kB);
  TakeLog();
  // An extra back action on top, as an open dialog would leave. Returning home has to clear it
  // along with those of the apps.
  TAVRO::BackButtonManager::SetBackAction({kNoOwner, [] {}});
  AppSceneManager::LatestScene()->SetReturnHome();
  Settle();
  // A is released without a Resume before it, since it is not shown again on the way home.
  EXPECT_THAT(TakeLog(), ElementsAre("B.Release", "A.Release"));
  EXPECT_THAT(LiveApps(), IsEmpty());
  EXPECT_THAT(AppSceneManager::StackLoadSceneIDs(), IsEmpty());
  EXPECT_THAT(TAVRO::BackButtonManager::backActions(), IsEmpty());
}

TEST_F(AppSceneTest, AClosedDestroyOnlyAppResumesNothingAndLeavesTheToastsOff) {
  Open(kA);
  Open(kB);
  TakeLog();
  // Switched on so that the checks below can see the closing switch it off and, with nothing
  // resumed, leave it off.
  TAVRO::NoticeWidManager::SetEnableNoticeToast(true);
  const Ref<TestApp> b = Find<TestApp>("B");
  b->SetDestroyOnly(true);
  b->SetReturnPrevApp();
  driver.Frames(2);
  EXPECT_FALSE(TAVRO::NoticeWidManager::EnableNoticeToast()) << "no toast while an app closes";
  Settle();
  EXPECT_THAT(TakeLog(), ElementsAre("B.Release"));
  EXPECT_THAT(LiveApps(), ElementsAre("A"));
  EXPECT_FALSE(TAVRO::NoticeWidManager::EnableNoticeToast()) << "nothing below was resumed";
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AppSceneTest, ClosingAnAppLeavesTheNoticeStripAsItIs) {
  using TAVRO::NoticeWidManager;
  Open(kA);
  Open(kB);
  NoticeWidManager::SetEnable(true);
  NoticeWidManager::SetEnableNoticeToast(true);
  const Ref<GameObject> bell = GameObject::Find("NoticeButton");
  ASSERT_TRUE(bell && bell->activeSelf());
  // The driver is used directly because Back would also settle, and the frames in between are what
  // this test looks at.
  driver.Back();
  int closingFrames = 0;
  for (; AppSceneManager::IsLoading(); ++closingFrames) {
    ASSERT_TRUE(bell->activeSelf()) << "the strip is not switched while the app closes";
    driver.Frames(1);
  }
  // Without this the test would pass even if the loop had never run and the strip had never been
  // checked.
  EXPECT_GT(closingFrames, 0);
  Settle();
  EXPECT_THAT(LiveApps(), ElementsAre("A"));
  EXPECT_TRUE(NoticeWidManager::EnableNoticeToast()) << "given back as they were";
  EXPECT_TRUE(bell->activeSelf());
}

TEST_F(AppSceneTest, OpeningAnAppAlreadyLiveReplacesItAndWhatLiesBelow) {
  Open(kA);
  Open(kB);
  Open(kC);
  TakeLog();
  Open(kB);
  // The stack is A, B, C. Opening B again releases the old B and then A below it, while C stays
  // and is covered by the new B, which leaves C, B.
  EXPECT_THAT(TakeLog(),
              ElementsAre("B.Release", "A.Release", "B.FirstPrepare", "C.InterrputBeforePrepare",
                          "B.Prepare", "C.Interrput", "loaded", "B.AfterPrepare", "B.Intro"));
  EXPECT_THAT(LiveApps(), ElementsAre("C", "B"));

  // RemoveAppScene clears the apps below but keeps the home. RemoveAllScene, used next, takes the
  // home as well.
  Open(kC, LoadOption::RemoveAppScene);
  EXPECT_THAT(LiveApps(), ElementsAre("C"));
  EXPECT_TRUE(SceneManager::IsLoaded(SceneId::SceneHomeNew));
  Open(kA, LoadOption::RemoveAllScene);
  EXPECT_THAT(LiveApps(), ElementsAre("A"));
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneHomeNew));
}

TEST_F(AppSceneTest, OneOpenRunsAtATimeAndOneAskedForDuringACloseWaitsForIt) {
  AppSceneManager::LoadAppScene(kA);
  // Asked for while A still opens, this request is dropped. The one for C further down comes
  // during a close and is kept until A has its Intro.
  AppSceneManager::LoadAppScene(kB);
  Settle();
  EXPECT_THAT(LiveApps(), ElementsAre("A"));

  Open(kB);
  TakeLog();
  driver.Back();
  AppSceneManager::LoadAppScene(kC);
  Settle();
  EXPECT_THAT(TakeLog(), ElementsAre("B.Release", "A.Resume", "A.Intro", "C.FirstPrepare",
                                     "A.InterrputBeforePrepare", "C.Prepare", "A.Interrput",
                                     "C.AfterPrepare", "C.Intro"));
}

TEST_F(AppSceneTest, DuringTheFirstTutorialsTheBackKeyLeavesAnAppAlone) {
  using TAVRO::Network::TutorialType;
  using TAVRO::Tutorial::TutorialStep;
  TAVRO::Tutorial::TutorialManager::SetTutorialStep(TutorialType::Quest, TutorialStep::TeamEdit2,
                                                    false);
  Open(kA);
  TakeLog();
  Back();
  driver.WaitFor(ByText(kQuitQuestion));
  EXPECT_THAT(TakeLog(), IsEmpty()) << "the home's own action, not the app's";
  EXPECT_THAT(LiveApps(), ElementsAre("A"));
  // The question is open now, so this press answers it with no instead of asking again.
  Back();
  driver.WaitUntilGone(ByText(kQuitQuestion));
  const size_t homeActions = TAVRO::BackButtonManager::backActions().size();
  EXPECT_EQ(homeActions, 1u) << "the answer no asks again at the next press";

  TAVRO::Tutorial::TutorialManager::SetTutorialStep(TutorialType::Quest, TutorialStep::End, false);
  const Ref<TestApp> a = Find<TestApp>("A");
  TAVRO::BackButtonManager::SetBackAction({kNoOwner, [] { AppStackTest::Note("a dialog"); }});
  // Enabling binds the app's back action and disabling releases it. With 1 action of the home, the
  // dialog's and the app's make 3; a binding left over from the first round would make 4.
  a->SetEnabled(false);
  a->SetEnabled(true);
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), homeActions + 2)
      << "bound once, above the dialog";
  TAVRO::BackButtonManager::SetBackAction({kNoOwner, [] { AppStackTest::Note("its dialog"); }});
  // There are 4 actions before this. The app's own and the one set above it go, and the home's and
  // the first dialog's remain, which makes 2.
  Destroy(a->gameObject());
  driver.Frames();
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), homeActions + 1)
      << "the app's action and its dialog's went with it";
}

TEST_F(AppSceneTest, AnOpeningEndsWithoutAnAppOrWithABrokenOne) {
  // This scene holds no TestApp. Its opening must still end, or Settle would wait in vain and
  // later openings would be dropped.
  AppSceneManager::LoadAppScene(SceneId::SceneAdv);
  Settle();
  Open(SceneId::SceneGacha);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("could not be prepared")));
  Open(kA);
  // The broken app stays in the stack after its failure, and A opens above it as usual.
  EXPECT_THAT(LiveApps(), ElementsAre("Broken", "A"));
}

}  // namespace
