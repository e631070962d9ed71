#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/cue/play_voice.h"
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

// Return plays the home lines on the first voice channel in turn, each in place of the one before.
TEST_F(CueSheetTest, ReturnPlaysTheNextHomeLineOnTheFirstVoiceChannel) {
  Show("Sound/CRISoundManager");
  const Ref<PlayVoice> tryer = Stage()->gameObject()->AddComponent<PlayVoice>();
  for (int press = 0; press < 5; ++press) {
    driver.PressKey(Key::Return);
    driver.Frames(1);
    EXPECT_EQ(tryer->Index(), (press + 1) % 4);
  }
  ASSERT_TRUE(tryer->Lips());
  EXPECT_TRUE(tryer->Lips()->isAttached());
  // The voice sheet loads on a worker, and the line starts once it has.
  driver.WaitUntil([] { return CRISoundManager::GetVoice(0)->Source()->isPlaying(); },
                   "the last line asked for to play");
}

}  // namespace
