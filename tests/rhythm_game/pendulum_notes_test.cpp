/*
 * Follows one swinging note from its spawn to its hit, its miss and its disappearance, measuring
 * where the lantern really is in the scene. The chart is loaded by hand and the manager's clock is
 * moved to absolute moments around the due time. Positions are compared with the hit mark and the
 * pivot, within a tolerance scaled by the chain's length, so the checks do not depend on the
 * field's size.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <tuple>

#include "rhythm_game/notes/long_tap_notes.h"
#include "tests/rhythm_game/notes_field.h"

namespace rhythm_test {
namespace {

using TAVRO::RhythmGame::MoveType;
using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::TapStatusType;
using TAVRO::RhythmGame::TimingType;
using TAVRO::RhythmGame::Notes::PendulumNotes;
using ResultType = OnBeatNotesResult::ResultType;

// The same moment as kDue, in the milliseconds a chart row uses; the two have to change together.
constexpr int kDueMsec = 3000;
constexpr float kDue = 3.0f;
constexpr int kPendulumPicture = 500100;
/// Of the lantern against the chain's length.
constexpr float kTolerance = 0.01f;

// Builds its row field by field, because a ChartRow has no place for a move type, picture or
// speed.
class PendulumNotesTest : public NotesFieldTest {
 protected:
  /// One lantern on the top lane, due at 3 s, written as the older codes write it.
  void LoadLantern() {
    MusicScoreSO chart;
    MusicScoreSO::Param row;
    row.msec = kDueMsec;
    row.topLaneNotesType = ToInt(NotesType::Normal);
    row.topLaneNotesMoveType = ToInt(MoveType::Pendulum);
    row.topLaneNotesPrefabID = kPendulumPicture;
    row.topLaneNotesSpeed = 1;
    chart.paramList.Add(row);
    manager->LoadMusicScore(chart, 0, {});
    ASSERT_EQ(manager->NotesList().size(), 1u);
    // ClockTo keeps the first lantern it finds, so a reload must forget the old one or later
    // checks would look at the previous chart's note.
    lantern = nullptr;
  }
  static float Travel() {
    return NotesManager::InitPendulumNotesMoveDistance / NotesManager::MoveDistancePerSeconds();
  }
  /// Runs the note clock to `time`, and keeps the lantern once it is on the field.
  void ClockTo(float time) {
    // UpdateTime takes a step, not a moment, so the target is turned into the difference from the
    // present clock.
    manager->UpdateTime(time - manager->timer());
    if (!lantern && Note(0)->gameObject()->activeSelf()) lantern = Note(0);
  }
  Vec3 Lantern() const { return lantern->transform()->Find("Arm/Lantern")->position(); }
  Vec3 Pivot() const { return lantern->transform()->position(); }
  Vec3 HitPoint() const { return manager->transform()->Find("HitTop/Point")->position(); }
  float Chain() const { return glm::length(Lantern() - Pivot()); }

  OptionalRef<TAVRO::RhythmGame::Notes::NotesObject> lantern;
};

TEST_F(PendulumNotesTest, ALanternSwingsOnItsChainDownThroughTheHitMarkAtItsMoment) {
  LoadLantern();
  // 20 ms before the spawn worked out from the pendulum's own path the note is still hidden; 1 ms
  // after it, it is out.
  ClockTo(kDue - Travel() - 0.02f);
  EXPECT_FALSE(Note(0)->gameObject()->activeSelf())
      << "it swings for its fixed path length, not the lane's";
  ClockTo(kDue - Travel() + 0.001f);
  ASSERT_TRUE(lantern);
  ASSERT_TRUE(lantern->GetComponent<PendulumNotes>()) << "its template is the swinging note";
  ASSERT_TRUE(lantern->isMoving());

  // The expected length comes from the hit mark, not from the lantern: a swing whose lowest point
  // is the mark needs a chain reaching from pivot to mark.
  const float chain = glm::length(HitPoint() - Pivot());
  const Vec3 start = Lantern();
  EXPECT_NEAR(Chain(), chain, chain * kTolerance);
  EXPECT_GT(start.x, HitPoint().x + chain / 2) << "it comes in high on the right";
  EXPECT_GT(start.y, HitPoint().y + chain / 2);
  Vec3 before = start;
  // Shares of the travel time still to go, so 0.9 is a tenth of the way in.
  for (const float ahead : {0.9f, 0.5f, 0.1f}) {
    ClockTo(kDue - Travel() * ahead);
    EXPECT_NEAR(Chain(), chain, chain * kTolerance) << ahead;
    EXPECT_LT(Lantern().x, before.x) << "it keeps swinging towards the hit mark";
    EXPECT_LT(Lantern().y, before.y);
    before = Lantern();
  }
  ClockTo(kDue);
  EXPECT_NEAR(glm::length(Lantern() - HitPoint()), 0, chain * kTolerance)
      << "the bottom of its swing is the hit mark";
  EXPECT_EQ(lantern->GetCurrentTiming(), TimingType::Perfect);
}

TEST_F(PendulumNotesTest, AMissedLanternReportsOnceAndLeavesWhenItsSwingHasEnded) {
  LoadLantern();
  ClockTo(kDue - Travel() + 0.001f);
  const Vec3 start = Lantern();
  const float hitX = HitPoint().x;
  ClockTo(kDue + 0.1505f);
  EXPECT_TRUE(TakeResults().empty());
  ClockTo(kDue + 0.152f);
  const auto results = TakeResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].resultType, ResultType::Pass);
  EXPECT_EQ(results[0].timing, TimingType::Miss);
  EXPECT_TRUE(lantern->isEnded());

  // Unjudged, it swings on by its own clip up to the far side, mirrored, and is gone.
  driver.Seconds(Travel() + 0.2f);
  // A step of zero lets the manager deal with the finished swing without moving its clock.
  manager->UpdateTime(0);
  EXPECT_FALSE(lantern->gameObject()->activeSelf());
  EXPECT_EQ(manager->NotesList().size(), 1u) << "it stays, hidden, with the chart";
  // The hidden note still has its last position. A start 3 units right of the mark should end 3
  // units left of it, at the same height.
  EXPECT_NEAR(Lantern().x - hitX, hitX - start.x, Chain() * kTolerance);
  EXPECT_NEAR(Lantern().y, start.y, Chain() * kTolerance);
  EXPECT_TRUE(TakeResults().empty()) << "leaving reports nothing more";
}

TEST_F(PendulumNotesTest, ATapIsJudgedByTheWindowsAndAHitBreaksTheLantern) {
  // The case 200 ms early has to stay last: it leaves its lantern unhit, and the code after the
  // loop plays on with it.
  const std::tuple<float, ResultType, TimingType> cases[] = {
      {-0.050f, ResultType::Hit, TimingType::Perfect},
      {0.120f, ResultType::Hit, TimingType::Great},
      {-0.200f, ResultType::None, TimingType::None},
  };
  for (const auto& [late, type, timing] : cases) {
    LoadLantern();
    ClockTo(kDue + late);
    manager->CheckHitNotes({NotesLaneType::Top, TapStatusType::Tap});
    const auto results = TakeResults();
    ASSERT_EQ(results.size(), 1u) << late;
    EXPECT_EQ(results[0].resultType, type) << late;
    EXPECT_EQ(results[0].timing, timing) << late;
    EXPECT_EQ(lantern->isEnded(), type == ResultType::Hit) << late;
  }
  // The last lantern was tapped too early and still swings; this one is struck.
  ClockTo(kDue);
  // A tap on the wrong lane must leave the lantern open, or the tap that follows could not score
  // Perfect.
  manager->CheckHitNotes({NotesLaneType::Bottom, TapStatusType::Tap});
  EXPECT_EQ(TakeResults().at(0).resultType, ResultType::None) << "the other lane misses it";
  manager->CheckHitNotes({NotesLaneType::Top, TapStatusType::Tap});
  EXPECT_EQ(TakeResults().at(0).timing, TimingType::Perfect);
  driver.Seconds(0.5f);
  EXPECT_FALSE(lantern->gameObject()->activeSelf()) << "its burst played, it is gone";
}

}  // namespace
}  // namespace rhythm_test
