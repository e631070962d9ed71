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

TEST_F(RhythmGameTest, EveryJudgementShowsItsMarkAndNearJudgementsShowSideBySide) {
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  struct Case {
    TimingType judged;
    TimingType pool;
  };
  // Bad has no mark of its own: it shows Miss's.
  const Case cases[] = {{TimingType::Perfect, TimingType::Perfect},
                        {TimingType::Great, TimingType::Great},
                        {TimingType::Nice, TimingType::Nice},
                        {TimingType::Miss, TimingType::Miss},
                        {TimingType::Bad, TimingType::Miss}};
  for (const Case& c : cases) {
    const size_t before = Showing(effects->TimingEffects(c.pool));
    effects->CreateTimingEffect(c.judged, NotesLaneType::Top, false, false);
    EXPECT_EQ(Showing(effects->TimingEffects(c.pool)), before + 1) << engine::EnumName(c.judged);
  }
  EXPECT_EQ(Showing(effects->TimingEffects(TimingType::Perfect)), 1u)
      << "a Great on the same lane leaves the Perfect still fading";
  driver.Frames(3);
  Shot("rhythm_judgement_marks");

  const Marks& great = effects->TimingEffects(TimingType::Great);
  for (int i = 0; i < EffectUIManager::InitCraetedEffectCount; ++i)
    effects->CreateTimingEffect(TimingType::Great, NotesLaneType::Bottom, false, false);
  EXPECT_EQ(Showing(great), static_cast<size_t>(EffectUIManager::InitCraetedEffectCount) + 1);
  EXPECT_EQ(great.size(), static_cast<size_t>(EffectUIManager::InitCraetedEffectCount) + 1)
      << "a sixth at once makes a new mark";
}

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

}  // namespace
