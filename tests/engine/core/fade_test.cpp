/*
 * Exercises three ways to cover the screen: FadeManager, which fades the colour of a scene's own
 * cover, UI::Fade, which works on a screen-wide image, and MaskFade, which plays clips. The tests
 * start a fade, step frames or seconds, and look at the cover and at the callbacks collected in
 * one list. Each noted callback also records whether FadeManager was running at that moment, so
 * the list shows both the order and the state. Some tests stop game time to show which fades go on
 * without it.
 */
#include "core/fade/fade.h"

#include "core/fade/fade_manager.h"
#include "core/fade/mask_fade.h"
#include "tests/engine/core/probe.h"

namespace {

class FadeTest : public EngineTest {
 protected:
  /// A scene's own fade over a white cover, as scenes place it.
  Ref<Image> Cover() {
    // White differs from the black that the fade uses, so the colour check after wake-up can tell
    // whose colour is on the cover.
    return ShowXml(R"(<Panel name="Cover" anchor="fill" color="#FFFFFF"><FadeManager/></Panel>)")
        ->GetComponent<Image>();
  }

  std::vector<std::string> calls;
  // Adds the name with a plus if FadeManager is running when the callback comes, or a minus if it
  // is not. The name is captured by value because the callback runs after Note has returned.
  Action<> Note(std::string name) {
    return {kNoOwner,
            [this, name] { calls.push_back(name + (FadeManager::IsExec() ? "+" : "-")); }};
  }
};

TEST_F(FadeTest, AFadeCoversRevealsAndCallsBackWhileItStillRuns) {
  const Ref<Image> cover = Cover();
  EXPECT_FALSE(cover->enabled()) << "clear after wake-up";
  EXPECT_EQ(cover->color, Color::Black().WithAlpha(0)) << "the fade's own colour";

  EXPECT_TRUE(FadeManager::FadeOut(0.5f, Note("out")));
  EXPECT_TRUE(FadeManager::IsExec());
  EXPECT_FALSE(FadeManager::FadeOut(0.1f, Note("again"))) << "the same way is refused";
  // Half of the 0.5 seconds should give an alpha near 0.5; the wide bounds leave room for easing
  // and for a frame more or less.
  driver.Seconds(0.25f);
  EXPECT_GT(cover->color.a, 0.3f);
  EXPECT_LT(cover->color.a, 0.7f);

  // The other way takes over from where the cover stands, and the first callback is dropped.
  const float reached = cover->color.a;
  EXPECT_TRUE(FadeManager::FadeIn(0.5f, Note("in")));
  driver.Frames(1);
  EXPECT_LT(cover->color.a, reached);
  driver.Seconds(0.6f);
  EXPECT_EQ(calls, std::vector<std::string>{"in+"}) << "IsExec holds inside the callback";
  EXPECT_FALSE(FadeManager::IsExec());
  EXPECT_FALSE(cover->enabled());
  EXPECT_EQ(cover->color.a, 0);
  EXPECT_FALSE(FadeManager::IsFadeOut());

  // A fade with nothing to do still takes a frame and calls back; a fade of no time covers on the
  // next frame and stays up, taking touches.
  EXPECT_TRUE(FadeManager::FadeIn(1, Note("none")));
  // The size is still 1 here, so the callback has not come from inside FadeIn but waits for the
  // next frame.
  EXPECT_TRUE(calls.size() == 1);
  driver.Frames(1);
  EXPECT_EQ(calls.back(), "none+");
  EXPECT_TRUE(FadeManager::FadeOut(0, Note("cut")));
  driver.Frames(1);
  EXPECT_EQ(calls.back(), "cut+");
  EXPECT_TRUE(cover->enabled());
  EXPECT_EQ(cover->color.a, 1);
  EXPECT_TRUE(FadeManager::IsFadeOut());
}

// Inside the callback the first fade still counts as running, so a second FadeOut is refused while
// the opposite FadeIn is taken. The next fade begins at about 0.2 seconds and ends at about 0.4,
// so it is under way at the check at 0.3 and over at 0.6. An ending fade that cleared its handle
// after the callback would wipe out the one just begun.
TEST_F(FadeTest, AFadeStartedByTheCallbackKeepsItsOwnHandleAndCallback) {
  const Ref<Image> cover = Cover();
  FadeManager::FadeOut(0.2f, {kNoOwner, [this] {
                                EXPECT_FALSE(FadeManager::FadeOut(0.2f, Note("refused")));
                                EXPECT_TRUE(FadeManager::FadeIn(0.2f, Note("next")));
                              }});
  driver.Seconds(0.3f);
  EXPECT_TRUE(FadeManager::IsExec()) << "the next fade runs";
  driver.Seconds(0.3f);
  EXPECT_EQ(calls, std::vector<std::string>{"next+"});
  EXPECT_EQ(cover->color.a, 0);
  EXPECT_FALSE(FadeManager::IsExec());
}

// With the time scale at 0, a fade that waited for game time to advance would never end, and its
// callback would be lost.
TEST_F(FadeTest, AFadeOfNoTimeEndsWhileGameTimeIsStopped) {
  const Ref<Image> cover = Cover();
  Time::SetTimeScale(0);
  FadeManager::FadeOut(0, Note("cut"));
  driver.Frames(2);
  Time::SetTimeScale(1);
  EXPECT_EQ(calls, std::vector<std::string>{"cut+"});
  EXPECT_EQ(cover->color.a, 1);
}

TEST_F(FadeTest, TheColourKeepsTheCoversAlphaAndHoldsThroughAFade) {
  const Ref<Image> cover = Cover();
  FadeManager::FadeOut(0.2f);
  driver.Frames(2);
  const float alpha = cover->color.a;
  FadeManager::SetColor(Color{1, 0, 0, 0.5f});
  EXPECT_EQ(cover->color, (Color{1, 0, 0, alpha})) << "only red, green and blue change";
  // The running fade writes its own colour again on the next frame, so red set halfway is gone.
  // After the fade has ended the colour stays, and the next fade carries it down to alpha 0.
  driver.Frames(1);
  EXPECT_EQ(cover->color.r, 0) << "a running fade keeps the colour it started with";
  driver.Seconds(0.3f);
  FadeManager::SetColor(Color{1, 0, 0, 1});
  FadeManager::FadeIn(0.1f);
  driver.Seconds(0.2f);
  EXPECT_EQ(cover->color, (Color{1, 0, 0, 0})) << "a fade started after it keeps the new colour";
}

// No cover is shown here, so neither manager has an instance. A refused fade also drops its
// callback, which the frame at the end confirms.
TEST_F(FadeTest, WithoutAnInstanceEveryCallDoesNothing) {
  FadeManager::SetColor(Color::White());
  EXPECT_FALSE(FadeManager::FadeOut(0, Note("out")));
  EXPECT_FALSE(FadeManager::IsExec());
  EXPECT_FALSE(FadeManager::IsFadeOut());
  MaskFade::FadeOut(Note("mask"));
  EXPECT_FALSE(MaskFade::IsExec());
  driver.Frames(1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(FadeTest, TheScreenFadeCallsBackAtOnceWhenItTakesNoTime) {
  ShowXml(R"(<Panel name="Fade"><Canvas id="canvas"/><UI.Fade/>
               <Image id="image" anchor="fill" color="#000000" raycastTarget="false"/></Panel>)");
  bool called = false;
  // Unlike FadeManager, which calls back on the next frame even for a fade of no time, this one
  // calls back inside Out itself. A caller has to have its state ready before the call.
  const Ref<UI::Fade::Operation> cut = UI::Fade::Out(0, {kNoOwner, [&called] { called = true; }});
  EXPECT_TRUE(called) << "before Out returns";
  EXPECT_EQ(UI::Fade::Color().a, 1);

  called = false;
  const Ref<UI::Fade::Operation> reveal =
      UI::Fade::In(0.3f, {kNoOwner, [&called] { called = true; }});
  EXPECT_TRUE(reveal->KeepWaiting());
  driver.Seconds(0.4f);
  EXPECT_TRUE(called);
  EXPECT_FALSE(reveal->KeepWaiting());
  EXPECT_EQ(UI::Fade::Color().a, 0);
}

TEST_F(FadeTest, TheMaskPlaysItsClipsAlsoWhileGameTimeIsStopped) {
  const Ref<GameObject> scene = ShowXml(R"(
    <Panel name="Mask">
      <Panel name="Cover" anchor="fill" color="#000000" clips="Chapter_Change_In Chapter_Change_Out">
        <Animation/>
        <CanvasGroup/>
        <UnscaledAnimation id="mask"/>
      </Panel>
      <MaskFade m_animation="#mask"/>
    </Panel>)");
  // The cover is looked up while active and then switched off, so that FadeOut has to switch it
  // on. MaskFade sits on the parent, which stays active throughout.
  const Ref<GameObject> cover = scene->transform()->Find("Cover")->gameObject();
  cover->SetActive(false);
  Time::SetTimeScale(0);

  MaskFade::FadeOut(Note("masked"));
  EXPECT_TRUE(cover->activeSelf());
  // The clip names run opposite to the method names: FadeOut plays the clip ending in In, and
  // FadeIn the one ending in Out.
  EXPECT_EQ(cover->GetComponent<Animation>()->defaultClip, "Chapter_Change_In");
  EXPECT_TRUE(MaskFade::IsExec());
  driver.Seconds(2);
  // The minus is expected, as this scene has no FadeManager that could be running.
  EXPECT_EQ(calls, std::vector<std::string>{"masked-"});
  EXPECT_TRUE(MaskFade::IsFadeOut());
  EXPECT_TRUE(cover->activeSelf()) << "the mask stays up";

  MaskFade::FadeIn(Note("clear"));
  EXPECT_EQ(cover->GetComponent<Animation>()->defaultClip, "Chapter_Change_Out");
  driver.Seconds(2);
  Time::SetTimeScale(1);
  EXPECT_EQ(calls.back(), "clear-");
  EXPECT_FALSE(MaskFade::IsFadeOut());
  EXPECT_FALSE(cover->activeSelf());
}

}  // namespace
