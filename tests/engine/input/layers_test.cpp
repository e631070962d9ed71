/*
 * Checks that layer names, layer numbers and masks of layers agree, both in direct calls and in
 * the attributes of a layout.
 */
#include "engine/object/layer_mask.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace {

using LayersTest = EngineTest;

TEST_F(LayersTest, LayersGoByTheNamesOfTheEngineAndOfTheGame) {
  const std::pair<std::string_view, int> named[] = {{"Default", 0},       {"UI", 5},
                                                    {"EmotePlayer", 12},  {"Collider", 13},
                                                    {"AdvCharacter", 20}, {"Modal", 21}};
  for (const auto& [name, layer] : named) {
    EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name);
  }
  // A mask has one bit for each layer: 1 << 13 | 1 << 12 is 8192 + 4096 = 12288.
  EXPECT_EQ(LayerMask::GetMask({"Collider", "EmotePlayer"}), 1 << 13 | 1 << 12);
  EXPECT_EQ(LayerMask::NameToLayer("Colider"), -1);
  EXPECT_EQ(LayerMask::LayerToName(31), "");
  // A single lookup answers an unknown name with -1, but a mask refuses it, since -1 is no bit
  // that could be set.
  EXPECT_THROW(LayerMask::GetMask({"Collider", "Colider"}), std::invalid_argument);
  EXPECT_EQ(LayerMask::ParseLayer("31"), 31);
  EXPECT_EQ(LayerMask::ParseLayer("@Modal"), 21) << "as layouts once wrote it";
  // Layers run from 0 to 31, one for each bit of a 32-bit mask, so 32 is the first number refused.
  EXPECT_EQ(LayerMask::ParseLayer("32"), std::nullopt);
}

TEST_F(LayersTest, ALayoutNamesTheLayersOfObjectsAndOfCameras) {
  const Ref<GameObject> root = ShowXml(R"(<Panel>
      <Panel name="Pad" layer="Collider"/>
      <Camera name="ModalCamera" layers="UI Modal"/>
      <Camera name="NumberedCamera" layers="0 20"/>
    </Panel>)");
  EXPECT_EQ(Find<Transform>("Pad")->gameObject()->layer, 13);
  // The attribute takes several layers parted by spaces, as names or, in the next camera, as
  // numbers.
  EXPECT_EQ(Find<Camera>("ModalCamera")->cullingMask, LayerMask::GetMask({"UI", "Modal"}));
  EXPECT_EQ(Find<Camera>("NumberedCamera")->cullingMask,
            LayerMask::GetMask({"Default", "AdvCharacter"}));
  // Sees takes the number of a layer, not a mask.
  EXPECT_TRUE(Find<Camera>("ModalCamera")->Sees(21));
  EXPECT_FALSE(Find<Camera>("ModalCamera")->Sees(13));
}

}  // namespace
