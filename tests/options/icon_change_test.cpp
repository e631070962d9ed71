/*
 * Drives the change of icon and frame by taps against the test server, then checks the requests
 * that arrived as well as the player's data and the screen. IconChangeTest opens the view, reads
 * the grid by position and lists what was sent; AllIconsTest builds on it with two icons taken
 * from the player. Changes to the player's data on the server go in before the settings open, so
 * that the replies already hold them. Received requests are forgotten right before the action
 * under test, which makes the counts that follow belong to that action.
 */
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "data/service/user_manager.h"
#include "devserver/player/collections.h"
#include "net/api/character.h"
#include "net/api/user.h"
#include "net/enums/request.h"
#include "net/response_cache.h"
#include "options/entry.h"
#include "options/user/change_list.h"
#include "tests/home/home_test.h"
#include "ui_common/how_to_get/modal_how_to_get_reward.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using testing::ElementsAre;
namespace Api = TAVRO::Network::Api;

// Listed on the frame tab as an item of its own, so a visible `Item80000` shows that the frames
// are on screen.
constexpr int kNoFrame = 80000;
/// A frame that glows; new players wear none.
constexpr int kGlowingFrame = 110004;

/// The change of icon and frame, reached from the profile of a player who owns every icon.
class IconChangeTest : public HomeTest {
 protected:
  // `before` runs on the server once home is quiet and before the settings open, so whatever the
  // settings ask for afterwards already reflects its change.
  void OpenSettings(const std::function<void(devserver::Call&)>& before = nullptr) {
    ReachHome();
    WaitForSilence();
    if (before) OnServer(before);
    driver.Tap("HomeHeader/Counters/Option");
    driver.WaitFor("UserProfile");
    driver.Frames(30);
  }
  void OpenChange(const std::function<void(devserver::Call&)>& before = nullptr) {
    OpenSettings(before);
    driver.Tap("UserProfile");
    driver.Frames(40);
    // Forgotten just ahead of the tap, so a test can count what opening the change view sends,
    // such as the single `user/getIconList`.
    server.ForgetReceived();
    driver.Tap("IconChange");
    driver.WaitFor("Icons/Scroll");
    driver.Seconds(1);
  }
  // This is a reference to the live record, not a snapshot: a test that compares before and after
  // has to copy the id out first.
  static const TAVRO::Network::Response::User::List& User() {
    return *TAVRO::Data::UserManager::GetCurrentUser();
  }
  /// The icons listed, as they stand in the grid: left to right, then down.
  static std::vector<int> ListedIcons(std::string_view list = "Icons") {
    // Positions are collected along with the ids because the order of the children need not be the
    // order on screen.
    std::vector<std::pair<Vec2, int>> cells;
    const Ref<Transform> content =
        GameObject::Find(list)->transform()->Find("Scroll/Viewport/Content");
    for (const Ref<Transform>& cell : content->children()) {
      const auto item = cell->GetComponent<TAVRO::Option::ChangeItemBase>();
      // Children without an item component and cells that are switched off do not count as listed.
      if (!item || !cell->gameObject()->activeSelf()) continue;
      cells.push_back({cell->anchoredPosition, item->CollectionId()});
    }
    // Y grows upward, so the larger y is the higher row: a cell at -110 comes before one at -350.
    // Cells share a row only when their y is exactly equal; x then decides from left to right.
    std::ranges::sort(cells, [](auto& a, auto& b) {
      return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
    });
    std::vector<int> ids;
    for (const auto& cell : cells) ids.push_back(cell.second);
    return ids;
  }
  /// The icon of the first "user/setIcon"; the frame's operation shares its prefix.
  int SentIcon() {
    // The front entry is the icon's request because that one goes out before the frame's. Zero
    // means that nothing was sent.
    const auto sent = server.received("user/setIcon");
    return sent.empty() ? 0
                        : FromJson<Api::UserSetIcon::PostData>(sent.front().json)->collection_id;
  }
  // The prefix also matches `user/setIconFrame`, so one list shows which of the two requests went
  // out and in what order.
  std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const auto& received : server.received("user/setIcon")) names.push_back(received.name);
    return names;
  }
};

TEST_F(IconChangeTest, TheIconsOwnedAreListedNewestFirstAndTheChoiceIsStoredByBothRequests) {
  // One obtained later than the rest.
  OpenChange([](devserver::Call& call) {
    // With the latest date on 70003, newest first has one certain answer for the front of the
    // list.
    call.Get<devserver::Collections>().Find(70003)->obtained = "2030-01-01 00:00:00 +00:00";
  });
  EXPECT_EQ(server.Count("user/getIconList"), 1);
  Shot("option_icon_change");
  const std::vector<int> icons = ListedIcons();
  // Guards the indexes 1 and 2 used below.
  ASSERT_GE(icons.size(), 6u);
  EXPECT_EQ(icons.front(), 70003);
  const int before = User().set_icon_collection_id;
  // The pick must differ from the icon worn, or the check of the stored icon would pass without
  // any change. If the second listed is the one worn, the third is taken.
  const int picked = icons[1] == before ? icons[2] : icons[1];
  driver.Tap(fmt::format("Item{}", picked));
  driver.Tap("FrameTab");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("OPTION_FRAME_NONE"))));
  driver.Tap(fmt::format("Item{}", kGlowingFrame));
  Shot("option_frame_change");
  server.ForgetReceived();
  driver.Tap("Set");
  WaitForNetwork();
  driver.Seconds(1);
  // The order matters as well as the names: the icon goes first, then the frame.
  EXPECT_THAT(Sent(), ElementsAre("user/setIcon", "user/setIconFrame"));
  EXPECT_EQ(SentIcon(), picked);
  EXPECT_EQ(server.LastBody<Api::UserSetIconFrame>().collection_id, kGlowingFrame);
  EXPECT_EQ(User().set_icon_collection_id, picked);
  EXPECT_EQ(User().set_frame_collection_id, kGlowingFrame);
  EXPECT_TRUE(driver.IsVisible("NameRow"));
}

TEST_F(IconChangeTest, TheGridOfTheSceneSetsWhereTheIconsStandAndHowFarTheListScrolls) {
  OpenChange();
  const Ref<Transform> content =
      GameObject::Find("Icons")->transform()->Find("Scroll/Viewport/Content");
  const Ref<GridLayoutGroup> grid = content->GetComponent<GridLayoutGroup>();
  int owned = 0;
  // The expected height is worked out from the reply the game cached, not from the cells on
  // screen. Null rows and rows with `is_get` 0 are not owned and take no cell.
  for (const auto& row : TAVRO::Network::ResponseCache::Get<Api::UserGetIconList>()->icon->list) {
    if (row && row->is_get != 0) ++owned;
  }
  // Index 5, the first cell of the second row, is read below and needs at least six icons.
  ASSERT_GT(owned, 5);
  // The scene's grid lets the last row scroll wholly into view.
  const int rows = (owned + 4) / 5;
  // Cells are 200 high, and n rows have n - 1 gaps between them. This is a lower bound, as the
  // content may be taller.
  EXPECT_GE(content->rect().height,
            grid->padding.top + 200.0f * rows + grid->spacing.y * static_cast<float>(rows - 1));
  // Changed while the view is open, so the positions checked below can come only from reading the
  // grid again.
  grid->spacing = {60, 40};
  grid->padding.top = 10;
  // Listed again, as each time the list shows.
  const Ref<GameObject> list = GameObject::Find("Icons");
  list->SetActive(false);
  list->SetActive(true);
  driver.Frames(3);
  // Finds the cell by its place on screen: 0 and 1 are neighbours in the top row, and 5 stands
  // right below 0.
  const auto at = [&](int index) {
    const std::vector<int> icons = ListedIcons();
    return content->Find(fmt::format("Item{}", icons[static_cast<size_t>(index)]))
        ->anchoredPosition;
  };
  // The step between columns is the cell width plus the new spacing, 260.
  EXPECT_FLOAT_EQ(at(1).x - at(0).x, 200 + 60);
  EXPECT_FLOAT_EQ(at(5).y - at(0).y, -(200 + 40));
  // The position is that of the cell's centre: half its height of 200 plus the top padding of 10,
  // counted downward, gives -110.
  EXPECT_FLOAT_EQ(at(0).y, -(100 + 10));
  // A pitch for each row below the first, then the top, twice the bottom padding and a spacing.
  EXPECT_FLOAT_EQ(content->rect().height, (200 + 40) * static_cast<float>((owned - 1) / 5) + 10 +
                                              2 * grid->padding.bottom + 40);
}

TEST_F(IconChangeTest, SetSendsNothingWithoutAChangeAndBothForAFrameAlone) {
  OpenChange();
  server.ForgetReceived();
  // Nothing was picked, so Set just leads back to the profile.
  driver.Tap("Set");
  driver.Seconds(1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(driver.IsVisible("NameRow"));

  // Copied before the frame is changed, to show below that the icon's request carries the icon
  // already worn.
  const int icon = User().set_icon_collection_id;
  driver.Tap("IconChange");
  driver.WaitFor("Icons/Scroll");
  driver.Seconds(1);
  driver.Tap("FrameTab");
  driver.Seconds(1);
  driver.Tap(fmt::format("Item{}", kGlowingFrame));
  server.ForgetReceived();
  driver.Tap("Set");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_THAT(Sent(), ElementsAre("user/setIcon", "user/setIconFrame"));
  EXPECT_EQ(SentIcon(), icon);
}

TEST_F(IconChangeTest, ARefusedIconLeavesTheIconWornAndTakesTheFrame) {
  OpenChange();
  const int before = User().set_icon_collection_id;
  const std::vector<int> icons = ListedIcons();
  // Picks an icon that is not worn, so that a refusal and a success end in different ids.
  const int picked = icons[0] == before ? icons[1] : icons[0];
  driver.Tap(fmt::format("Item{}", picked));
  driver.Tap("FrameTab");
  driver.Seconds(1);
  driver.Tap(fmt::format("Item{}", kGlowingFrame));
  // The refusal meets the icon's request. The frame's must still go through: the two are stored
  // independently, and one failing does not hold back the other.
  server.Fail("user/setIcon", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("Set");
  WaitForNetwork();
  driver.Seconds(1);
  EXPECT_EQ(User().set_icon_collection_id, before);
  EXPECT_EQ(User().set_frame_collection_id, kGlowingFrame);
}

TEST_F(IconChangeTest, ANewIconTappedLosesItsMarkAndIsToldASecondLaterOrWhenTheViewCloses) {
  OpenChange([](devserver::Call& call) {
    // Unseen icons are the ones that carry the `New` mark in the grid.
    call.Get<devserver::Collections>().Find(70005)->isSeen = false;
    call.Get<devserver::Collections>().Find(70006)->isSeen = false;
  });
  EXPECT_TRUE(driver.IsVisible("Item70005/New"));
  server.ForgetReceived();
  driver.Tap("Item70005");
  driver.Frames(2);
  EXPECT_FALSE(driver.IsVisible("Item70005/New"));
  // Half a second after the tap the mark is gone but the server has not been told; another second
  // takes it past the delay.
  driver.Seconds(0.5f);
  EXPECT_EQ(server.Count("character/selectCollection"), 0);
  driver.Seconds(1);
  WaitForNetwork();
  ASSERT_EQ(server.Count("character/selectCollection"), 1);
  const auto body = server.LastBody<Api::CharacterSelectCollection>();
  ASSERT_EQ(body.collection->size(), 1u);
  EXPECT_EQ((*body.collection)[0].id, 70005);

  // Leaving the view tells the one just seen without waiting.
  driver.Tap("Item70006");
  driver.Frames(2);
  // Forgotten after the tap and before the view closes, so the one request counted below is the
  // one that the closing brings forward.
  server.ForgetReceived();
  driver.Tap("Set");
  // Kept under a second on purpose: with a longer wait the ordinary delay could have sent the
  // request and the closing would prove nothing.
  driver.Seconds(0.8f);
  WaitForNetwork();
  ASSERT_EQ(server.Count("character/selectCollection"), 1);
  EXPECT_EQ(server.LastBody<Api::CharacterSelectCollection>().collection->at(0).id, 70006);
}

TEST_F(IconChangeTest, TheFilterShowsTheChosenCharactersOrTheOthersAndKeepsItsChoiceOnCancel) {
  OpenChange();
  // The bars toggle, and a confirmed choice carries over to the next call: 3 on, then 8 on and 3
  // off, then 2 and 5 on and 8 off, which leaves 2 and 5. Reordering the calls changes what each
  // one means.
  const auto choose = [&](std::initializer_list<const char*> bars, const char* button) {
    driver.Tap("Filter");
    driver.WaitFor("ModalIconChangeFilter/Card/Ok");
    driver.Seconds(0.5f);
    for (const char* bar : bars) driver.Tap(bar);
    if (std::string_view(button) == "Ok") Shot("option_icon_filter");
    driver.Tap(fmt::format("ModalIconChangeFilter/Card/{}", button));
    driver.WaitUntilGone("ModalIconChangeFilter");
    driver.Seconds(0.5f);
  };
  choose({"Filter3"}, "Ok");
  EXPECT_THAT(ListedIcons(), ElementsAre(70003));
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("OPTION_FILTER_TYPE3"))));
  // Character 0 and one the player has never met are the others.
  choose({"Filter8", "Filter3"}, "Ok");
  EXPECT_THAT(ListedIcons(), testing::UnorderedElementsAre(70000, 70009));
  choose({"Filter2", "Filter5", "Filter8"}, "Ok");
  EXPECT_THAT(ListedIcons(), testing::UnorderedElementsAre(70002, 70005));
  // The label follows the number chosen: one type shows its own name, several share the plural
  // text, and none shows the text of type 0.
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("OPTION_FILTER_PLURAL"))));
  // Cancel drops the tap on 1, so the list stays with 2 and 5.
  choose({"Filter1"}, "Cancel");
  EXPECT_THAT(ListedIcons(), testing::UnorderedElementsAre(70002, 70005));
  choose({"Reset"}, "Ok");
  EXPECT_GE(ListedIcons().size(), 9u);
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("OPTION_FILTER_TYPE0"))));
}

TEST_F(IconChangeTest, AnotherAppOpensTheSettingsOnTheFrameTab) {
  ReachHome();
  WaitForSilence();
  TAVRO::Option::OpenFrameChange();
  driver.WaitFor("Frames/Scroll");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible(fmt::format("Item{}", kNoFrame)));
  EXPECT_FALSE(driver.IsVisible("Icons/Scroll"));
  // Nothing was forgotten in this test, so the count covers the whole session: the direct way in
  // asks for the icons once, even though it lands on the frames.
  EXPECT_EQ(server.Count("user/getIconList"), 1);
  // Set returns to the profile beneath.
  driver.Tap("Set");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("NameRow"));
}

}  // namespace

namespace {

namespace Api = TAVRO::Network::Api;
using OrbisUtil::Scene::SceneManager;
using TAVRO::Modal::ModalHowToGetReward;
using TAVRO::Modal::ModalManager;

/// Not yet the veteran's: one a quest part gives, one a mission gives.
constexpr int kPartIcon = 70004;
constexpr int kMissionIcon = 70002;

/// The dialog of every icon, over the change view, for a player who lacks two of them.
class AllIconsTest : public IconChangeTest {
 protected:
  // The two icons are taken away on the server before the settings open, so the list it replies
  // with already marks them as not owned.
  void OpenAllIcons() {
    OpenChange([](devserver::Call& call) {
      call.Get<devserver::Collections>().owned.RemoveAll(
          [](const auto& owned) { return owned->id == kPartIcon || owned->id == kMissionIcon; });
    });
    // From here on, the counts cover what the dialog itself asks for.
    server.ForgetReceived();
    driver.Tap("AllIcons");
    driver.WaitFor("ModalIconChange/Card/Ok");
    driver.Seconds(1);
  }
  // Looks for a dialog by the icon it is about, because two of the same kind can be open at once.
  // Empty entries and dialogs of other kinds are skipped.
  static bool IsOpen(int collectionId) {
    for (const Ref<GameObject>& dialog : ModalManager::ObjectList()) {
      const auto howToGet = dialog ? dialog->GetComponent<ModalHowToGetReward>() : nullptr;
      if (howToGet && howToGet->CollectionId() == collectionId) return true;
    }
    return false;
  }
};

TEST_F(AllIconsTest, TheIconsStillToBeHadFollowThoseOwnedAndOnlyAStoredChoiceIsWorn) {
  OpenAllIcons();
  EXPECT_EQ(server.Count("user/getIconList"), 1);
  const std::vector<int> listed = ListedIcons("EveryIcon");
  ASSERT_GE(listed.size(), 3u);
  // The two missing come last, the one listed last by the server first.
  EXPECT_THAT(std::vector(listed.end() - 2, listed.end()), ElementsAre(kPartIcon, kMissionIcon));
  EXPECT_TRUE(driver.IsVisible(fmt::format("Item{}/Unacquired", kPartIcon)));
  Shot("option_all_icons");

  const int worn = User().set_icon_collection_id;
  // Again not the icon worn, or the refusal below could not be told from a success.
  const int picked = listed[0] == worn ? listed[1] : listed[0];
  driver.Tap(fmt::format("Item{}", picked));
  server.Fail("user/setIcon", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("ModalIconChange/Card/Ok");
  driver.WaitUntilGone("ModalIconChange");
  WaitForNetwork();
  EXPECT_EQ(User().set_icon_collection_id, worn) << "a refused icon is not worn";

  driver.Tap("AllIcons");
  driver.WaitFor("ModalIconChange/Card/Ok");
  driver.Seconds(1);
  // The same icon is picked once more, now without a fault, to show that the refusal did not stop
  // a later try.
  driver.Tap(fmt::format("Item{}", picked));
  server.ForgetReceived();
  driver.Tap("ModalIconChange/Card/Ok");
  driver.WaitUntilGone("ModalIconChange");
  WaitForNetwork();
  EXPECT_EQ(SentIcon(), picked);
  EXPECT_EQ(User().set_icon_collection_id, picked);
  // A closing takes the close button's binding with it; the next opening binds it again.
  driver.Tap("AllIcons");
  driver.WaitFor("ModalIconChange/Card/Ok");
  driver.Seconds(1);
  driver.Tap("ModalIconChange/Card/Close");
  driver.WaitUntilGone("ModalIconChange");
  // Set has nothing left to send for the icon.
  server.ForgetReceived();
  // The dialog's Ok has already stored the icon, so the change view beneath must take it as the
  // one worn and find no difference.
  driver.Tap("Set");
  driver.Seconds(1);
  EXPECT_TRUE(Sent().empty());
}

// The player follows a way to get one icon, gets it in the app it leads to and comes back: the
// settings ask for the icons once, close the ways to what is now owned, and list every icon again
// without asking a second time.
TEST_F(AllIconsTest, BackFromAWayToGetAnIconTheIconsAreAskedForOnceAndTheDialogOpensAgain) {
  OpenAllIcons();
  driver.Tap(fmt::format("Item{}", kPartIcon));
  driver.WaitFor("Modal_HowToGet_Reward/Card");
  driver.Seconds(0.5f);
  EXPECT_TRUE(IsOpen(kPartIcon));
  // A second way stays open beneath the first, as when one was left open on an earlier visit.
  const auto reply = TAVRO::Network::ResponseCache::Get<Api::UserGetIconList>();
  Start(ModalManager::OpenHowToGetReward(kMissionIcon, reply->target_access,
                                         GameObject::Find("Root")->transform()));
  driver.Seconds(0.5f);
  ASSERT_TRUE(IsOpen(kMissionIcon));
  // The dialog opened last stands at the back of the list.
  const Ref<GameObject> beneath = ModalManager::ObjectList().back();
  // Both dialogs carry the same name. Renaming this one makes the path tapped below lead to the
  // part icon's dialog alone.
  beneath->name = "MissionWay";
  // Sorted below the other, so it does not catch the touch meant for `Go`.
  beneath->GetComponent<ModalHowToGetReward>()->SetSortingOrder(-1);
  driver.Frames(2);

  driver.Tap("Modal_HowToGet_Reward/Card/Row1/Go");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneQuest); }, "the quest map");
  // Granted on the server while the quest map is open, so the settings learn of it from the list
  // they ask for on return.
  OnServer([](devserver::Call& call) { devserver::GrantCollection(call, kPartIcon); });
  driver.Seconds(1);
  // Forgotten before going back, so the single request counted below is the one made by the
  // return.
  server.ForgetReceived();
  driver.Tap("QuestHeader/BackApp");
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneQuest); }, "the settings");
  driver.WaitFor("ModalIconChange/Card/Ok");
  driver.Seconds(1);
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/getIconList"), 1);
  EXPECT_FALSE(IsOpen(kPartIcon)) << "the way to an icon now owned is closed";
  // This icon is still missing, so its dialog has to survive the clean-up that closed the other.
  EXPECT_TRUE(IsOpen(kMissionIcon));
  EXPECT_FALSE(driver.IsVisible(fmt::format("Item{}/Unacquired", kPartIcon)));
}

TEST_F(AllIconsTest, TheWalletOnTheProfileShowsTheGemsAndCoinsHeld) {
  OpenSettings();
  driver.Tap("UserProfile");
  driver.Frames(40);
  driver.Tap("NoctaCard");
  driver.WaitFor("Modal_NoctaPoint/Card");
  driver.Seconds(0.5f);
  const auto coins = GameObject::Find("Modal_NoctaPoint")->transform()->Find("Card/Coins/Total");
  // The total is expected with separators between thousands, so 12345 reads `12,345` and nothing
  // held reads `0`.
  EXPECT_EQ(coins->GetComponent<Text>()->text,
            Format("{0:#,0}", TAVRO::Data::ItemDataManager::TotalCountByItemType(
                                  TAVRO::Network::ItemType::Virtual)));
  // Back closes the wallet alone and leaves the profile beneath it open.
  driver.Back();
  driver.WaitUntilGone("Modal_NoctaPoint");
  EXPECT_TRUE(driver.IsVisible("NameRow"));
}

}  // namespace
