/*
 * Plays clips, animators, tweens, particles and trigger colliders on small layouts and compares
 * poses and event order after a counted number of frames. Walker() gives most clip tests an object
 * with an Ear, which turns what the engine reports into words in ProbeLog; ProbeLog::Take() then
 * yields them as one string and empties the log for the next phase of the test. The driver steps
 * sixty frames a second, so frame counts translate directly into clip times.
 */
#include "engine/anim/animation.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween.h"
#include "engine/layout/markup.h"
#include "engine/physics/collider_2d.h"
#include "engine/step/game_frames.h"
#include "tests/engine/core/probe.h"

namespace {

// Logs clip events and trigger calls in the order they arrive, so one string comparison checks
// what came, how often and in which sequence. Only an enter names the other object.
class Ear : public Component, public ClipEventReceiver, public TriggerListener {
  void OnClipEvent(const ClipEvent& event) override { ProbeLog::Add(event.call); }
  void OnTriggerEnter2D(const Ref<Collider2D>& other) override {
    ProbeLog::Add("enter:" + other->name());
  }
  void OnTriggerStay2D(const Ref<Collider2D>&) override { ProbeLog::Add("stay"); }
  void OnTriggerExit2D(const Ref<Collider2D>&) override { ProbeLog::Add("exit"); }
};
COMPONENT(Ear)

class AnimationTest : public EngineTest {
 protected:
  // Walk lasts one second by its last key, Beat half a second by its length, and Instant has
  // neither keys nor a length. The file is written before its folder is added to Resources.
  AnimationTest() {
    WriteFile(dataDir() / "assets/test.clips", R"(<Clips>
      <Clip name="Walk">
        <Track field="anchoredPosition.x" relative="true" keys="0: 0; 1: 100"/>
        <Track path="Mark" field="active" keys="0: false; 0.5: true"/>
        <Event time="0" call="first"/><Event time="0.5" call="middle"/><Event time="1" call="last"/>
      </Clip>
      <Clip name="Beat" loop="true" length="0.5"><Event time="0" call="beat"/></Clip>
      <Clip name="Instant"/>
    </Clips>)");
    Resources::AddFolder(dataDir() / "assets");
  }

  // The object starts at x = 10 and Walk's x track is relative, so the clip moves it from 10 to
  // 110 rather than from 0 to 100.
  Ref<Animation> Walker() {
    return ShowXml(R"(<Ear pos="10 0" clips="Walk Beat Instant"><Panel name="Mark"/></Ear>)")
        ->GetComponent<Animation>();
  }
};

TEST_F(AnimationTest, AClipPosesAtOnceAndRaisesEachEventOnceInEitherDirection) {
  const Ref<Animation> animation = Walker();
  animation->Play("Walk");
  // The first pose is applied inside Play, before any frame: the key at 0 has already switched
  // Mark off, and Find passes over inactive objects.
  EXPECT_FALSE(GameObject::Find("Mark"));
  // 45 frames are 0.75 seconds, which gives 10 + 0.75 * 100 = 85; the 20 frames after that carry
  // the clip past its end at frame 60.
  driver.Frames(45);
  EXPECT_NEAR(animation->transform()->anchoredPosition.x, 85, 0.1f);
  EXPECT_TRUE(GameObject::Find("Mark"));
  driver.Frames(20);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(ProbeLog::Take(), "first middle last");

  // At speed -2 the one-second clip runs back in about 30 frames, so 35 are enough to return to x
  // = 10 and to pass the events in reverse order.
  animation->State("Walk")->speed = -2;
  animation->State("Walk")->SetNormalizedTime(1);
  animation->Play("Walk");
  driver.Frames(35);
  EXPECT_EQ(animation->transform()->anchoredPosition.x, 10);
  EXPECT_EQ(ProbeLog::Take(), "last middle first");
}

TEST_F(AnimationTest, ALoopRepeatsItsEventsUntilAnotherClipPlays) {
  const Ref<Animation> animation = Walker();
  animation->Play("Beat");
  // 70 frames are about 1.17 seconds, so the half-second loop raises its event at 0, 0.5 and 1:
  // three beats. The second 70 frames add none, because Instant has replaced the loop.
  driver.Frames(70);
  animation->Play("Instant");
  EXPECT_TRUE(animation->isPlaying());
  driver.Frames(70);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(ProbeLog::Take(), "beat beat beat");
}

TEST_F(AnimationTest, AClipAddedAtRunTimePlaysBackwardsFromItsEndAndSamplesAnyTime) {
  const Ref<Animation> animation = Walker();
  animation->AddClip(AnimationClip::Find("Walk"), "Back");
  animation->defaultClip = "Back";
  animation->DefaultState()->speed = -1;
  // Play without a name takes the default clip. Its negative speed makes it start at the end, so x
  // is 10 + 100 before a frame has passed.
  EXPECT_TRUE(animation->Play());
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(animation->transform()->anchoredPosition.x, 110);
  driver.Seconds(0.25f);
  EXPECT_NEAR(animation->DefaultState()->normalizedTime(), 0.75f, 0.02f);
  driver.Seconds(1);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(ProbeLog::Take(), "last middle first");

  const Ref<AnimationState> walk = animation->State("Walk");
  // Sample poses the enabled state at the time it was given without playing it, so the end pose
  // appears but no event is raised.
  walk->time = walk->length();
  walk->enabled = true;
  animation->Sample();
  EXPECT_EQ(animation->transform()->anchoredPosition.x, 110);
  EXPECT_TRUE(GameObject::Find("Mark"));
  EXPECT_EQ(ProbeLog::Take(), "");
}

TEST_F(AnimationTest, AClipNameMeansTheClipOfTheLayoutsOwnFolderBeforeAnotherFolders) {
  // Each folder has a clip of the same name that holds x at a constant, 100 or 200, so the
  // position tells which of the two was played.
  for (const auto& [folder, x] : {std::pair{"gifts", 100}, std::pair{"visits", 200}}) {
    WriteFile(dataDir() / folder / fmt::format("{}.clips", folder),
              fmt::format(R"(<Clips><Clip name="Box_Pop">
                <Track field="anchoredPosition.x" keys="0: {0}; 1: {0}"/></Clip></Clips>)",
                          x));
    WriteFile(dataDir() / folder / fmt::format("{}Box.xml", folder), R"(<Panel clips="Box_Pop"/>)");
    Resources::AddFolder(dataDir() / folder);
  }
  const auto placed = [&](const Ref<GameObject>& box) {
    const Ref<Animation> animation = box->GetComponent<Animation>();
    EXPECT_TRUE(animation->Play("Box_Pop"));
    return animation->transform()->anchoredPosition.x;
  };
  EXPECT_EQ(placed(Show("giftsBox")), 100);
  EXPECT_EQ(placed(Show("visitsBox")), 200);
  // Markup given as text belongs to neither folder: a folder prefix picks the clip, while the bare
  // name is ambiguous and throws instead of taking one of them.
  EXPECT_EQ(placed(ShowXml(R"(<Panel clips="visits/Box_Pop"/>)")), 200);
  EXPECT_THAT([&] { ShowXml(R"(<Panel clips="Box_Pop"/>)"); },
              testing::ThrowsMessage<MarkupError>(
                  testing::HasSubstr("gifts and visits have a clip Box_Pop")));
}

TEST_F(AnimationTest, TimeScaleZeroStopsGameTimeClipsButNotThoseOnRealTime) {
  const Ref<Animation> scaled = Walker();
  const Ref<Animation> unscaled =
      ShowXml(R"(<Ear clips="Walk"><Animation unscaledTime="true"/><Panel name="Mark"/></Ear>)")
          ->GetComponent<Animation>();
  scaled->Play("Walk");
  unscaled->Play("Walk");
  // The log ends with a single `first`, so the halted clip has not raised even its event at time
  // 0. The scale is static state and is set back to 1 at the end.
  Time::SetTimeScale(0);
  driver.Seconds(0.5f);
  EXPECT_EQ(scaled->State("Walk")->time, 0);
  EXPECT_NEAR(unscaled->State("Walk")->time, 0.5f, 0.02f);
  EXPECT_EQ(ProbeLog::Take(), "first middle");
  Time::SetTimeScale(1);
}

TEST_F(AnimationTest, RulesCountedInFramesCountTheSixtyASecondGameClock) {
  const int64_t start = GameFrames::Count();
  for (int frame = 0; frame < 30; ++frame) {
    // A step of 1/30 second holds two ticks of the sixty-a-second clock, so 30 steps count 60.
    Time::Advance(1.0 / 30);
    EXPECT_EQ(GameFrames::ThisFrame(), 2);
  }
  EXPECT_EQ(GameFrames::Count() - start, 60);
  Time::SetTimeScale(0);
  Time::Advance(1.0 / 30);
  EXPECT_EQ(GameFrames::ThisFrame(), 0);
  Time::SetTimeScale(1);
}

TEST_F(AnimationTest, AnAnimatorFollowsItsTransitions) {
  // The transition out of Open has no condition and is taken without a flag being set. The other
  // names no source state and waits for `done`.
  const Ref<Animator> animator = ShowXml(R"(<Panel><Animator self.clips="fade-in:Open pulse:Idle">
      <Field name="transitions" from="Open" to="Idle"/><Field name="transitions" to="Normal 0" when="done"/>
    </Animator></Panel>)")
                                     ->GetComponent<Animator>();
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Open");
  driver.Frames(20);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
  animator->SetBool("done", true);
  driver.Frames(1);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Normal 0"));
}

TEST_F(AnimationTest, ATweenIsReusedAndEnabledWhileItRuns) {
  const Ref<GameObject> object = GameObject::Create("object");
  const Ref<TweenScale> tween = TweenScale::Begin(object, Vec3(0), Vec3(2), 0.5f);
  tween->onFinished.AddListener([] { ProbeLog::Add("finished"); });
  // 15 frames are half of the 0.5 seconds, so the scale is halfway from 0 to 2; 16 more pass the
  // end.
  driver.Frames(15);
  EXPECT_NEAR(object->transform()->localScale.x, 1, 1e-3f);
  driver.Frames(16);
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(ProbeLog::Take(), "finished");

  // A second Begin on the same object returns the same tween, and a duration of 0 sets the end
  // value within the call.
  EXPECT_EQ(TweenScale::Begin(object, Vec3(0), Vec3(5), 0), tween);
  EXPECT_EQ(object->transform()->localScale, Vec3(5));
  EXPECT_FALSE(tween->enabled());
}

TEST_F(AnimationTest, StoppedParticlesDieOut) {
  const auto particles =
      ShowXml(R"(<ParticleSystem burst="5" lifetime="0.5"/>)")->GetComponent<ParticleSystem>();
  // Stop ends the emission but not the particles already out: with a lifetime of 0.5 seconds they
  // outlast 10 frames but not 40.
  particles->Stop();
  driver.Frames(10);
  EXPECT_TRUE(particles->IsAlive());
  driver.Frames(30);
  EXPECT_FALSE(particles->IsAlive());
}

TEST_F(AnimationTest, TriggersFollowOverlaps) {
  ShowXml(R"(<Panel><Collider2D name="Icon" size="100 100"><Ear/></Collider2D>
      <Collider2D name="Zone" pos="200 0" size="100 100" shape="Ellipse"/></Panel>)");
  const Ref<Transform> zone = Find<Transform>("Zone");
  // The ellipse has a radius of 50: (30, 30) is about 42 from its centre and (45, 45) about 64. A
  // box of that size would hold both points.
  EXPECT_EQ(Collider2D::OverlapPointAll(zone->TransformPoint({30, 30, 0})).size(), 1u);
  EXPECT_EQ(Collider2D::OverlapPointAll(zone->TransformPoint({45, 45, 0})).size(), 0u);

  // At 90 apart the two shapes, each reaching 50 from its centre, overlap by 10. The first frame
  // reports the enter and the second the stay; switching the zone off then counts as an exit.
  zone->anchoredPosition.x = 90;
  driver.Frames(2);
  zone->gameObject()->SetActive(false);
  driver.Frames(2);
  EXPECT_EQ(ProbeLog::Take(), "enter:Zone stay exit");
}

}  // namespace
