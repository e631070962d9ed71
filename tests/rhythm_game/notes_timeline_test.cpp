/*
 * Steps a NotesManager's clock to chosen moments and checks what its notes report there. A test
 * loads a chart written in rows, advances the clock, may tap a lane, and reads the results
 * gathered so far. Loading starts the clock afresh, so one test can play several charts in turn.
 * Taking the results also empties them, so those of one step have to be taken before the next is
 * judged. Many step lengths are worked out from a note's spawn moment, its due time less its
 * travel time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "rhythm_game/notes/long_tap_notes.h"
#include "rhythm_game/notes/present_notes.h"
#include "tests/rhythm_game/notes_field.h"

namespace rhythm_test {
namespace {

using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::TapStatusType;
using TAVRO::RhythmGame::TimingType;
using ResultType = OnBeatNotesResult::ResultType;

constexpr auto kNote = NotesType::SizeSNotesMoveStraight;
constexpr float kTravel = 1.25f;

// Brings a single note to a chosen distance from its hit point, and taps the top lane for exactly
// one result.
class NotesTimelineTest : public NotesFieldTest {
 protected:
  /// One note due at 2 s on the top lane, started the moment it spawns; then the clock goes on
  /// until the note is `late` seconds past its hit point (negative: early).
  void PlayOneNoteUntil(float late) {
    Load({{2000, kNote}});
    // This step lands on the spawn moment, so the note's own clock starts at zero and the next
    // step alone sets how late it is: with late = -0.060 the steps are 0.75 s and 1.19 s, ending
    // at 1.94 s.
    manager->UpdateTime(2.0f - kTravel);
    ASSERT_TRUE(Note(0)->isMoving());
    manager->UpdateTime(kTravel + late);
  }
  // Takes everything reported since the last TakeResults, so earlier results must be taken first
  // or the count of one fails. ASSERT cannot be used in a function that returns a value, hence the
  // empty result in place of back() on an empty list.
  OnBeatNotesResult TapTop() {
    manager->CheckHitNotes({NotesLaneType::Top, TapStatusType::Tap});
    auto results = TakeResults();
    EXPECT_EQ(results.size(), 1u);
    return results.empty() ? OnBeatNotesResult{} : results.back();
  }
};

// The sign only tells early from late: 60 ms is Perfect either way, 130 ms is Great, 149 ms still
// Nice, and 150.5 ms lies outside these windows.
TEST_F(NotesTimelineTest, JudgementWindowsAtSpeedFactorOne) {
  const std::pair<float, TimingType> cases[] = {{-0.060f, TimingType::Perfect},
                                                {0.060f, TimingType::Perfect},
                                                {-0.130f, TimingType::Great},
                                                {0.149f, TimingType::Nice},
                                                {-0.1505f, TimingType::None}};
  for (const auto& [late, timing] : cases) {
    PlayOneNoteUntil(late);
    EXPECT_EQ(Note(0)->GetCurrentTiming(), timing) << late;
  }
}

TEST_F(NotesTimelineTest, ATapSixtyMillisecondsEarlyIsAPerfectHit) {
  PlayOneNoteUntil(-0.060f);
  const OnBeatNotesResult result = TapTop();
  EXPECT_EQ(result.resultType, ResultType::Hit);
  EXPECT_EQ(result.timing, TimingType::Perfect);
  EXPECT_EQ(result.CalcAcquiredScore(), 500);
  EXPECT_TRUE(Note(0)->isEnded());
}

// Pins the narrow gap after the Nice window: 150.5 ms late a tap no longer scores and the miss is
// not yet due, while at 151 ms the note passes by itself.
TEST_F(NotesTimelineTest, BetweenTheNiceAndMissWindowsATapJudgesNothingAndTheNoteStays) {
  PlayOneNoteUntil(0.1505f);
  EXPECT_TRUE(TakeResults().empty());
  const OnBeatNotesResult result = TapTop();
  EXPECT_EQ(result.resultType, ResultType::None);
  EXPECT_EQ(result.timing, TimingType::None);
  EXPECT_FALSE(Note(0)->isEnded());

  manager->UpdateTime(0.0005f);  // 151 ms late
  const auto results = TakeResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].resultType, ResultType::Pass);
  EXPECT_EQ(results[0].timing, TimingType::Miss);
  EXPECT_EQ(results[0].CalcFluctuationHP(nullptr), -1);
  EXPECT_EQ(results[0].GetComboStatus(nullptr), OnBeatNotesResult::ComboResult::Reset);
  EXPECT_TRUE(Note(0)->isEnded());
  manager->UpdateTime(0.5f);
  EXPECT_TRUE(TakeResults().empty()) << "a missed note reports once";
}

// Twice the speed means 0.625 s on the way and a spawn at 1.375 s. Here 31 ms early is Great and
// 29 ms Perfect, whereas at factor one 60 ms is still Perfect.
TEST_F(NotesTimelineTest, ASurpriseNoteAtTwiceTheSpeedHasHalfTheWindows) {
  Load({{2000, NotesType::SupriseNotes}});
  manager->UpdateTime(2.0f - kTravel / 2);
  ASSERT_TRUE(Note(0)->isMoving()) << "a surprise note without a speed runs at twice the speed";
  manager->UpdateTime(kTravel / 2 - 0.031f);
  EXPECT_EQ(Note(0)->GetCurrentTiming(), TimingType::Great);
  manager->UpdateTime(0.002f);
  EXPECT_EQ(Note(0)->GetCurrentTiming(), TimingType::Perfect);
}

TEST_F(NotesTimelineTest, NotesTakeTheirTravelTimeWhileTheHitMarksPulse) {
  for (const char* mark : {"HitTop", "HitBottom"})
    GameObject::Find(mark)->transform()->localScale = {1.06f, 1.06f, 1};
  Load({{2000, kNote, kNote}});
  for (size_t lane = 0; lane < 2; ++lane)
    EXPECT_FLOAT_EQ(Note(lane)->MoveRequiredTime(), kTravel) << "lane " << lane;
}

// Due at 1 s, the note spawns at 1 - 1.25 = -0.25 s and the clock begins there. Due at 3 s, it
// spawns at 1.75 s, and the clock begins at 0 rather than skipping ahead.
TEST_F(NotesTimelineTest, AnEarlyNoteStartsTheClockBeforeTheMusic) {
  Load({{1000, kNote}});
  EXPECT_FLOAT_EQ(manager->GetFirstTimeNotes(), -0.25f);
  EXPECT_FLOAT_EQ(manager->timer(), -0.25f);
  Load({{3000, kNote}});
  EXPECT_FLOAT_EQ(manager->timer(), 0);
}

TEST_F(NotesTimelineTest, AStepPastASpawnStartsTheNoteAlreadyOnItsWay) {
  Load({{2000, kNote}});
  manager->UpdateTime(1.0f);  // 0.25 s past its spawn moment
  ASSERT_TRUE(Note(0)->isMoving());
  // The part of the step beyond the spawn moment, 1.0 - 0.75 s, goes to the note. Were it lost,
  // the note would still be 0.25 s short of its hit point at 2 s.
  EXPECT_FLOAT_EQ(Note(0)->timer(), 0.25f);
  manager->UpdateTime(1.0f);
  EXPECT_EQ(Note(0)->GetCurrentTiming(), TimingType::Perfect) << "it still arrives at 2 s";
}

// Both stand on the hit point of one lane, so distance cannot choose between them. The first hit
// ends its note, which leaves the second tap to the other.
TEST_F(NotesTimelineTest, OfTwoNotesEquallyNearTheEarlierMadeTakesTheTap) {
  Load({{2000, kNote}, {2000, kNote}});
  manager->UpdateTime(2.0f);
  EXPECT_EQ(TapTop().notes, Note(0));
  EXPECT_EQ(TapTop().notes, Note(1));
}

TEST_F(NotesTimelineTest, ATapWithNoNoteNearStillReachesTheGame) {
  Load({{5000, kNote}});
  manager->UpdateTime(0.5f);
  const OnBeatNotesResult result = TapTop();
  EXPECT_EQ(result.resultType, ResultType::None);
  EXPECT_FALSE(result.notes);
  EXPECT_EQ(result.tapStatus.type, TapStatusType::Tap);
}

// The 1.5 s step passes both due moments yet hands out a single change; the other waits for the
// next step, however short.
TEST_F(NotesTimelineTest, RunnerChangesDueTogetherArriveInConsecutiveSteps) {
  Load({{1000, NotesType::ChangePlayerCharacter}, {1000, NotesType::ChangePlayerCharacter}});
  EXPECT_FALSE(manager->IsEnded());
  manager->UpdateTime(1.5f);
  EXPECT_EQ(TakeResults().size(), 1u);
  manager->UpdateTime(0.016f);
  const auto second = TakeResults();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].resultType, ResultType::ChangePlayableCharacter);
  EXPECT_TRUE(manager->IsEnded());
}

// The bottom hold (1.5 to 2 s) lies inside the top one (1 to 2.5 s), so pairing an end simply with
// the earliest start would give the bottom end to the top hold. Four rows make two notes, and the
// hold that ends first is listed first.
TEST_F(NotesTimelineTest, AHoldEndPairsWithTheFirstStartOnItsOwnLane) {
  Load({{1000, NotesType::LongTapNotesStart},
        {1500, NotesType::None, NotesType::LongTapNotesStart},
        {2000, NotesType::None, NotesType::LongTapNotesEnd},
        {2500, NotesType::LongTapNotesEnd}});
  ASSERT_EQ(manager->NotesList().size(), 2u);
  manager->UpdateTime(0.75f);  // both on the field, the top one out first
  EXPECT_FLOAT_EQ(Note(0)->CurrentNotesData()->time, 1.5f) << "the bottom hold, first in order";
  EXPECT_EQ(Note(0)->CurrentNotesData()->lane, NotesLaneType::Bottom);
  EXPECT_FLOAT_EQ(Note(1)->CurrentNotesData()->time, 1.0f);
}

// A barrage due at 2 s whose window stays open for a second, asking for four taps in it.
TEST_F(NotesTimelineTest, ABarrageCountsItsTapsPausesWithoutThemAndEndsByItsCount) {
  constexpr int kAsked = 4;
  // The mark needs half of the four taps and the Perfect needs all four, so two taps show the mark
  // but still end in a Miss.
  const struct {
    int taps;
    TimingType end;
    bool badMark;
  } cases[] = {{0, TimingType::Miss, false},
               {1, TimingType::Miss, false},
               {2, TimingType::Miss, true},
               {kAsked, TimingType::Perfect, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taps);
    Load({{2000, NotesType::BarrageNotesStart}, {3000, NotesType::BarrageNotesEnd, {}, kAsked}});
    manager->UpdateTime(2.0f - kTravel);
    manager->UpdateTime(kTravel + 0.05f);
    auto results = TakeResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].resultType, ResultType::BarrageStart);
    EXPECT_EQ(results[0].barrageCount.targetCount, kAsked);
    for (int tap = 1; tap <= c.taps; ++tap) {
      const OnBeatNotesResult hit = TapTop();
      EXPECT_EQ(hit.resultType, ResultType::DuringBarrage);
      EXPECT_EQ(hit.barrageCount.currentCount, tap);
    }
    const Ref<Transform> badMark = Note(0)->transform()->Find("Figure/BadMark");
    ASSERT_TRUE(badMark);
    EXPECT_EQ(badMark->gameObject()->activeSelf(), c.badMark) << "from half the taps asked";
    EXPECT_EQ(badMark->GetComponent<Animation>() && badMark->GetComponent<Animation>()->isPlaying(),
              c.badMark)
        << "the mark pops in as it shows";
    manager->UpdateTime(0.5f);
    results = TakeResults();
    // Half a second without a tap pauses a barrage under way, once.
    EXPECT_EQ(results.size(), c.taps > 0 ? 1u : 0u);
    if (!results.empty()) EXPECT_EQ(results[0].resultType, ResultType::PauseBarrage);
    // Reaches 3.05 s, past the end row. Even with all four taps in, the barrage ends here and not
    // at the fourth tap.
    manager->UpdateTime(0.5f);
    results = TakeResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].resultType, ResultType::BarrageEnd);
    EXPECT_EQ(results[0].timing, c.end);
    EXPECT_EQ(results[0].barrageCount.currentCount, c.taps);
    EXPECT_TRUE(Note(0)->isEnded());
  }
}

// The clock stops 20 ms early, then jumps over the hit point. Landing 15 ms past is still Perfect
// and 15.2 ms is a Miss, which fits a tenth of the plain note's miss edge, found between 150.5 and
// 151 ms.
TEST_F(NotesTimelineTest, AnObstaclePassingBetweenStepsIsPerfectUnlessFarPast) {
  for (const auto& [past, timing] :
       {std::pair{0.015f, TimingType::Perfect}, std::pair{0.0152f, TimingType::Miss}}) {
    Load({{2000, NotesType::None, NotesType::ObstacleNotes}});
    manager->UpdateTime(2.0f - kTravel);
    manager->UpdateTime(kTravel - 0.02f);
    EXPECT_EQ(Note(0)->GetCurrentTiming(), TimingType::None) << "a tenth of the windows";
    manager->UpdateTime(0.02f + past);
    EXPECT_EQ(Note(0)->GetCurrentTiming(), timing) << past;
  }
}

/// A note every 50 ms for ten seconds, the lanes in turn.
constexpr int kLongChartNotes = 200;
constexpr int kLongChartApartMsec = 50;

// The first note is due at 1 s and the last at 1000 + 199 * 50 = 10950 ms, so a clock run to 12 s
// covers them all.
std::vector<ChartRow> LongChart() {
  std::vector<ChartRow> rows;
  for (int i = 0; i < kLongChartNotes; ++i) {
    const int msec = 1000 + i * kLongChartApartMsec;
    rows.push_back(i % 2 == 0 ? ChartRow{msec, kNote} : ChartRow{msec, NotesType::None, kNote});
  }
  return rows;
}

TEST_F(NotesTimelineTest, ALongChartMakesEveryNoteAtItsLoadAndNoneDuringThePlay) {
  constexpr int kNotes = kLongChartNotes;
  const size_t objectsBefore = Object::LiveCount();
  Load(LongChart());
  ASSERT_EQ(manager->NotesList().size(), static_cast<size_t>(kNotes));
  EXPECT_TRUE(std::ranges::none_of(manager->NotesList(), [](const Ref<NotesObject>& note) {
    return note->gameObject()->activeSelf();
  })) << "each waits hidden for its spawn moment";
  EXPECT_FALSE(manager->IsEnded()) << "notes still to come";
  std::vector<Ref<NotesObject>> made = manager->NotesList();
  // Compares the list with the copy taken after the load and checks that each reference is still
  // set, so a change shows in the frame it happens.
  const auto allStay = [&] {
    return manager->NotesList() == made &&
           std::ranges::all_of(made, [](const auto& note) { return static_cast<bool>(note); });
  };
  manager->SetAutoPerformanceFlg(true);
  while (manager->timer() < 12) {
    manager->UpdateTime(1.0f / 60);
    driver.Frames(1);
    ASSERT_TRUE(allStay()) << "the play makes and frees no note, at " << manager->timer();
    const bool everyNoteEnded = std::ranges::all_of(made, &NotesObject::isEnded);
    ASSERT_EQ(manager->IsEnded(), everyNoteEnded) << "at " << manager->timer();
  }
  EXPECT_EQ(manager->NotesList().size(), static_cast<size_t>(kNotes));
  EXPECT_TRUE(manager->IsEnded());
  {
    const auto results = TakeResults();
    ASSERT_EQ(results.size(), static_cast<size_t>(kNotes));
    EXPECT_TRUE(std::ranges::all_of(results, [](const OnBeatNotesResult& result) {
      return result.resultType == ResultType::Hit && result.timing == TimingType::Perfect;
    }));
  }
  // The results went with their block and this copy is emptied, so no reference held here can bear
  // on the count below.
  made.clear();
  Load({});
  driver.Frames(1);
  EXPECT_EQ(Object::LiveCount(), objectsBefore) << "the next chart frees every note made";
}

TEST_F(NotesTimelineTest, AStepVisitsOnlyTheNotesOnTheirWayAndThePlayedOnesLeave) {
  Load(LongChart());
  manager->SetAutoPerformanceFlg(true);
  EXPECT_EQ(manager->NotesInPlayCount(), 0u) << "none is due yet";
  // A note spends its travel time on the way, then a few frames breaking.
  constexpr size_t kOnTheirWay = kTravel * 1000 / kLongChartApartMsec;
  size_t most = 0;
  while (manager->timer() < 12) {
    manager->UpdateTime(1.0f / 60);
    driver.Frames(1);
    most = std::max(most, manager->NotesInPlayCount());
  }
  // Notes 50 ms apart with 1.25 s to travel make 1250 / 50 = 25 on the way at once. The ten more
  // leave half a second for breaking; keeping played notes would soon exceed that.
  EXPECT_GE(most, kOnTheirWay);
  EXPECT_LE(most, kOnTheirWay + 10);
  EXPECT_EQ(manager->NotesInPlayCount(), 0u) << "every played note has left";
  EXPECT_EQ(TakeResults().size(), static_cast<size_t>(kLongChartNotes));
}

TEST_F(NotesTimelineTest, AutoPlayJudgesAlikeAtTwentyAndSixtyFramesASecond) {
  using Judged = std::vector<std::tuple<NotesLaneType, ResultType, TimingType>>;
  // Two notes 20 ms apart are closer than the 50 ms step of the slow run, and the obstacle passes
  // while the other lane holds, so a coarse step could easily change a judgement or the order.
  const auto play = [this](int framesPerSecond) {
    Load({{1500, kNote},
          {1520, NotesType::None, kNote},
          {2000, NotesType::LongTapNotesStart},
          {2100, NotesType::None, NotesType::ObstacleNotes},
          {2600, NotesType::LongTapNotesEnd},
          {3000, kNote, kNote}});
    manager->SetAutoPerformanceFlg(true);
    const float step = 1.0f / static_cast<float>(framesPerSecond);
    for (int frame = 0; frame < 5 * framesPerSecond; ++frame) manager->UpdateTime(step);
    Judged judged;
    for (const OnBeatNotesResult& result : TakeResults())
      judged.emplace_back(result.tapStatus.targetLane, result.resultType, result.timing);
    return judged;
  };
  const Judged atSixty = play(60);
  // One judgement for each of the six notes at least, so two empty runs cannot pass as equal.
  EXPECT_GE(atSixty.size(), 6u);
  EXPECT_EQ(play(20), atSixty);
}

}  // namespace
}  // namespace rhythm_test
