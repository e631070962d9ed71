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

TEST_F(RhythmGameTest, ALaneShowsOneJudgementAtATimeTheNewestInPlaceOfTheOneFading) {
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  const Marks& perfect = effects->TimingEffects(TimingType::Perfect);
  const Marks& great = effects->TimingEffects(TimingType::Great);
  effects->CreateTimingEffect(TimingType::Perfect, NotesLaneType::Top, false, false);
  driver.Seconds(0.1f);
  effects->CreateTimingEffect(TimingType::Great, NotesLaneType::Top, false, false);
  EXPECT_EQ(Showing(perfect), 0u) << "the nearer note's word gives way";
  EXPECT_EQ(Showing(great), 1u);

  effects->CreateTimingEffect(TimingType::Perfect, NotesLaneType::Bottom, false, false);
  EXPECT_EQ(Showing(perfect), 1u) << "the other lane has its own";
  EXPECT_EQ(Showing(great), 1u) << "and leaves this lane's";
  driver.Frames(3);
  Shot("rhythm_judgement_marks");

  for (int i = 0; i < 2 * EffectUIManager::InitCraetedEffectCount; ++i) {
    effects->CreateTimingEffect(TimingType::Great, NotesLaneType::Top, false, false);
  }
  EXPECT_EQ(Showing(great), 1u);
  EXPECT_EQ(great.size(), static_cast<size_t>(EffectUIManager::InitCraetedEffectCount))
      << "a burst on one lane makes no new mark";
}

TEST_F(RhythmGameTest, FloatingNumbersGrowTheirPoolAsNeededUpToABoundThenReuseTheOldest) {
  using TextEffect = EffectUIManager::TextEffectType;
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  // No points have been won yet: the five numbers made in advance are all free.
  const auto& numbers = effects->TextEffects(TextEffect::Score);
  ASSERT_EQ(numbers.size(), static_cast<size_t>(EffectUIManager::InitCraetedEffectCount));
  const auto show = [&] { effects->CreateTextEffect(TextEffect::Score, NotesLaneType::Top, 10); };
  for (int i = 0; i < 6; ++i) show();
  EXPECT_EQ(numbers.size(), 6u) << "a sixth at once makes a new one";

  const auto first = numbers.front();
  for (size_t i = numbers.size(); i < EffectUIManager::MostEffectsOfAKind; ++i) show();
  ASSERT_EQ(numbers.size(), EffectUIManager::MostEffectsOfAKind);
  EXPECT_EQ(numbers.front(), first) << "the number shown longest ago";
  show();
  EXPECT_EQ(numbers.size(), EffectUIManager::MostEffectsOfAKind) << "a burst makes no more";
  EXPECT_EQ(numbers.back(), first) << "it starts again over the lane";
  for (const auto& number : numbers) EXPECT_TRUE(number->isInitialized());
}

}  // namespace
