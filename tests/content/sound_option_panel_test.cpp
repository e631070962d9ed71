/*
 * Works the sound option panel by holding, dragging and tapping, and reads the outcome from what
 * shows and from the callback given to Bind. That callback gets the volumes with a flag, which is
 * false while a handle moves and true once the panel closes. The same long hold on the button
 * opens the panel and closes it again.
 */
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
  // Each row shows its volume in hundredths beside its name; starting at them sends nothing.
  EXPECT_TRUE(driver.IsVisible(ByText("BGMのボリューム:100")));
  EXPECT_TRUE(driver.IsVisible(ByText("SEのボリューム:50")));
  EXPECT_TRUE(driver.IsVisible(ByText("VOICEのボリューム:25")));
  EXPECT_EQ(sent.bgm, 1);
  driver.Drag("BgmVolume/Bar/Travel/Handle", Vec2(-200, 0));
  Shot("sound_option_panel");
  EXPECT_LT(sent.bgm, 1);
  EXPECT_FALSE(driver.IsVisible(ByText("BGMのボリューム:100")));
  EXPECT_FALSE(saved);
  driver.Hold("ButtonFace", 1.2f);
  EXPECT_FALSE(driver.IsVisible("Layouts"));
  EXPECT_TRUE(saved);
  // The callback passes all three volumes together, so the two that were not dragged must come
  // back as they were bound.
  EXPECT_EQ(sent.se, 0.5f);
  EXPECT_EQ(sent.voice, 0.25f);
}

TEST_F(SoundOptionPanelTest, AButtonMadeTransparentShowsOnItsToggle) {
  const Ref<GameObject> panel = Show("Sound/SoundOptionPanel");
  driver.Hold("ButtonFace", 1.2f);
  ASSERT_TRUE(driver.IsVisible("Layouts"));
  panel->GetComponent<SoundOptionPanel>()->SetButtonTransparent(true);
  host.RunFrame();
  const Ref<Toggle> toggle = GameObject::Find("Transparent")->GetComponent<Toggle>();
  // The state set from code has to reach the toggle, or the tap below would switch it the wrong
  // way.
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FALSE(driver.IsVisible("ButtonLabel"));
  driver.Tap("Transparent");
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(driver.IsVisible("ButtonLabel"));
}

}  // namespace
