/*
 * Calls the blur effects directly and checks the steps they record, not the pixels they would
 * draw. Each test hands an effect one 400x200 picture through a chain, then reads the count,
 * targets, offsets or opacity of the steps. The picture stays the same from run to run, so an
 * effect that keeps an earlier frame can be followed over several runs.
 */
#include <gmock/gmock.h>

#include "core/ui/render/blur_renderer_feature.h"
#include "core/ui/render/kawase_blur.h"
#include "core/ui/render/motion_blur_urp.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using RenderFeatureTest = EngineTest;

/// The steps that an effect records on a 400x200 picture.
class Chain {
 public:
  // Clears the steps first, so a count is that of one run. The caller gets a copy, which a later
  // run leaves alone.
  std::vector<PostStep> Run(PostEffect& effect) {
    steps.clear();
    PostChain chain(*picture, steps, retired);
    effect.AddRenderPasses(chain);
    return steps;
  }

  Ref<RenderTexture> picture = New<RenderTexture>(400, 200);
  std::vector<PostStep> steps;
  std::vector<Ref<RenderTexture>> retired;
};

TEST_F(RenderFeatureTest, AKawaseBlurDrawsOncePerPassWithGrowingOffsets) {
  const auto object = GameObject::Create("Volume");
  object->AddComponent<Volume>();
  const auto blur = object->AddComponent<KawaseBlur>();
  EXPECT_FALSE(blur->IsActive()) << "one pass leaves the picture alone";
  Chain chain;
  // The first pass draws at 1.5 and each later pass i, counted from 0, at 0.5 + i: four passes
  // give 1.5, 1.5, 2.5, 3.5.
  for (const auto& [passes, offsets] : std::vector<std::pair<int, std::vector<float>>>{
           {2, {1.5f, 1.5f}}, {4, {1.5f, 1.5f, 2.5f, 3.5f}}}) {
    blur->passes = passes;
    blur->downsample = 2;
    std::vector<float> drawn;
    for (const PostStep& step : chain.Run(*blur)) drawn.push_back(step.parameters.x);
    EXPECT_EQ(drawn, offsets);
    EXPECT_EQ(chain.steps.front().target->size(), Vec2(200, 100));
    EXPECT_EQ(chain.steps.back().target, chain.picture.get());
  }
}

TEST_F(RenderFeatureTest, TheGrabbedBlurWeightsFollowTheSpread) {
  const auto standard = BlurRendererFeature::UpdateWeights(100);
  EXPECT_THAT(
      std::vector(standard.begin(), standard.begin() + 5),
      ElementsAre(FloatNear(0.3158f, 1e-4f), FloatNear(0.2117f, 1e-4f), FloatNear(0.0951f, 1e-4f),
                  FloatNear(0.0287f, 1e-4f), FloatNear(0.0058f, 1e-4f)));
  EXPECT_NEAR(BlurRendererFeature::UpdateWeights(10)[0], 1, 1e-4f);
  // A spread of 10 puts nearly all the weight in the centre; 1000 makes the weights almost flat.
  const auto wide = BlurRendererFeature::UpdateWeights(1000);
  EXPECT_NEAR(wide[0], 0.0563f, 1e-4f);
  EXPECT_NEAR(wide[9], 0.0470f, 1e-4f);

  const auto feature = GameObject::Create("Camera")->AddComponent<BlurRendererFeature>();
  Chain chain;
  EXPECT_EQ(chain.Run(*feature).size(), 5u);
  EXPECT_EQ(BlurRendererFeature::GrabBlurTexture()->size(), Vec2(80, 40));
}

TEST_F(RenderFeatureTest, MotionBlurStartsAfreshOnceSwitchedOff) {
  const auto object = GameObject::Create("Volume");
  object->AddComponent<Volume>();
  const auto blur = object->AddComponent<MotionBlurURP>();
  blur->blurAmount = 2;
  Chain chain;
  const auto first = chain.Run(*blur);
  ASSERT_EQ(first.size(), 3u) << "the first frame is copied whole";
  // An amount of 2 counts as 0.92; used as it stands it would give an opacity of -1.
  EXPECT_NEAR(first[1].opacity, 1 - 0.92f, 1e-6f);
  EXPECT_EQ(chain.Run(*blur).size(), 2u);
  blur->blurAmount = 0;
  // A frame passes while the amount is 0, and the next run has to copy the picture whole again:
  // three steps, not two.
  driver.Frames();
  blur->blurAmount = 0.5f;
  EXPECT_EQ(chain.Run(*blur).size(), 3u);
}

}  // namespace
