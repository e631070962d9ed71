#include "content/sound/cue/sound_option_panel.h"

#include "tests/support/engine_test.h"

namespace {

using SoundOptionPanelTest = EngineTest;

TEST_F(SoundOptionPanelTest, HoldingTheButtonOpensThePanelAndClosingItSavesTheVolumes) {
  const Ref<GameObject> panel = Show("Sound/SoundOptionPanel");
  SoundVolumes sent;
  bool saved = false;
  panel->GetComponent<SoundOptionPanel>()->Bind(
      {.bgm = 1, .se = 0.5f, .voice = 0.25f}, [&](const SoundVolumes& volumes, bool save) {
        sent = volumes;
        saved = save;
      });
  EXPECT_FALSE(driver.IsVisible("Layouts"));
  driver.Hold("ButtonFace", 1.2f);
  ASSERT_TRUE(driver.IsVisible("Layouts"));
  driver.Drag("BgmVolume/Travel/Handle", Vec2(-200, 0));
  Shot("sound_option_panel");
  EXPECT_LT(sent.bgm, 1);
  EXPECT_FALSE(saved);
  driver.Hold("ButtonFace", 1.2f);
  EXPECT_FALSE(driver.IsVisible("Layouts"));
  EXPECT_TRUE(saved);
  EXPECT_EQ(sent.se, 0.5f);
  EXPECT_EQ(sent.voice, 0.25f);
}

}  // namespace
