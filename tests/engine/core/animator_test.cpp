/*
 * Runs animators from controllers written as markup and checks the current state, the blend
 * weights and the pose after a known time. Tests start, fade or trigger states through the
 * animator, let the driver pass frames where time matters, then read state info and position. The
 * last one takes the other way in, pressing and disabling a button whose states drive the animator
 * that came with it.
 */
#include "engine/anim/animator.h"

#include "engine/ui/widgets/button.h"
#include "tests/engine/core/probe.h"

namespace {

class AnimatorTest : public EngineTest {
 protected:
  // `left` holds x at 0 and `right` at 100, so during a blend x reads as the weight of `right` in
  // percent. `wave` belongs to no state and is there to be swapped in.
  AnimatorTest() {
    WriteFile(dataDir() / "assets/figure.clips", R"(<Clips>
      <Clip name="left" length="1"><Track field="anchoredPosition.x" keys="0: 0; 1: 0"/></Clip>
      <Clip name="right" length="1"><Track field="anchoredPosition.x" keys="0: 100; 1: 100"/></Clip>
      <Clip name="rise" length="2"><Track field="anchoredPosition.y" keys="0: 0; 2: 200"/></Clip>
      <Clip name="turn" length="1" loop="true"><Track field="localEulerAngles.z" keys="0: 0; 1: 360"/></Clip>
      <Clip name="placeholder1" length="1"/>
      <Clip name="wave" length="0.5"><Track field="anchoredPosition.x" keys="0: 30; 0.5: 30"/></Clip>
    </Clips>)");
    WriteFile(dataDir() / "assets/figure.controllers", R"(<Controllers>
      <Controller name="Figure">
        <Layer name="Base Layer">
          <State name="Wait" clip="left"/><State name="Win" clip="right"/>
          <State name="Rise" clip="rise"/><State name="clip1" clip="placeholder1"/>
        </Layer>
        <Layer name="Head"><State name="Idle"/><State name="Spin" clip="turn" speed="2"/></Layer>
      </Controller>
      <Controller name="Flags"><Trigger name="Go"/>
        <Layer name="Base Layer"><State name="A"/><State name="B"/><State name="C"/>
          <Transition from="A" to="B" when="Go"/><Transition from="B" to="C" when="Go"/>
          <Transition to="A" when="Home"/>
        </Layer>
      </Controller>
      <Controller name="Other"><Layer name="Base Layer"><State name="Lose" clip="right"/></Layer></Controller>
    </Controllers>)");
    Resources::AddFolder(dataDir() / "assets");
  }

  Ref<Animator> Figure() {
    return ShowXml(R"(<Panel><Animator controller="Figure"/></Panel>)")->GetComponent<Animator>();
  }
  static float X(const Ref<Animator>& animator) {
    return animator->transform()->anchoredPosition.x;
  }
};

TEST_F(AnimatorTest, ACrossFadeWeighsBothStatesByTheTimePassedAndEndsInTheTarget) {
  const Ref<Animator> animator = Figure();
  animator->CrossFadeInFixedTime("Win", 0.5f);
  // Half of the 0.5 second fade has passed, so each state weighs 0.5 and x is 0.5 * 0 + 0.5 * 100
  // = 50. Until the fade ends, the state being left is still the current one.
  driver.Seconds(0.25f);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Wait");
  EXPECT_EQ(animator->GetNextStateInfo().name, "Win");
  const std::vector<Animator::ClipWeight> weights = animator->GetClipWeights();
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_NEAR(weights[0].weight, 0.5f, 1e-4f);
  EXPECT_NEAR(weights[1].weight, 0.5f, 1e-4f);
  EXPECT_NEAR(X(animator), 50, 0.01f);

  driver.Seconds(0.25f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Win"));
  EXPECT_EQ(X(animator), 100);

  // A fade of length 0 changes state and pose within the call, without a frame.
  animator->CrossFadeInFixedTime("Wait", 0);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Wait"));
  EXPECT_EQ(X(animator), 0);
}

TEST_F(AnimatorTest, StatesArePlayedByNameOrHashOnTheLayerThatHasThem) {
  const Ref<Animator> animator = Figure();
  ASSERT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Head"), 1);
  // Layer -1 lets the animator look for the layer that has the state. Starting at 0.5 of a rise
  // from 0 to 200 puts y at 100 at once.
  animator->Play(Animator::StringToHash("Base Layer.Rise"), -1, 0.5f);
  animator->Play("Spin");
  EXPECT_EQ(animator->transform()->anchoredPosition.y, 100);
  const Animator::StateInfo rise = animator->GetCurrentStateInfo(0);
  EXPECT_EQ(rise.fullPathHash, Animator::StringToHash("Base Layer.Rise"));
  EXPECT_EQ(rise.shortNameHash, Animator::StringToHash("Rise"));
  EXPECT_EQ(animator->GetCurrentStateInfo(1).name, "Spin");
  EXPECT_TRUE(animator->GetCurrentStateInfo(1).loop);

  // An unknown hash, a state that is on another layer and an unknown name each leave the running
  // state as it is.
  animator->Play(-1, -1, 0);
  animator->Play("Spin", 0);
  animator->Play("Nowhere");
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Rise");
  EXPECT_FALSE(animator->HasState(0, -1));

  driver.Seconds(2);
  // Two seconds add one whole length of the two-second clip to the 0.5 it started from. The
  // normalized time goes on past 1 while y stays at the last key.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 1.5f, 0.01f);
  EXPECT_EQ(animator->transform()->anchoredPosition.y, 200);
  EXPECT_NEAR(animator->GetCurrentStateInfo(1).normalizedTime, 4, 0.05f);  // At twice the speed.
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndANegativeSpeedRunsBack) {
  const Ref<Animator> animator = Figure();
  animator->Play("Rise", 0, 0.5f);
  animator->speed = 0;
  driver.Seconds(1);
  EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
  animator->speed = -1;
  // Half a second backwards is a quarter of the two-second clip: 0.5 - 0.25 = 0.25, and a quarter
  // of 200 is 50.
  driver.Seconds(0.5f);
  EXPECT_NEAR(animator->transform()->anchoredPosition.y, 50, 0.5f);
  EXPECT_EQ(animator->GetCurrentStateInfo().speed, -1);
}

TEST_F(AnimatorTest, AnOverrideTableSwapsAClipWithoutLeavingTheState) {
  const Ref<Animator> animator = Figure();
  AnimatorOverrideController table(animator->runtimeController());
  // The five entries are the clips the states of Figure use: left, right, rise, placeholder1 and
  // turn. Idle has no clip and adds none.
  ASSERT_EQ(table.GetOverrides().size(), 5u);
  animator->Play("clip1");
  // Six frames are 0.1 seconds. The swap keeps the time in seconds, so the normalized time goes
  // from 0.1 of the one-second placeholder to 0.1 / 0.5 = 0.2 of `wave`.
  driver.Frames(6);
  std::vector<AnimatorOverrideController::Override> overrides = table.GetOverrides();
  for (AnimatorOverrideController::Override& entry : overrides) {
    if (entry.original->name == "placeholder1") entry.replacement = AnimationClip::Find("wave");
  }
  table.ApplyOverrides(overrides);
  animator->SetController(table.controller());
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "clip1");
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.2f, 0.01f);
  EXPECT_EQ(animator->GetClip("clip1")->name, "wave");
  EXPECT_EQ(X(animator), 30);

  // This controller has no state named clip1, so the animator starts over in the new controller's
  // own state and takes its pose at once.
  animator->SetController(AnimatorController::Find("Other"));
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Lose");
  EXPECT_EQ(animator->layerCount(), 1);
  EXPECT_EQ(X(animator), 100);
}

TEST_F(AnimatorTest, ATriggerIsTakenByOneTransitionAndABoolHolds) {
  const Ref<Animator> animator =
      ShowXml(R"(<Panel><Animator controller="Flags"/></Panel>)")->GetComponent<Animator>();
  // The step from B to C waits for the same trigger. Three frames leave time for both, so stopping
  // at B shows that the first transition used the trigger up.
  animator->SetTrigger("Go");
  driver.Frames(3);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "B");
  // The transition to A names no source state, which is why it can be taken from B.
  animator->SetBool("Home", true);
  driver.Frames(3);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "A");
}

TEST_F(AnimatorTest, AButtonReachesEachStateAlsoWhileTheGameIsPaused) {
  const Ref<Button> button =
      ShowXml(R"(<Button name="Go" size="300 100" color="@rose" transition="Animation"/>)")
          ->GetComponent<Button>();
  const Ref<Animator> animator = button->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  // Waits for the named state to be current and for the blend into it to be over; during a blend
  // the scale read afterwards would lie between two states.
  const auto reaches = [&](std::string_view state) {
    driver.WaitUntil(
        [&] {
          return animator->GetCurrentStateInfo().IsName(state) && !animator->IsInTransition();
        },
        std::string(state));
  };
  reaches("Normal 0");
  // With game time stopped from here on, the states below can be reached only if the button's
  // animator does not depend on it.
  Time::SetTimeScale(0);
  driver.Press(driver.Locate("Go"));
  reaches("Pressed 0");
  EXPECT_EQ(button->transform()->localScale.x, 0.95f);
  driver.Release();
  reaches("Normal 0");

  animator->SetBool("Highlighted", true);
  reaches("Highlighted 0");
  EXPECT_EQ(button->transform()->localScale.x, 1.04f);
  // The flag reads false again once its state is reached, so it does not stay set for the later
  // steps.
  EXPECT_FALSE(animator->GetBool("Highlighted"));
  animator->SetTrigger("Normal");
  reaches("Normal 0");
  animator->Play("Highlighted 0");
  reaches("Highlighted 0");
  button->interactable = false;
  reaches("Disabled 0");
  // The time scale is static state, so it is put back before the test ends.
  Time::SetTimeScale(1);
}

}  // namespace
