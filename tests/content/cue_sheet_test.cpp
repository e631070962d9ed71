#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/cue/sound_source.h"
#include "tests/support/engine_test.h"

namespace {

using CueSheetTest = EngineTest;

TEST_F(CueSheetTest, TheBuiltInSheetsPlayTheirCuesByNumberAndName) {
  Show("Sound/CRISoundManager");
  CRISoundManager::LoadQueSheet("SE", CRISoundManager::SE());
  CRISoundManager::LoadQueSheet("Voice", CRISoundManager::Voice());
  driver.WaitUntil([] {
    const Ref<CueSheet> se = CRISoundManager::SE()->GetCurrentCueSheet();
    const Ref<CueSheet> voice = CRISoundManager::Voice()->GetCurrentCueSheet();
    return se && !se->IsLoading() && voice && !voice->IsLoading();
  });
  EXPECT_GT(CRISoundManager::SE()->GetLength(20), 0);
  EXPECT_EQ(CRISoundManager::SE()->GetLength("common001"), CRISoundManager::SE()->GetLength(20));
  EXPECT_GT(CRISoundManager::Voice()->GetLength("Common_TitleCall"), 0);
  EXPECT_EQ(CRISoundManager::SE()->GetLength(99), 0);
  CRISoundManager::SE()->Play(5);
  EXPECT_TRUE(CRISoundManager::SE()->Source()->isPlaying());
}

}  // namespace
