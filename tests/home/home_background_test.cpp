/*
 * Tests the home's backgrounds, both as built in the running home and as rules on plain values.
 * BackGroundManager builds the background of a collection id as an object under its root, and the
 * object's component tells the kind: a plain picture, a pattern or a stack of layers. The home
 * tests build by id and look at the pictures, clips and anchors that result. The last two need no
 * home, since they only ask how a speed and a direction from the master rows become a clip name
 * and a sense of play.
 */
#include "backgrounds/back_ground_manager.h"
#include "backgrounds/multilayer_bg.h"
#include "engine/anim/particle_system.h"
#include "net/response_cache.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Network::Response::MasterHomeImage;
using TAVRO::SceneVestaire::UI::BackGroundManager;
using TAVRO::SceneVestaire::UI::BG::MultilayerBg;
using TAVRO::SceneVestaire::UI::BG::PatternBg;

class HomeBackgroundTest : public HomeTest {
 protected:
  static constexpr int kFoyer = 50001;
  /// Runs a build to its end.
  void Build(int collectionId, bool reload) {
    // Needs the home to be up, as the manager is found by its name in the scene. Create is a
    // coroutine, so the driver runs frames until the manager reports the build as done. That
    // happens for an id without rows too, with no object built.
    const auto manager = Find<BackGroundManager>("BackGroundRoot");
    manager->StartCoroutine(manager->Create(collectionId, reload));
    driver.WaitUntil([&] { return manager->IsBgLoaded(); }, "the background");
  }
};

TEST_F(HomeBackgroundTest, TheHomeShowsTheBackgroundOfTheSetAndRebuildsItOnlyWhenAsked) {
  ReachHome();
  const auto manager = Find<BackGroundManager>("BackGroundRoot");
  ASSERT_TRUE(manager->BgObj());
  EXPECT_EQ(manager->BackGroundId(), kFoyer);
  const auto plain = manager->BgObj()->GetComponent<TAVRO::SceneVestaire::UI::BG::BlurOffBg>();
  ASSERT_TRUE(plain) << "the foyer is a plain picture";
  EXPECT_TRUE(plain->IconBase()->texture) << "its picture has loaded";
  // The search is made anew at each call, because the particles may not exist yet when the waiting
  // begins.
  const auto hearts = [] { return Find<ParticleSystem>("Fx_Hearts"); };
  driver.WaitUntil([&] { return hearts() && hearts()->gameObject()->activeInHierarchy(); },
                   "the foyer's hearts, shown once their picture has come");
  EXPECT_TRUE(hearts()->material->mainTexture);
  // This reference shows whether the object itself survived: it stays true while the object lives
  // and turns false when it is destroyed.
  const Ref<GameObject> shown = manager->BgObj();
  Build(kFoyer, false);
  EXPECT_TRUE(shown) << "the same collection stays";
  Build(kFoyer, true);
  // A frame passes before the old object is tested, so that its removal can take effect.
  driver.Frames(1);
  EXPECT_FALSE(shown) << "a reload builds it again";
  EXPECT_TRUE(manager->BgObj());
  Build(-1, true);
  EXPECT_FALSE(manager->BgObj()) << "no master rows: nothing is built";
  EXPECT_EQ(manager->BackGroundId(), kFoyer) << "the id of the last complete build stays";
}

TEST_F(HomeBackgroundTest, ALayeredBackgroundFillsItsLayersAndMovesItsCloudsAndStars) {
  constexpr int kStarlitHill = 50005;
  ReachHome();
  Build(kStarlitHill, true);
  const auto manager = Find<BackGroundManager>("BackGroundRoot");
  ASSERT_EQ(manager->BackGroundId(), kStarlitHill);
  const auto layers = manager->BgObj()->GetComponent<MultilayerBg>();
  ASSERT_TRUE(layers);
  // Each name is both that of the layer's object and that of a picture in the bundle, which is how
  // a layer finds its texture.
  for (const char* layer : {"Sky", "star01", "star02", "cloud01", "cloud02", "Hills"}) {
    SCOPED_TRACE(layer);
    const auto image = Find<RawImage>(layer);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->gameObject()->activeInHierarchy());
    EXPECT_TRUE(image->texture) << "the bundle's picture of that name";
  }
  // Returns the name and speed of the first enabled state, or an empty name and 0 when nothing
  // plays. An index beyond the list throws, so the sizes are asserted first.
  const auto playing = [](const std::vector<Ref<Animation>>& anims, int index) {
    for (const auto& state : anims.at(index)->states()) {
      if (state->enabled) return std::pair(state->name, state->speed);
    }
    return std::pair(std::string(), 0.0f);
  };
  ASSERT_EQ(layers->CloudAnimations().size(), 2u);
  EXPECT_EQ(playing(layers->CloudAnimations(), 0),
            std::pair(std::string("Clound_Loop_Horizontal_Speed_1"), 1.0f));
  // Playing backward is the same clip at speed -1, so there is no second clip for the opposite
  // direction.
  EXPECT_EQ(playing(layers->CloudAnimations(), 1),
            std::pair(std::string("Clound_Loop_Horizontal_Speed_2"), -1.0f))
      << "direction 7 is the horizontal drift backward";
  ASSERT_EQ(layers->StarAnimations().size(), 2u);
  EXPECT_EQ(playing(layers->StarAnimations(), 1).first, "Star_Loop_Speed_2");
  EXPECT_EQ(Find<RawImage>("star02")->transform()->parent()->gameObject()->name, "StarPos2B")
      << "the second star field moved to its second anchor";
  EXPECT_EQ(Find<RawImage>("star01")->transform()->parent()->gameObject()->name, "StarPos1A");
  // The layer itself stays in place and the clouds move by shifting the part of the texture shown.
  // The offset is therefore compared before and after eight seconds.
  const float drift = Find<RawImage>("cloud01")->uvRect.x;
  driver.Seconds(8);
  EXPECT_GT(Find<RawImage>("cloud01")->uvRect.x, drift) << "the high clouds drift on";
  Shot("home_background_layers");
}

// A layer may be a mesh: it takes the picture of its name as its material's texture, and is
// hidden when the bundle has none for it.
TEST_F(HomeBackgroundTest, ALayeredBackgroundsMeshLayersTakeThePictureOfTheirName) {
  constexpr int kStarlitHill = 50005;
  ReachHome();
  Build(kStarlitHill, true);
  const auto manager = Find<BackGroundManager>("BackGroundRoot");
  const auto layers = manager->BgObj()->GetComponent<MultilayerBg>();
  ASSERT_TRUE(layers);
  // Adds a mesh under the layered background. It gets a material of its own, as the picture is set
  // as that material's texture.
  const auto addMesh = [&](const char* name) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->transform()->SetParent(layers->transform(), false);
    const Ref<MeshRenderer> mesh = object->AddComponent<MeshRenderer>();
    mesh->SetMaterial(New<Material>(Shader::Unlit));
    return mesh;
  };
  // HillsMesh can be matched to the picture Hills, while Lighthouse has no counterpart and shows
  // what happens to a layer left without one.
  const Ref<MeshRenderer> hills = addMesh("HillsMesh");
  const Ref<MeshRenderer> stray = addMesh("Lighthouse");
  // The meshes were added after the build, so the layers are initialized again to take them in
  // before the pictures are loaded.
  layers->Initialize();
  const auto code =
      TAVRO::Network::ResponseCache::GetMasterCollection(kStarlitHill)->collection_code;
  // Only the loading step is run again, not the whole build, which would replace the object and
  // the two meshes with it.
  const Coroutine loading = layers->StartCoroutine(layers->LoadQuestBgObjTexture(
      TAVRO::Network::ResponseCache::GetMasterHomeImage(kStarlitHill), code));
  driver.WaitUntil([&] { return !loading.IsRunning(); }, "the layers' pictures");
  EXPECT_TRUE(hills->gameObject()->activeSelf());
  EXPECT_TRUE(hills->material()->mainTexture) << "the bundle's Hills picture";
  EXPECT_FALSE(stray->gameObject()->activeSelf()) << "nothing in the bundle bears its name";
}

TEST(HomeBackgroundLayers, CloudsTakeTheRawSpeedAndStarsAtLeastOne) {
  using Layer = TAVRO::Network::Response::AnimationLayer;
  struct Case {
    Layer entry;
    const char* clip;
    bool backward;
  };
  // Clouds use the speed as it comes. With speed 0 and direction 0 the direction's name is empty,
  // which leaves two underscores together in "Clound_Loop__Speed_0". Direction 3 plays forward and
  // 6 backward.
  const Case clouds[] = {
      {{.speed_type = 1, .direction_type = 3}, "Clound_Loop_Horizontal_Speed_1", false},
      {{.speed_type = 2, .direction_type = 6}, "Clound_Loop_Diagonal_L_Speed_2", true},
      {{.speed_type = 0, .direction_type = 0}, "Clound_Loop__Speed_0", false}};
  for (const Case& c : clouds) {
    const auto motion = MultilayerBg::CloudMotionOf(c.entry);
    EXPECT_EQ(motion.clip, c.clip);
    EXPECT_EQ(motion.backward, c.backward) << c.clip;
  }
  // Star clips carry no direction in their names, and speed 0 is raised to 1. The sense of play
  // follows a rule of its own: 2 is backward and 5 forward.
  const Case stars[] = {{{.speed_type = 0, .direction_type = 0}, "Star_Loop_Speed_1", false},
                        {{.speed_type = 2, .direction_type = 2}, "Star_Loop_Speed_2", true},
                        {{.speed_type = 3, .direction_type = 5}, "Star_Loop_Speed_3", false}};
  for (const Case& c : stars) {
    const auto motion = MultilayerBg::StarMotionOf(c.entry);
    EXPECT_EQ(motion.clip, c.clip);
    EXPECT_EQ(motion.backward, c.backward) << c.clip;
  }
}

TEST(HomeBackgroundPattern, TheFirstMotionNamesTheClipAndItsDirection) {
  struct Case {
    int direction;
    int speed;
    const char* clip;
    bool backward;
  };
  // Directions 4 and 8 share the vertical clip and differ only in the sense of play. A direction
  // of 0 or a speed of 0 gives no motion at all, which a null clip stands for in this table.
  const Case cases[] = {{1, 1, "BG_Home_Diagonal_R_Speed_1", false},
                        {4, 3, "BG_Home_Vertical_Speed_3", false},
                        {6, 2, "BG_Home_Diagonal_L_Speed_2", true},
                        {8, 1, "BG_Home_Vertical_Speed_1", true},
                        {0, 2, nullptr, false},
                        {3, 0, nullptr, false}};
  for (const Case& c : cases) {
    MasterHomeImage::List row;
    row.animation_list.Add(MakeShared<MasterHomeImage::List::AnimationList>(
        {.speed_type = c.speed, .direction_type = c.direction}));
    const auto motion = PatternBg::MotionOf(row);
    SCOPED_TRACE(c.direction);
    // A motion must be present exactly when a clip is expected. The cases without one then skip
    // the rest, as there is no value to read.
    ASSERT_EQ(motion.has_value(), c.clip != nullptr);
    if (!motion) continue;
    EXPECT_EQ(motion->clip, c.clip);
    EXPECT_EQ(motion->backward, c.backward);
  }
  // A row with an empty list has to be handled as well, since there is no first entry to look at.
  EXPECT_FALSE(PatternBg::MotionOf(MasterHomeImage::List{})) << "no motions at all";
}

}  // namespace
