#include "content/sound/cue/sound_option_panel.h"

#include "content/sound/cue/cri_sound_manager.h"
#include "tests/support/engine_test.h"

namespace {

using SoundOptionPanelTest = EngineTest;

TEST_F(SoundOptionPanelTest, HoldingTheButtonOpensThePanelAndClosingItKeepsTheVolumes) {
  const Ref<GameObject> panel = Show("Sound/SoundOptionPanel");
  EXPECT_FALSE(driver.IsVisible("Layouts"));
  driver.Hold("ButtonFace", 1.2f);
  ASSERT_TRUE(driver.IsVisible("Layouts"));
  driver.Drag("BgmVolume/Travel/Handle", Vec2(-200, 0));
  Shot("sound_option_panel");
  driver.Hold("ButtonFace", 1.2f);
  EXPECT_FALSE(driver.IsVisible("Layouts"));
  EXPECT_LT(CRISoundManager::BgmVolume(), 1);
}

}  // namespace
