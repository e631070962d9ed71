/*
 * Plays judgement marks, their sparks and floating score numbers through the effect manager of a
 * running practice game, and checks how their pools are reused, grown and drawn. Most tests launch
 * a chart, ask the manager for effects directly and look at the lists it keeps, where a mark that
 * is inactive counts as free. The last test lets the automatic player judge a dense chart instead,
 * and compares the pools before and after the play. Frames advance only through the driver, so
 * effects created between two driver calls belong to the same frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/anim/animation.h"
#include "engine/anim/particle_system.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/raycast.h"
#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/ui/timing_effect_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"
#include "tests/support/dense_rhythm_chart.h"
#include "tests/support/screen_passes.h"

namespace {

using TAVRO::RhythmGame::EffectUIManager;
using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::TimingType;
using TAVRO::RhythmGame::UI::TimingEffectUI;
using Marks = std::vector<Ref<TimingEffectUI>>;

// The judgements whose pools the dense play adds up and compares; a judgement missing here would
// go unchecked there.
constexpr TimingType kMarkedTimings[] = {TimingType::Perfect, TimingType::Great, TimingType::Nice,
                                         TimingType::Miss};

/// The marks of `marks` on screen.
size_t Showing(const Marks& marks) {
  // Counts by the object's own active flag, so marks that wait hidden in the pool are left out.
  return static_cast<size_t>(std::ranges::count_if(
      marks, [](const Ref<TimingEffectUI>& mark) { return mark->gameObject()->activeSelf(); }));
}

// First one mark of each judgement is shown on the top lane, then the Great pool is filled past
// its prepared size while its first mark is still up.
TEST_F(RhythmGameTest, EveryJudgementShowsItsMarkAndNearJudgementsShowSideBySide) {
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  for (const TimingType judged :
       {TimingType::Perfect, TimingType::Great, TimingType::Nice, TimingType::Miss}) {
    // Taken afresh for each judgement, so the check holds whatever that pool already shows.
    const size_t before = Showing(effects->TimingEffects(judged));
    effects->CreateTimingEffect(judged, NotesLaneType::Top, false, false);
    EXPECT_EQ(Showing(effects->TimingEffects(judged)), before + 1) << engine::EnumName(judged);
  }
  EXPECT_EQ(Showing(effects->TimingEffects(TimingType::Perfect)), 1u)
      << "a Great on the same lane leaves the Perfect still fading";
  driver.Frames(3);
  Shot("rhythm_judgement_marks");

  const Marks& great = effects->TimingEffects(TimingType::Great);
  // One Great is still showing from the loop above. With the five made here that is six at once,
  // one more than the pool was prepared with, so both the number showing and the size of the list
  // come to six.
  for (int i = 0; i < EffectUIManager::InitCraetedEffectCount; ++i)
    effects->CreateTimingEffect(TimingType::Great, NotesLaneType::Bottom, false, false);
  EXPECT_EQ(Showing(great), static_cast<size_t>(EffectUIManager::InitCraetedEffectCount) + 1);
  EXPECT_EQ(great.size(), static_cast<size_t>(EffectUIManager::InitCraetedEffectCount) + 1)
      << "a sixth at once makes a new mark";
}

// Marks 0 and 1 share the top lane and mark 2 is on the bottom one. The second round repeats the
// three calls after all marks have ended, which proves that the lane is free to throw sparks again
// and that the same marks are taken in the same order.
TEST_F(RhythmGameTest, ALaneThrowsOneBurstOfSparksAtATimeAndAgainOnceItHasFallen) {
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  const Marks& perfect = effects->TimingEffects(TimingType::Perfect);
  // Looks the sparks up by the mark's place in the pool. Passing true lets the lookup also find
  // them on a hidden mark, which the checks after the wait depend on.
  const auto sparks = [&](size_t mark) {
    return perfect[mark]->GetComponentInChildren<engine::ParticleSystem>(true);
  };
  for (int shown = 0; shown < 2; ++shown) {
    effects->CreateTimingEffect(TimingType::Perfect, NotesLaneType::Top, false, false);
    effects->CreateTimingEffect(TimingType::Perfect, NotesLaneType::Top, false, false);
    effects->CreateTimingEffect(TimingType::Perfect, NotesLaneType::Bottom, false, false);
    EXPECT_TRUE(sparks(0)->IsAlive()) << "showing " << shown;
    EXPECT_FALSE(sparks(1)->isActiveAndEnabled())
        << "a second mark on the lane neither updates nor draws sparks of its own";
    EXPECT_TRUE(sparks(2)->IsAlive()) << "the other lane throws its own";
    if (shown == 0) {
      driver.Frames(6);
      Shot("rhythm_mark_sparks");
    }
    // The next round must not start earlier: a mark still showing would shift which places in the
    // list the three new ones take.
    driver.WaitUntil([&] { return Showing(perfect) == 0; }, "the marks to end");
    for (size_t mark = 0; mark < 3; ++mark)
      EXPECT_FALSE(sparks(mark)->isActiveAndEnabled()) << "their sparks went with them";
  }
}

// Draws the same moment twice, first with the copies and then with every mark on its own, and
// compares the vertices and the pixels. No frame passes between the two, so a difference can come
// only from the way of drawing.
TEST_F(RhythmGameTest, MarksOfOneFrameOnALaneDrawAsCopiesOfTheFirstAndLookTheSame) {
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  constexpr size_t kTogether = 6;
  for (size_t i = 0; i < kTogether; ++i)
    effects->CreateTimingEffect(TimingType::Perfect, NotesLaneType::Bottom, false, false);
  // A mark of another judgement on the same lane, so the picture compared is not made of Perfect
  // marks alone.
  effects->CreateTimingEffect(TimingType::Great, NotesLaneType::Bottom, false, false);
  // One frame on, the rings spread and the words settle: each mark is moving.
  driver.Frames(1);
  const Marks& perfect = effects->TimingEffects(TimingType::Perfect);
  ASSERT_EQ(Showing(perfect), kTogether);
  const auto vertices = [] {
    return SumOverScreenPasses([](const Pass& pass) { return pass.vertices.size(); });
  };
  const size_t asCopies = vertices();
  const engine::Bitmap copied = engine::Renderer::Capture();
  // An empty reference cuts the link to the first mark, after which each mark supplies its own
  // triangles.
  for (const Ref<TimingEffectUI>& mark : perfect) mark->DrawAsCopyOf({});
  const size_t eachItsOwn = vertices();
  // Without this check the pixels could match simply because no mark had been drawn as a copy at
  // all.
  EXPECT_LT(asCopies, eachItsOwn) << "the copies repeat the first mark's triangles";
  EXPECT_TRUE(copied.pixels == engine::Renderer::Capture().pixels)
      << "a copy draws exactly what its mark draws";
}

/// Whether the mark's word, which lasts longest of its parts, is still playing its clip.
bool ClipRuns(const TimingEffectUI& mark) {
  return mark.transform()->Find("Word")->GetComponent<engine::Animation>()->isPlaying();
}

/// How a mark's word and ring stand, scale and fade.
std::vector<float> Pose(const TimingEffectUI& mark) {
  // Five numbers a part, ten in all, in a fixed order, so two marks can be compared with a plain
  // ==. A part without a canvas group counts as fully opaque, alpha 1.
  std::vector<float> pose;
  for (const char* part : {"Word", "Hit"}) {
    const Ref<Transform> at = mark.transform()->Find(part);
    const auto group = at->GetComponent<engine::CanvasGroup>();
    pose.insert(pose.end(), {at->anchoredPosition.x, at->anchoredPosition.y, at->localScale.x,
                             at->localScale.y, group ? group->alpha : 1});
  }
  return pose;
}

// Follows three sets of marks started in one frame: one alone on the top lane as the measure,
// three on the bottom lane whose first is hidden early, and three on the middle lane left to run
// out. The lone mark tells at each check what the others should be doing.
TEST_F(RhythmGameTest, CopiesOfAMarkEndWithItAndPlayOnAloneWhenItIsHiddenSooner) {
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  // The lanes' sparks fly from these, so the marks of the next frame throw none.
  for (const NotesLaneType lane :
       {NotesLaneType::Top, NotesLaneType::Middle, NotesLaneType::Bottom})
    effects->CreateTimingEffect(TimingType::Great, lane, false, false);
  // Puts the Great marks a frame ahead of the Perfect ones, which must all start in the same frame
  // to be compared.
  driver.Frames(1);
  // A mark alone, and two of three marks started with it that stand in for the first of them.
  const Marks& perfect = effects->TimingEffects(TimingType::Perfect);
  // Finds the mark a call has shown by noting which were active before it and taking the one that
  // is newly active. It relies on the call showing a mark that was hidden. The reference is
  // returned by value, so it stays good when the list grows.
  const auto created = [&](NotesLaneType lane) {
    std::set<const TimingEffectUI*> before;
    for (const Ref<TimingEffectUI>& mark : perfect)
      if (mark->gameObject()->activeSelf()) before.insert(mark.get());
    effects->CreateTimingEffect(TimingType::Perfect, lane, false, false);
    return *std::ranges::find_if(perfect, [&](const Ref<TimingEffectUI>& mark) {
      return mark->gameObject()->activeSelf() && !before.contains(mark.get());
    });
  };
  const Ref<TimingEffectUI> alone = created(NotesLaneType::Top);
  Marks hidden{created(NotesLaneType::Bottom)}, ending{created(NotesLaneType::Middle)};
  for (int copy = 0; copy < 2; ++copy) {
    hidden.push_back(created(NotesLaneType::Bottom));
    ending.push_back(created(NotesLaneType::Middle));
  }
  for (const Marks* group : {&hidden, &ending}) {
    // Both later marks point straight at the first one; the third does not go through the second.
    ASSERT_EQ((*group)[1]->standsInFor(), (*group)[0].get());
    ASSERT_EQ((*group)[2]->standsInFor(), (*group)[0].get());
  }
  driver.Frames(5);
  // Hidden in the middle of its clip, so its two copies have to carry on from the pose it had
  // reached.
  hidden[0]->Hide();
  // The checks sit inside the condition, so they run each time it is asked and not just once the
  // marks have ended.
  driver.WaitUntil(
      [&] {
        for (const Marks* group : {&hidden, &ending}) {
          // The first of the hidden group is skipped because it was put away by hand; the ending
          // group is checked from its first mark on.
          for (size_t i = group == &hidden ? 1 : 0; i < group->size(); ++i) {
            const TimingEffectUI& mark = *(*group)[i];
            EXPECT_EQ(mark.gameObject()->activeSelf(), alone->gameObject()->activeSelf())
                << "a mark started with the one alone ends with it";
            EXPECT_EQ(ClipRuns(mark), ClipRuns(*alone));
            if (group == &hidden) {
              EXPECT_EQ(mark.standsInFor(), nullptr) << "the copies stand alone";
              EXPECT_EQ(Pose(mark), Pose(*alone)) << "and play on as a mark of its own";
            }
          }
        }
        return !alone->gameObject()->activeSelf();
      },
      "the marks to end");
}

// Thirty numbers are asked for with no frame between them, so none can finish and be used again.
// The five prepared ones serve the first calls and the other 25 have to be made.
TEST_F(RhythmGameTest, FloatingNumbersGrowTheirPoolWhileAllAreShowing) {
  using TextEffect = EffectUIManager::TextEffectType;
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  // No points have been won yet: the five numbers made in advance are all free.
  const auto& numbers = effects->TextEffects(TextEffect::Score);
  ASSERT_EQ(numbers.size(), static_cast<size_t>(EffectUIManager::InitCraetedEffectCount));
  constexpr size_t kBurst = 30;
  for (size_t i = 0; i < kBurst; ++i)
    effects->CreateTextEffect(TextEffect::Score, NotesLaneType::Top, 10);
  EXPECT_EQ(numbers.size(), kBurst) << "no number still rising is taken for another";
  for (const auto& number : numbers) EXPECT_TRUE(number->isInitialized());
}

/// The practice chart with a boss, the one the dense chart copies its rows from.
constexpr int kChartWithABoss = 2;
/// A note every 10 ms for three seconds: some fifty judgements within the half second a mark
/// shows, and at 60 frames a second at most two in a frame.
constexpr size_t kDenseNotes = 300;
constexpr size_t kDenseOnScreen = 125;
// Slack for the bound on the pool sizes: a frame of about 16.7 ms spans one or two notes set 10 ms
// apart.
constexpr size_t kDenseJudgedInAFrame = 2;

// Loads a dense chart over the practice one, notes the size of each pool and the number of
// components, and lets the automatic player run. While it plays, a mark whose clip has ended may
// be neither updated nor drawn; afterwards the sizes and component counts must be unchanged.
TEST_F(RhythmGameTest, ADensePlayKeepsAliveOnlyTheMarksWhoseClipStillRuns) {
  using TAVRO::RhythmGame::MusicScoreSO;
  LaunchPractice(kChartWithABoss);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  Game()->notesManager()->LoadMusicScore(
      DenseRhythmChart(*Game()->LoadedMusicScore(), static_cast<int64_t>(kDenseNotes),
                       static_cast<int64_t>(kDenseOnScreen)),
      0, {MusicScoreSO::NotesAttribute::Pride, MusicScoreSO::NotesAttribute::Lust});
  Game()->notesManager()->SetAutoPerformanceFlg(true);
  // The chart's load made the marks it can show at once, whatever their judgement.
  std::map<TimingType, size_t> made;
  // Must be read after the load, which makes the marks, and before any frame of the play, or marks
  // made during play would pass as prepared.
  for (const TimingType timing : kMarkedTimings)
    made[timing] = effects->TimingEffects(timing).size();
  // Nor does the play add a part to one: making a component in a busy frame costs as much as
  // drawing several marks.
  const auto parts = [&] {
    std::map<TimingType, size_t> count;
    for (const TimingType timing : kMarkedTimings) {
      for (const Ref<TimingEffectUI>& mark : effects->TimingEffects(timing))
        count[timing] += mark->GetComponentsInChildren<engine::Component>(true).size();
    }
    return count;
  };
  const std::map<TimingType, size_t> partsMade = parts();
  // Adds up the results of all judgements. The play's own share is the difference from the value
  // taken just before the wait.
  const auto judged = [] {
    size_t count = 0;
    for (const auto& [timing, n] : Game()->beatResults()) count += static_cast<size_t>(n);
    return count;
  };
  const size_t before = judged();
  size_t mostRunning = 0;
  driver.WaitUntil(
      [&] {
        // Gathered once for each check, so that every part of an ended mark can be looked up
        // without going through the visible graphics again.
        std::set<const engine::Graphic*> drawn;
        for (const engine::VisibleGraphic& shown : engine::VisibleGraphics())
          drawn.insert(shown.graphic.get());
        size_t running = 0;
        for (const TimingType timing : kMarkedTimings) {
          for (const Ref<TimingEffectUI>& mark : effects->TimingEffects(timing)) {
            if (ClipRuns(*mark)) {
              ++running;
              continue;
            }
            EXPECT_FALSE(mark->isActiveAndEnabled()) << "an ended mark is still updated";
            for (const Ref<engine::Graphic>& part :
                 mark->GetComponentsInChildren<engine::Graphic>(true)) {
              EXPECT_FALSE(drawn.contains(part.get())) << "an ended mark is still drawn";
            }
          }
        }
        // Keeps the highest number of clips seen running at once, over all four judgements
        // together.
        mostRunning = std::max(mostRunning, running);
        // Leaving the main state also ends the wait, so a play cut short is reported by the count
        // check below.
        return judged() >= before + kDenseNotes ||
               Game()->currentState() != TAVRO::RhythmGame::Main::State::GameMain;
      },
      "the dense chart's judgements");
  ASSERT_GE(judged(), before + kDenseNotes) << "the automatic player judged every note";
  // Guards the test itself: with few marks up at once, the checks on ended marks and pool sizes
  // would prove little.
  ASSERT_GT(mostRunning, 20u) << "the chart keeps many marks up at once";
  for (const TimingType timing : kMarkedTimings) {
    // The highest count covers all judgements, so for a single pool this is a generous limit; the
    // next check is the strict one.
    EXPECT_LE(effects->TimingEffects(timing).size(), mostRunning + kDenseJudgedInAFrame)
        << engine::EnumName(timing) << ": the pool follows the marks on screen, not the "
        << judged() - before << " judgements";
    EXPECT_EQ(effects->TimingEffects(timing).size(), made[timing])
        << engine::EnumName(timing) << ": the play made no mark of its own";
  }
  EXPECT_EQ(parts(), partsMade) << "the play added no part to a prepared mark";
}

}  // namespace
