#include <gtest/gtest.h>

#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/ui/timing_effect_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::RhythmGame::EffectUIManager;
using TAVRO::RhythmGame::NotesLaneType;
using TAVRO::RhythmGame::TimingType;

TEST_F(RhythmGameTest, JudgementMarksGrowTheirPoolAsNeededUpToABoundThenReuseTheOldest) {
  LaunchPractice(4);
  const Ref<EffectUIManager> effects = EffectUIManager::Instance();
  // No tap has been judged Great yet: its five marks made in advance are all free.
  const auto& marks = effects->TimingEffects(TimingType::Great);
  ASSERT_EQ(marks.size(), static_cast<size_t>(EffectUIManager::InitCraetedEffectCount));
  const auto show = [&] {
    effects->CreateTimingEffect(TimingType::Great, NotesLaneType::Top, false, false);
  };
  for (int i = 0; i < 6; ++i) show();
  EXPECT_EQ(marks.size(), 6u) << "a sixth at once makes a new one";

  const Ref<TAVRO::RhythmGame::UI::TimingEffectUI> first = marks.front();
  for (size_t i = marks.size(); i < EffectUIManager::MostEffectsOfAKind; ++i) show();
  ASSERT_EQ(marks.size(), EffectUIManager::MostEffectsOfAKind);
  EXPECT_EQ(marks.front(), first) << "the mark shown longest ago";
  show();
  EXPECT_EQ(marks.size(), EffectUIManager::MostEffectsOfAKind) << "a burst makes no more";
  EXPECT_EQ(marks.back(), first) << "it starts again over the lane";
  for (const auto& mark : marks) EXPECT_TRUE(mark->gameObject()->activeSelf());
}

}  // namespace
