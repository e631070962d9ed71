#include <gtest/gtest.h>

#include <algorithm>

#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/ui/timing_effect_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::RhythmGame::EffectUIManager;
using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::TimingType;
using TAVRO::RhythmGame::UI::TimingEffectUI;
using Marks = std::vector<Ref<TimingEffectUI>>;

/// The marks of `marks` on screen.
size_t Showing(const Marks& marks) {
  return static_cast<size_t>(std::ranges::count_if(
      marks, [](const Ref<TimingEffectUI>& mark) { return mark->gameObject()->activeSelf(); }));
}

TEST_F(RhythmGameTest, JudgementsInQuickSuccessionEachTakeAFreeMarkOfTheirKind) {
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  const Marks& perfect = effects->TimingEffects(TimingType::Perfect);
  const Marks& great = effects->TimingEffects(TimingType::Great);
  effects->CreateTimingEffect(TimingType::Perfect, NotesLaneType::Top, false, false);
  driver.Seconds(0.1f);
  effects->CreateTimingEffect(TimingType::Perfect, NotesLaneType::Top, false, false);
  EXPECT_EQ(Showing(perfect), 2u) << "the first mark plays on while the second starts";
  effects->CreateTimingEffect(TimingType::Great, NotesLaneType::Bottom, false, false);
  EXPECT_EQ(Showing(perfect), 2u);
  EXPECT_EQ(Showing(great), 1u);
  driver.Frames(3);
  Shot("rhythm_judgement_marks");

  // A burst past the marks made in advance makes new ones, each shown.
  const size_t burst = 2 * EffectUIManager::InitCraetedEffectCount;
  for (size_t i = 0; i < burst; ++i)
    effects->CreateTimingEffect(TimingType::Great, NotesLaneType::Top, false, false);
  EXPECT_EQ(Showing(great), burst + 1);
  EXPECT_EQ(great.size(), burst + 1);
}

TEST_F(RhythmGameTest, FloatingNumbersGrowTheirPoolWheneverNoneIsFree) {
  using TextEffect = EffectUIManager::TextEffectType;
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  // No points have been won yet: the five numbers made in advance are all free.
  const auto& numbers = effects->TextEffects(TextEffect::Score);
  ASSERT_EQ(numbers.size(), static_cast<size_t>(EffectUIManager::InitCraetedEffectCount));
  const auto show = [&] { effects->CreateTextEffect(TextEffect::Score, NotesLaneType::Top, 10); };
  for (int i = 0; i < 6; ++i) show();
  EXPECT_EQ(numbers.size(), 6u) << "a sixth at once makes a new one";
  for (int i = 6; i < 30; ++i) show();
  EXPECT_EQ(numbers.size(), 30u) << "a long burst still gives each its own";
  for (const auto& number : numbers) EXPECT_TRUE(number->gameObject()->activeSelf());
}

}  // namespace
