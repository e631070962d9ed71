// The map's header: the player's rank and AP as they stand after a rise.
#include "data/items/item_data_manager.h"
#include "data/service/user_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/widgets/slider.h"
#include "tests/quest/quest_test.h"

namespace {

constexpr int kApItem = 5;
/// Won by a veteran with all its stars, so it can be cleared quickly.
constexpr int kWonBattle = 1104;

class QuestHeaderTest : public QuestMapTest {
 protected:
  static Ref<Transform> HeaderPart(std::string_view path) {
    return GameObject::Find("QuestHeader")->transform()->Find(path);
  }
  static std::string RankShown() {
    return HeaderPart("PlayerLevel/Pill/Disc/Rank")->GetComponent<Text>()->text;
  }
};

TEST_F(QuestHeaderTest, AQuickClearThatRaisesTheRankShowsTheNewRankAndTheApInTheHeader) {
  ReachTitle();
  SetServerCount(kApItem, 30);
  Relaunch();
  OpenMapAlone();
  const int before = TAVRO::Data::UserManager::GetCurrentUser()->level;
  EXPECT_EQ(RankShown(), std::to_string(before));
  EXPECT_FALSE(
      engine::ScreenRect(*HeaderPart("PlayerLevel/Pill"))
          .Overlaps(engine::ScreenRect(*HeaderPart("HeaderCommon/Counters/Currencies/AP"))))
      << "the rank stands clear of the AP counter";
  Shot("quest_header");

  TapPanel(kWonBattle);
  driver.WaitFor("QuickThree");
  driver.Seconds(0.5f);
  driver.Tap("QuickThree");
  driver.WaitFor("QuickClearResultModal/Ok");
  // Three clears' experience is a rise, shown in the header as soon as the result opens.
  const int after = TAVRO::Data::UserManager::GetCurrentUser()->level;
  ASSERT_GT(after, before);
  EXPECT_EQ(RankShown(), std::to_string(after));
  driver.Tap("QuickClearResultModal/Ok");
  driver.WaitFor("Modal_PlayerLvUp/Ok");
  driver.Tap("Modal_PlayerLvUp/Ok");
  driver.WaitUntilGone("Modal_PlayerLvUp");
  driver.Seconds(0.5f);
  const int held = TAVRO::Data::ItemDataManager::TotalCountByItemType(TAVRO::Network::ItemType::Ap);
  const std::string count =
      HeaderPart("HeaderCommon/Counters/Currencies/AP/Count")->GetComponent<Text>()->text;
  EXPECT_TRUE(count.starts_with(std::to_string(held) + "/")) << count;
  EXPECT_EQ(HeaderPart("HeaderCommon/Counters/Currencies/AP/Gauge/sliderAp")
                ->GetComponent<Slider>()
                ->value(),
            static_cast<float>(held));
}

}  // namespace
