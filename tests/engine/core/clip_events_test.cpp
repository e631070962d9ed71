/*
 * Plays clips whose events name operations as text and checks which of them reach a receiver
 * component, and in what order. A figure built from XML carries both a Dancer and an Animation, so
 * an event that the Animation fires ends as a log entry such as A.Step2. The tests start clips,
 * move time on through the driver and then take the log, so the order of its entries is the order
 * of the calls. Two figures side by side show what belongs to one object and what the clip shares.
 */
#include "engine/anim/animation.h"
#include "engine/anim/clip_event_call.h"
#include "tests/engine/core/probe.h"

namespace {

/// Hears events by operation name, as the game's figures do.
class Dancer : public Component {
 public:
  void Beat() { ProbeLog::Add(name() + ".Beat"); }
  void Step(int count) { ProbeLog::Add(name() + ".Step" + std::to_string(count)); }
  void Swap(const std::string& picture) { ProbeLog::Add(name() + ".Swap:" + picture); }
  /// Takes the object down with it, in the middle of the clip's events.
  void Leave() {
    // The entry comes first because name() is read from the object that the next line destroys.
    ProbeLog::Add(name() + ".Leave");
    DestroyImmediate(gameObject());
  }
};
COMPONENT(Dancer)
CLIP_EVENT(Dancer, Beat)
CLIP_EVENT(Dancer, Step)
CLIP_EVENT(Dancer, Swap)
CLIP_EVENT(Dancer, Leave)

class ClipEventsTest : public EngineTest {
 protected:
  ClipEventsTest() {
    WriteFile(dataDir() / "assets/dance.clips", R"(<Clips>
      <Clip name="attack_c" length="1">
        <Event time="0" call="Beat"/><Event time="0.5" call="Step" int="2"/>
        <Event time="1" call="Swap" string="run2"/>
      </Clip>
      <Clip name="exit" length="0.5">
        <Event time="0.1" call="Leave"/><Event time="0.1" call="Beat"/><Event time="0.2" call="Beat"/>
      </Clip>
      <Clip name="stray" length="0.2" loop="true"><Event time="0.1" call="Nobody"/></Clip>
    </Clips>)");
    Resources::AddFolder(dataDir() / "assets");
  }

  Ref<Animation> Figure(const std::string& name) {
    return ShowXml("<Dancer name=\"" + name + "\" clips=\"attack_c exit stray\"/>")
        ->GetComponent<Animation>();
  }
};

// Running for 1.1 seconds outlasts the clip's length of 1, so the event on its very last moment,
// Swap at 1, is due as well as Beat at 0.
TEST_F(ClipEventsTest, EventsCallOperationsByNameFromTheFirstToTheLastFrame) {
  const Ref<Animation> figure = Figure("A");
  figure->Play("attack_c");
  driver.Seconds(1.1f);
  EXPECT_EQ(ProbeLog::Take(), "A.Beat A.Step2 A.Swap:run2");
}

TEST_F(ClipEventsTest, ARewriteBelongsToOneObjectAndCanBeRepeated) {
  const Ref<Animation> first = Figure("A");
  const Ref<Animation> second = Figure("B");
  const Shared<const AnimationClip> clip = first->GetClip("attack_c");
  ASSERT_EQ(clip, second->GetClip("attack_c"));
  // Keep the time of the first event, with one event of another call in place of them all.
  for (int rewrite = 0; rewrite < 2; ++rewrite) {
    const float time = first->Events(*clip).at(1).time;
    first->SetEvents(clip, {});
    first->AddEvent(clip, {.time = time, .call = "Swap", .stringValue = "attack"});
    // The second pass reads index 1 again, so the first has to leave two events; with Swap alone,
    // at(1) would be past the end. Swap goes in before Beat, so index 1 gives 0.5 again if the
    // list is kept in order of time.
    if (rewrite == 0) first->AddEvent(clip, {.time = 0.25f, .call = "Beat"});
  }
  EXPECT_EQ(first->Events(*clip).size(), 1u);
  EXPECT_EQ(clip->events.size(), 3u);

  first->Play("attack_c");
  second->Play("attack_c");
  driver.Seconds(1.1f);
  EXPECT_EQ(ProbeLog::Take(), "B.Beat A.Swap:attack B.Step2 B.Swap:run2");
  first->ResetEvents(*clip);
  EXPECT_EQ(first->Events(*clip), clip->events);
}

TEST_F(ClipEventsTest, AReceiverThatDestroysItsObjectEndsTheEventsAndTheWaitsOnThem) {
  const Ref<Animation> figure = Figure("A");
  // No event of the clip is called Never, so hearing one cannot be what ends this wait. A's Leave
  // at 0.1 does, and A's Beats at 0.1 and 0.2 stay out of the log.
  const Ref<ClipEventWait> wait = figure->WaitForEvent(figure->GetClip("exit"), "Never");
  const Ref<Animation> other = Figure("B");
  const Ref<ClipEventWait> heard = other->WaitForEvent(other->GetClip("exit"), "Beat");
  // The wait above was made before this list replaced the clip's own, and it still hears the Beat
  // at 0.2. Without Leave in its list, B outlives A.
  other->SetEvents(other->GetClip("exit"), {{.time = 0.2f, .call = "Beat"}});
  figure->Play("exit");
  other->Play("exit");
  EXPECT_TRUE(wait->KeepWaiting());
  driver.Seconds(0.3f);
  EXPECT_EQ(ProbeLog::Take(), "A.Leave B.Beat");
  EXPECT_FALSE(wait->KeepWaiting());
  EXPECT_FALSE(wait->heard());
  EXPECT_TRUE(heard->heard());
}

// The clip lasts 0.2 seconds and loops, so one second passes its event about five times, yet a
// single error is expected.
TEST_F(ClipEventsTest, AnEventThatNoOneHearsIsReportedOnceAndTheClipGoesOn) {
  const Ref<Animation> figure = Figure("A");
  figure->Play("stray");
  driver.Seconds(1);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("Nobody"));
  EXPECT_TRUE(figure->IsPlaying("stray"));
}

}  // namespace
