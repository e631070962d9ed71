// The face scene's expressions under the arrow keys, and the graphics panel's labels and switches.
#include <gmock/gmock.h>

#include "core/screen/screen_manager.h"
#include "debug/scenes/facial_sample.h"
#include "debug/scenes/graphic_option_test.h"
#include "engine/model/skinned_mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "room_date/chara/character_controller.h"
#include "tests/debug_scenes/developer_scenes_test.h"

namespace {

using FacesAndGraphicsTest = DeveloperScenesTest;

TEST_F(FacesAndGraphicsTest, TheArrowKeysBlendTheFaceFromOneExpressionToTheNext) {
  Open("FacialSample", "FacialSample/Exit");
  const Ref<FacialSample> sample = Find<FacialSample>("World");
  const std::vector<int>& shapes = sample->ShapeIndexes();
  // The face has seven of the nine expressions the scene names.
  ASSERT_GE(shapes.size(), 7u);
  Ref<SkinnedMeshRenderer> face;
  for (const auto& mesh :
       GameObject::Find("Character")->GetComponentsInChildren<SkinnedMeshRenderer>())
    if (mesh->gameObject()->name.ends_with("_head")) face = mesh;
  ASSERT_TRUE(face);

  driver.PressKey(Key::Left);
  EXPECT_EQ(sample->Index(), static_cast<int>(shapes.size()) - 1)
      << "left of the first is the last";
  driver.Seconds(0.5f);
  EXPECT_EQ(face->GetBlendShapeWeight(shapes.back()), 100);
  driver.PressKey(Key::Right);
  EXPECT_EQ(sample->Index(), 0);
  driver.Frames(2);
  EXPECT_GT(face->GetBlendShapeWeight(shapes.back()), 0) << "the old face fades, not snaps";
  driver.Seconds(0.5f);
  EXPECT_EQ(face->GetBlendShapeWeight(shapes.front()), 100);
  EXPECT_EQ(face->GetBlendShapeWeight(shapes.back()), 0);
}

TEST_F(FacesAndGraphicsTest, ThePanelNamesTheQualityAndAnUnlistedScaleAsMiddle) {
  TAVRO::RoomDate::RoomDateCharacterController::isLipForceOff() = false;
  ScreenManager::ChangeResolution(0.75f);
  QualitySettings::SetQualityLevel(2);
  Open("GraphicOptionTest", "GraphicOptionTest/Exit");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible(ByText("品質 (Medium)")));
  EXPECT_TRUE(driver.IsVisible(ByText("全体解像度（中）")));
  EXPECT_EQ(Find<Slider>("AllResolutionSlider")->value(), 0) << "an unlisted scale moves nothing";
  Shot("debug_graphic_options");

  driver.Drag("QualitySlider", {600, 0});
  driver.Frames(2);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  EXPECT_TRUE(driver.IsVisible(ByText("品質 (Ultra)")));
  driver.Tap("LipSync/LipSync");
  EXPECT_TRUE(TAVRO::RoomDate::RoomDateCharacterController::isLipForceOff());
  TAVRO::RoomDate::RoomDateCharacterController::isLipForceOff() = false;
  ScreenManager::ChangeResolution(1);
}

/// The share of the stage's pixels, left of the panel, that are brighter in `after` than in
/// `before` by more than a character's slight movements would make them.
float BrightenedShare(const Bitmap& before, const Bitmap& after) {
  constexpr float kClearlyBrighter = 0.08f;
  const int stageWidth = before.width / 2;
  int brighter = 0;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < stageWidth; ++x) {
      const Color was = before.GetPixel(x, y), now = after.GetPixel(x, y);
      if (now.r + now.g + now.b > was.r + was.g + was.b + 3 * kClearlyBrighter) ++brighter;
    }
  }
  return float(brighter) / float(stageWidth * before.height);
}

TEST_F(FacesAndGraphicsTest, TheShadowSwitchTakesTheSunsShadowOffTheStage) {
  Open("GraphicOptionTest", "GraphicOptionTest/Exit");
  driver.Seconds(1);
  Shot("debug_graphic_options_shadows");
  const Bitmap shadowed = Renderer::Capture();
  driver.Tap("Shadows/ShadowsToggle");
  driver.Frames(2);
  Shot("debug_graphic_options_no_shadows");
  const Bitmap plain = Renderer::Capture();
  EXPECT_GT(BrightenedShare(shadowed, plain), 0.01f) << "the character's shadow is gone";
  driver.Tap("Shadows/ShadowsToggle");
  driver.Frames(2);
  // Compared with the plain stage, as the switch-off was: the character's idle movements since the
  // first picture would otherwise pass for light.
  EXPECT_GT(BrightenedShare(Renderer::Capture(), plain), 0.01f) << "and back when switched on";
}

}  // namespace
