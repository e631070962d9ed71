/*
 * Drives a panel's in and out animations frame by frame and checks which callbacks run, when the
 * returned operations stop waiting and which alpha the panel ends with. Each test builds its panel
 * with Panel(), starts or resets an animation, lets frames pass where the outcome needs them and
 * reads the pose through Alpha().
 */
#include "core/animation/animation_in_out.h"

#include "engine/ui/graphics/canvas_group.h"
#include "tests/engine/core/probe.h"

namespace {

using OrbisUtil::Animation::AnimationInOut;

class AnimationInOutTest : public EngineTest {
 protected:
  /// The hiding clip comes first, so the names are swapped.
  Ref<AnimationInOut> Panel(bool active = true) {
    const Ref<GameObject> panel =
        ShowXml(R"(<Panel name="Panel" clips="Chapter_Change_Out Chapter_Change_In" active=")" +
                std::string(active ? "true" : "false") + R"(">
             <CanvasGroup/>
             <AnimationInOut/>
           </Panel>)");
    return panel->GetComponent<AnimationInOut>();
  }
  float Alpha(const Ref<AnimationInOut>& panel) {
    return panel->GetComponent<CanvasGroup>()->alpha;
  }
};

TEST_F(AnimationInOutTest, InPlaysTheClipWithoutOutInItsNameAndNotifiesOnlyTheLatestCall) {
  const Ref<AnimationInOut> panel = Panel();
  bool shown = false, hidden = false;
  const auto in = panel->In({kNoOwner, [&shown] { shown = true; }});
  EXPECT_TRUE(panel->GetComponent<Animation>()->IsPlaying("Chapter_Change_In"));
  driver.Frames(2);
  // Out comes two frames after In, before the in-clip has run out, so it replaces an operation
  // that is still waiting.
  const auto out = panel->Out({kNoOwner, [&hidden] { hidden = true; }});
  driver.Seconds(1);
  EXPECT_FALSE(shown) << "the replaced operation is let go without its action";
  EXPECT_FALSE(in->KeepWaiting());
  EXPECT_TRUE(hidden);
  EXPECT_EQ(Alpha(panel), 0);
}

TEST_F(AnimationInOutTest, AClipStoppedInTheFrameItStartedStillFinishes) {
  const Ref<AnimationInOut> panel = Panel();
  const auto in = panel->In();
  // No frame passes between In and Stop, so the operation has to end although its clip never moved
  // on.
  panel->Stop();
  driver.Frames(2);
  EXPECT_FALSE(in->KeepWaiting());
}

TEST_F(AnimationInOutTest, AnImmediateInOnAnObjectNeverShownPosesItsEnd) {
  const Ref<AnimationInOut> panel = Panel(false);
  bool called = false;
  panel->In({kNoOwner, [&called] { called = true; }}, true);
  EXPECT_TRUE(called) << "before In returns";
  EXPECT_EQ(Alpha(panel), 1);
}

TEST_F(AnimationInOutTest, AResetPosesTheOutClipsFirstFrameLastAndPlaysNothing) {
  const Ref<AnimationInOut> panel = Panel();
  // Neither clip starts at one half, so the 1 read below can only come from the reset.
  panel->GetComponent<CanvasGroup>()->alpha = 0.5f;
  panel->ResetAnimations();
  EXPECT_EQ(Alpha(panel), 1) << "the in-clip starts at 0, the out-clip at 1";
  EXPECT_FALSE(panel->IsPlaying());
  driver.Frames(2);
  EXPECT_EQ(Alpha(panel), 1);
}

}  // namespace
