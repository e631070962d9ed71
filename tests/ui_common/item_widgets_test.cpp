/*
 * Drives the item and experience tiles through the real layouts and reads back what they draw. The
 * first fixture puts a two-item master response in the cache, so names and details come from known
 * data; the second logs in and downloads the bundle list, because collection rewards show pictures
 * that arrive later. Tests set a tile up through its init calls, let frames pass for loading and
 * layout, then look parts up by object name, so renaming a part in a layout breaks them.
 */
#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "tests/support/game_test.h"
#include "tests/support/text_fit.h"
#include "ui_common/items/exp_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_detail_item.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Common::Item::ItemSUI;
namespace Api = TAVRO::Network::Api;

class ItemWidgetsTest : public EngineTest {
 protected:
  ItemWidgetsTest() {
    Stage();
    TAVRO::Localize::LocalizeManager::LoadFromResources();
    auto master = New<Api::MetaGetData>();
    *master->response_data = *FromJson<Api::MetaGetData::ResponseData>(R"({"master_item":{"list":[
        {"item_id":5,"item_code":"5","item_type":4,"title":"AP drink","detail":"Restores AP."},
        {"item_id":9,"item_code":"9","item_type":6,"title":"Star candy","detail":"A sweet gift."}]}})");
    // The response must be in the cache before Refresh, which is handed no data and has to find
    // the items there.
    TAVRO::Network::ResponseCache::Set(master);
    TAVRO::Data::ItemDataManager::Refresh();
  }
  static std::string Text(std::string_view name) { return Find<engine::Text>(name)->text; }
};

TEST_F(ItemWidgetsTest, ATapShowsTheDetailsOfTheItemShown) {
  const auto item = Show<ItemSUI>("Items/ItemS");
  item->Init(9, 3);
  driver.Frames(2);
  EXPECT_EQ(Text("nameText"), "Star candy");
  EXPECT_EQ(Text("numGetText"), "×3");
  driver.Tap("ItemS");
  driver.WaitUntil(
      [] { return TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalDetailItem>(); });
  driver.Frames(20);
  EXPECT_EQ(Text("textItemName"), "Star candy");
  EXPECT_EQ(Text("textSentence"), "A sweet gift.");
  Shot("item_detail");
  driver.Back();
  driver.WaitUntil(
      [] { return !TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalDetailItem>(); });
}

TEST_F(ItemWidgetsTest, CountsAreCappedByKindOrByTheLimitGiven) {
  const auto item = Show<ItemSUI>("Items/ItemS");
  const struct {
    // A limit of -1 leaves the cap to the item type: type 4 cuts 12000 to 9,999 and type 6 cuts
    // 120000000 to 99,999,999. A limit that is given wins when it is lower, so 70 with a limit of
    // 50 shows 50.
    int itemType, have, limit;
    std::string shown;
  } cases[] = {{4, 12000, -1, "9,999"}, {6, 120000000, -1, "99,999,999"}, {4, 70, 50, "50"}};
  for (const auto& [itemType, have, limit, shown] : cases) {
    item->UpdateParam(itemType, 0, have, -1, false, false, limit);
    EXPECT_EQ(Text("numHaveText"), shown) << have;
  }
  // An owned count of -1 takes the whole Have part away instead of drawing a number, and no count
  // got is drawn either.
  item->UpdateParam(6, 0, -1);
  EXPECT_FALSE(GameObject::Find("Have"));
  EXPECT_FALSE(GameObject::Find("numGetText"));
}

}  // namespace

namespace {

TEST_F(ItemWidgetsTest, APressAndALongPressRunTheCallersActions) {
  const auto item = Show<ItemSUI>("Items/ItemS");
  item->Init(9, 3);
  int pressed = 0;
  int held = 0;
  item->ButtonPressInitAction = {kNoOwner, [&pressed] { ++pressed; }};
  item->ButtonLongPressAction = {kNoOwner, [&held] { ++held; }};
  item->ButtonLongPressTime(0.3f);
  // The hold of 0.6 seconds is twice the 0.3 set above, so the long press is sure to fire. The
  // same hold also runs the press action, and each runs once however long the finger stays.
  driver.Hold("ItemS", 0.6f);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(held, 1);
  item->EnableNameText(false);
  EXPECT_FALSE(GameObject::Find("nameText"));
  TakeErrors();
}

// A count drawn on the tile's rounded corner, or past its edge, reads as spilling out of the icon:
// it stands inside the tile, clear of the corner, and shrinks to fit however long it is.
TEST_F(ItemWidgetsTest, TheCountGotStaysInsideItsTileClearOfTheRoundedCorner) {
  constexpr float kCornerClearance = 10;  // past the curve of the tile's 32-pixel corner
  const auto item = Show<ItemSUI>("Items/ItemS");
  const auto exp = ShowXml(R"(<Include src="Items/ExpS" pos="400 0"/>)")
                       ->GetComponentInChildren<TAVRO::Common::Exp::ExpSUI>();
  // From one digit to eight: 99999999 is the largest count that item 9, of type 6, shows before
  // its cap, so it is the widest text to fit.
  for (const int count : {1, 1234, 99999999}) {
    item->Init(9, count);
    exp->Init(count);
    // The boxes are measured after layout has run on the new text; read at once, they could still
    // be those of the count before.
    driver.Frames(2);
    for (const Ref<GameObject>& tile : {item->gameObject(), exp->gameObject()}) {
      const Ref<Transform> number = tile->transform()->Find("numGetText");
      const Rect box = ScreenRect(*number);
      const Rect inside = ScreenRect(*tile->transform());
      // Screen y runs up, so x and y are the left and bottom edges of a box, and max().x is its
      // right edge. These three sides must keep the clearance; the top is not checked.
      EXPECT_GE(box.x, inside.x + kCornerClearance) << tile->name << " " << count;
      EXPECT_GE(box.y, inside.y + kCornerClearance) << tile->name << " " << count;
      EXPECT_LE(box.max().x, inside.max().x - kCornerClearance) << tile->name << " " << count;
      // A box inside the tile proves little if its text runs out of it, so the drawn text is held
      // against its own box as well.
      EXPECT_EQ(TextOutOfItsBox(*number->gameObject()->GetComponent<engine::Text>()), std::nullopt);
    }
  }
  Shot("item_counts");
}

TEST_F(ItemWidgetsTest, ExperienceShowsItsAmountOnlyWhenThereIsSome) {
  const auto exp = Show<TAVRO::Common::Exp::ExpSUI>("Items/ExpS");
  exp->Init(0);
  EXPECT_FALSE(GameObject::Find("numGetText"));
  // The same tile is used again after zero, so hiding the count must be undone by the next amount
  // above zero.
  exp->Init(250);
  EXPECT_EQ(Text("numGetText"), "×250");
  driver.Frames(5);
  Shot("exp_icon");
}

}  // namespace

namespace {

class CollectionIconsTest : public GameTest {
 protected:
  CollectionIconsTest() {
    Stage();
    LogIn();
    // Runs the download to its end, so the bundle list is there before a test body asks for a
    // picture.
    Run(LoadBundleList());
  }
  // A constructor cannot be a coroutine, so the awaiting is done in this step and the constructor
  // runs it.
  static Step LoadBundleList() { co_await AssetBundles::Manager::DownloadManifest(); }
  // False both when the tile has no part at that path and when the part or one of its parents is
  // turned off.
  static bool Shows(const Ref<ItemSUI>& icon, std::string_view path) {
    const auto part = icon->transform()->Find(path);
    return part && part->gameObject()->activeInHierarchy();
  }
};

TEST_F(CollectionIconsTest, EachKindOfRewardShowsItsPictureAndItsMarks) {
  const auto grid = ShowXml(R"(<Panel size="1500 520">
      <GridLayoutGroup cellSize="180 180" spacing="60 80" constraint="FixedColumnCount"
                       constraintCount="6" childAlignment="MiddleCenter"/>
    </Panel>)");
  // The checks below go by position in this list: icons[4] is 40101, icons[7] is 70003 and
  // icons[10] is the unknown 424242. Add new ids at the end, or renumber the checks.
  const int collections[] = {10301, 20101, 20001,  31601,  40101, 50002,
                             60001, 70003, 100601, 110002, 424242};
  std::vector<Ref<ItemSUI>> icons;
  for (const int id : collections) {
    const auto icon = Instantiate(Resources::Require<GameObject>("Items/ItemS"), grid->transform());
    // The tiles are copies of one prefab; the id in the name lets the driver tap a particular one,
    // such as Reward40101.
    icon->name = Format("Reward{0}", id);
    icons.push_back(icon->GetComponent<ItemSUI>());
    icons.back()->InitCollection(id);
  }
  // These pictures come in over several frames, so the checks wait for the parts to show before
  // the frames that let the rest settle.
  driver.WaitUntil(
      [&] {
        return Shows(icons[7], "UserIcon") && Shows(icons[8], "WallStill") &&
               Shows(icons[4], "ItemCostumes/imageCostume");
      },
      "the player icon, the still and the costume");
  driver.Frames(30);
  Shot("collection_icons");

  EXPECT_TRUE(Shows(icons[0], "IconChara/PhoneIcon"));
  EXPECT_TRUE(Shows(icons[1], "IconChara/ChatIcon"));
  EXPECT_TRUE(Shows(icons[2], "IconChara/ChatIcon"));
  // Both tiles show a ChatIcon, so being visible does not tell them apart; their textures must
  // differ.
  EXPECT_NE(icons[1]->transform()->Find("IconChara/ChatIcon")->GetComponent<RawImage>()->texture,
            icons[2]->transform()->Find("IconChara/ChatIcon")->GetComponent<RawImage>()->texture);
  EXPECT_TRUE(Shows(icons[3], "IconChara/VoiceIcon"));
  EXPECT_TRUE(Shows(icons[4], "ItemCostumes/imageCostume"));
  EXPECT_FALSE(Shows(icons[5], "IconChara"));
  EXPECT_TRUE(Shows(icons[9], "image"));
  // An unknown id turns the tile itself off. activeSelf looks at the tile alone, whatever the
  // state of the grid above it.
  EXPECT_FALSE(icons[10]->gameObject()->activeSelf());

  driver.Tap("Reward40101");
  driver.WaitUntil([] { return GameObject::Find("Modal_Details_Item_2") != nullptr; }, "details");
  driver.Frames(30);
  EXPECT_EQ(Find<Text>("textItemName")->text, "Everyday Clothes");
  Shot("collection_detail");
  driver.Back();
  // The dialog must be gone before the next tap, or the wait that follows would be met by the one
  // already open.
  driver.WaitUntil([] { return !GameObject::Find("Modal_Details_Item_2"); }, "the close");

  // The player icon over a player-icon reward takes no tap of its own: the tile's tap goes through.
  driver.Tap("Reward70003/UserIcon");
  driver.WaitUntil([] { return GameObject::Find("Modal_Details_Item_2") != nullptr; }, "details");
  driver.Back();
  driver.WaitUntil([] { return !GameObject::Find("Modal_Details_Item_2"); }, "the close");
}

}  // namespace
