#include "backgrounds/back_ground_manager.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Network::Response::MasterHomeImage;
using TAVRO::SceneVestaire::UI::BackGroundManager;
using TAVRO::SceneVestaire::UI::BG::PatternBg;

class HomeBackgroundTest : public HomeTest {
 protected:
  static constexpr int kFoyer = 50001;
  /// Runs a build to its end.
  void Build(int collectionId, bool reload) {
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
  const Ref<GameObject> shown = manager->BgObj();
  Build(kFoyer, false);
  EXPECT_TRUE(shown) << "the same collection stays";
  Build(kFoyer, true);
  driver.Frames(1);
  EXPECT_FALSE(shown) << "a reload builds it again";
  EXPECT_TRUE(manager->BgObj());
  Build(-1, true);
  EXPECT_FALSE(manager->BgObj()) << "no master rows: nothing is built";
  EXPECT_EQ(manager->BackGroundId(), kFoyer) << "the id of the last complete build stays";
}

TEST(HomeBackgroundPattern, TheFirstMotionNamesTheClipAndItsDirection) {
  struct Case {
    int direction;
    int speed;
    const char* clip;
    bool backward;
  };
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
    ASSERT_EQ(motion.has_value(), c.clip != nullptr);
    if (!motion) continue;
    EXPECT_EQ(motion->clip, c.clip);
    EXPECT_EQ(motion->backward, c.backward);
  }
  EXPECT_FALSE(PatternBg::MotionOf(MasterHomeImage::List{})) << "no motions at all";
}

}  // namespace
