/*
 * Drives the gacha's top through taps, drags and the back key, and checks which gacha, tab,
 * banner, history row or next scene comes of them. Most tests open the app over the real home with
 * OpenGacha, or with PlayGachaScene where the gacha to open on matters, and then wait for the top
 * before touching anything. Pictures and replies come from the local test server, which can stall
 * a path or count its requests. Some tests also write to the app's shared state, such as item
 * counts, the battle's route or the anniversary, so the order of those writes and the taps
 * matters. A few need no app at all and check the history's order, the header alone or the logo
 * files.
 */
#include "gacha/top/gacha_top.h"

#include <gmock/gmock.h>

#include "content/images/general_image_manager.h"
#include "core/input/event_system_instance.h"
#include "dance_battle/entry.h"
#include "data/events/event_data_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/app_icon_paths.h"
#include "data/items/item_data_manager.h"
#include "devserver/player/gacha_draws.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "engine/ui/graphics/screen_space.h"
#include "gacha/animation/gacha_animation.h"
#include "gacha/header/gacha_header_view_controller.h"
#include "gacha/history/modal_history.h"
#include "gacha/loader/gacha_loader.h"
#include "gacha/top/gacha_button.h"
#include "gacha/top/gacha_tab_folder.h"
#include "gacha/top/gacha_view_controller.h"
#include "gacha/top/tab_menu_view_controller.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "phone_frame/entry.h"
#include "tests/gacha/gacha_test.h"
#include "tests/support/languages.h"

namespace {

using TAVRO::Gacha::UI::GachaTop;

// The two re-runs the folder holds. The order counts: opening the folder is expected to choose
// this one, and the tests then tap the other to see the choice move.
constexpr int kMoonlitEncore = 701;
constexpr int kEmberEncore = 702;
constexpr int kPhoneRenderTypeUI = 1;

// Looked up by name on each call and not kept, so it follows the gacha as it closes and opens
// again. It may be called only while the gacha's top exists, since the found object is used
// unchecked.
Ref<GachaTop> Top() { return GameObject::Find("GachaTop")->GetComponent<GachaTop>(); }

// Asks the page on show, not the tabs, so a test can check that a tapped tab really changed the
// page.
int ShownGacha() { return Top()->GachaView()->GachaData()->GachaId(); }

// A count-free button counts the free draws left in draws of its kind: ten for each left on a
// ten-draw button.
TEST_F(GachaTest, ACountFreeButtonCountsTheDrawsLeftInDrawsOfItsKind) {
  using TAVRO::Gacha::UI::GachaButton;
  using TAVRO::Network::GachaModeType;
  struct Case {
    GachaModeType modeType;
    int gachaCount;
    int shown;
  };
  // A button built from just the parts the count needs. Its count panel starts inactive, so the
  // check that it is active proves that Init switched it on.
  const auto button = ShowXml(R"(<Panel name="Draw" size="520 170">
      <GachaButton button="#press" countno="#count" countno_Text="#countText"/>
      <Button id="press" anchor="fill"/>
      <Panel id="count" anchor="bottom" size="400 40" active="false">
        <Text id="countText" anchor="fill"/>
      </Panel>
    </Panel>)")
                          ->GetComponent<GachaButton>();
  const Ref<Text> count = button->transform()->Find("count/countText")->GetComponent<Text>();
  // Three free draws left on a single button read as 3, while two left on a ten-draw button read
  // as 2 x 10 = 20.
  for (const Case& c : {Case{GachaModeType::Single, 3, 3}, Case{GachaModeType::TenCount, 2, 20}}) {
    auto mode = MakeShared<GachaButton::MasterMode>();
    mode->mode_type = static_cast<int>(c.modeType);
    GachaButton::Setup setup;
    setup.masterModeData = {mode};
    setup.isCountFree = true;
    setup.GachaCount = c.gachaCount;
    button->Init(setup, nullptr);
    EXPECT_TRUE(count->transform()->parent()->gameObject()->activeSelf()) << c.shown;
    EXPECT_THAT(count->text, ::testing::HasSubstr(std::to_string(c.shown)));
    // The number alone could also turn up inside a longer one, so the whole line is compared with
    // the localized text as well.
    EXPECT_EQ(
        count->text,
        Format(TAVRO::Localize::LocalizeManager::Get("GACHA_COUNTGACHA_REMAINING_COUNT"), c.shown));
  }
}

// Goes through the folder once: closed at the column's end, opened, a re-run chosen, an ordinary
// gacha chosen, and closed again. At each step the tabs of the column and those of the folder are
// checked against each other, as only one group may hold the chosen tab.
TEST_F(GachaTest, ReRunsGatherInAFolderLastInTheColumnAndOpenOnTheirOwnTab) {
  OpenGacha();
  const auto menu = Top()->MenuView();
  for (const auto& tab : menu->TabList()) {
    EXPECT_NE(tab->GachaId(), kMoonlitEncore) << "a re-run has no tab of its own in the column";
  }
  // The re-run's tab is named by its id. While the folder is closed it must not be visible, not
  // even before the column has been scrolled.
  EXPECT_FALSE(driver.IsVisible(std::to_string(kMoonlitEncore)));
  driver.Drag("Tabs/Scroll", {0, 900});
  driver.WaitFor("Folder/Head");
  driver.Seconds(0.5f);
  Shot("gacha_folder_closed");
  driver.Tap("Folder/Open");
  // The column stays where it was; the re-runs have unfolded below.
  driver.Seconds(1);
  // The unfolded tabs lie below the part in view, so the column has to be dragged a second time
  // before one of them can be tapped.
  driver.Drag("Tabs/Scroll", {0, 900});
  driver.WaitFor(std::to_string(kEmberEncore));
  driver.Seconds(1);
  // Opening the folder chooses its first re-run, and the column's tabs go off.
  EXPECT_EQ(ShownGacha(), kMoonlitEncore);
  // The page shows a re-run now, so a tab of the column left on would mark a gacha that is not on
  // show.
  for (const auto& tab : menu->TabList()) EXPECT_FALSE(tab->Toggle()->isOn());
  EXPECT_TRUE(driver.IsVisible("Page/Rerun"));
  driver.Tap(std::to_string(kEmberEncore));
  driver.Seconds(1);
  EXPECT_EQ(ShownGacha(), kEmberEncore);
  Shot("gacha_folder_open");

  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  EXPECT_EQ(ShownGacha(), kCoinGacha);
  // The other way round: choosing a gacha of the column must switch the folder's tabs off,
  // although the folder itself stays open until its head is tapped.
  for (const auto& tab : menu->TabFolder()->TabList()) EXPECT_FALSE(tab->Toggle()->isOn());
  driver.Tap("Folder/Head/Close");
  driver.WaitUntilGone(std::to_string(kEmberEncore));
}

// Each scroll hint sits on its own strip at the column's end: neither slips under the header nor
// off the screen's bottom edge, nor covers a tab.
TEST_F(GachaTest, TheColumnsScrollHintsSitInsideItClearOfTheHeader) {
  OpenGacha();
  const auto expectInColumn = [](const char* hint) {
    const Ref<Transform> column = GameObject::Find("Tabs")->transform();
    const Rect shown = ScreenRect(*column->Find(hint));
    const Rect header = ScreenRect(*GameObject::Find("GachaHeader")->transform());
    // A rectangle lies wholly inside another exactly when their intersection is the rectangle
    // itself. Containment is checked in this way throughout these tests.
    EXPECT_EQ(shown.Intersection(ScreenRect(*column)), shown) << hint << " leaves the column";
    EXPECT_FALSE(shown.Overlaps(header)) << hint << " lies under the header";
    EXPECT_FALSE(shown.Overlaps(ScreenRect(*column->Find("Scroll")))) << hint << " covers a tab";
  };
  // The column opens with more tabs below, so this hint comes first. The hint for tabs above can
  // be checked only after the wheel has moved the column down.
  driver.WaitFor("Tabs/MoreBelow");
  expectInColumn("MoreBelow");
  constexpr float kToTheEnd = -20;
  driver.Wheel("Tabs/Scroll", kToTheEnd);
  driver.WaitFor("Tabs/MoreAbove");
  Shot("gacha_scroll_hint_above");
  expectInColumn("MoreAbove");
}

// Started from outside on a re-run, the app has to unfold the folder by itself; nothing here taps
// it. Waiting for the tab by its id already needs the folder open.
TEST_F(GachaTest, OpenedAtAReRunTheFolderOpensOnItsTab) {
  ReachHome();
  TAVRO::SceneGacha::SceneGacha::PlayGachaScene(kEmberEncore);
  WaitForTop();
  driver.WaitFor(std::to_string(kEmberEncore));
  driver.Seconds(1);
  EXPECT_EQ(ShownGacha(), kEmberEncore);
  EXPECT_TRUE(Top()->MenuView()->TabFolder()->IsOpen());
}

// The preparation waits for the pictures of the gacha the app opens on, and for those alone.
constexpr const char* kCoinLogo = "General_img/GachaBannerLogo/Banner_Logo_L_coin";
// This gacha's banner has pages, and its pickup picture is the one held back below while another
// gacha opens.
constexpr const char* kStarlightPickup = "General_img/GachaBanner/Banner_Pickup_starlight";

// Stalls a picture of a gacha other than the one opened. If the preparation waited for every
// gacha's pictures, WaitForTop would not come to an end.
TEST_F(GachaTest, TheAppOpensOnceTheBannerAndLogoOfItsGachaAreInWhateverTheOthersDo) {
  ReachHome();
  server.Fail(kStarlightPickup, Fault::Stall(), TestServer::kAlways);
  TAVRO::SceneGacha::SceneGacha::PlayGachaScene(kCoinGacha);
  WaitForTop();
  // One request has gone out and its answer is held back, so the other gacha is surely still
  // loading when the next line looks at it.
  driver.WaitUntil([this] { return server.Count(kStarlightPickup) == 1; },
                   "the pickup banner of the gacha with pages");
  EXPECT_TRUE(TAVRO::Gacha::Loader::GachaLoader::IsLoadingByGachaId(kStarlightGacha));
  EXPECT_EQ(server.Count("General_img/GachaBanner/Banner_Gacha_L_starlight"), 0)
      << "a gacha with banner pages has no top banner";
  server.Recover();
}

// The counterpart of the test above: here the held-back picture belongs to the gacha being opened,
// so the top must not appear until the server recovers.
TEST_F(GachaTest, TheAppWaitsForTheLogoOfTheGachaItOpensOn) {
  ReachHome();
  server.Fail(kCoinLogo, Fault::Stall(), TestServer::kAlways);
  TAVRO::SceneGacha::SceneGacha::PlayGachaScene(kCoinGacha);
  driver.WaitUntil([this] { return server.Count(kCoinLogo) == 1; }, "the coin gacha's logo");
  // Gives the app plenty of frames to go on wrongly. The check after it is that nothing happened,
  // which would mean little in the very frame of the request.
  driver.Frames(120);
  EXPECT_TRUE(TAVRO::Gacha::Loader::GachaLoader::IsLoadingByGachaId(kCoinGacha));
  EXPECT_FALSE(TAVRO::SceneGacha::SceneGacha::Call_NextSequence()) << "still preparing";
  server.Recover();
  WaitForTop();
}

}  // namespace

namespace {

// The ticket the re-run's single draw is paid with; its count alone decides below between the shop
// and the confirmation.
constexpr int kSummonsTicket = 10;

// The same tap is made twice, first with no ticket and then with one. The first has to lead to the
// shop without a confirmation or a purchase, and the second shows that the button was not left
// locked by the detour.
TEST_F(GachaTest, ShortOfTicketsTheShopIsOfferedAndTheButtonWorksAgain) {
  ReachHome();
  // On the server too: the gacha's top asks for the home's data again, for its event gacha.
  SetServerCount(kSummonsTicket, 0);
  // The client already holds its items by now, so its own count is cleared along with the
  // server's.
  TAVRO::Data::ItemDataManager::Get(kSummonsTicket)->Data->free_count = 0;
  TAVRO::SceneGacha::SceneGacha::PlayGachaScene(kMoonlitEncore);
  WaitForTop();
  driver.WaitFor(std::to_string(kMoonlitEncore));
  driver.Seconds(1);
  // Short of tickets, the shop opens on its items; back from it, the button works again.
  driver.Tap("Single");
  driver.WaitFor("Shop/ShopTop/Items");
  WaitForNetwork();
  driver.Seconds(2);
  EXPECT_FALSE(driver.IsVisible("Modal_Gacha_Confirm"));
  // Asked only after the network has come to rest and two seconds have passed, so a purchase sent
  // late would be counted too.
  EXPECT_EQ(server.Count("gacha/buy"), 0);
  driver.Back();
  driver.WaitUntil([] { return !GameObject::Find("SpecialTab"); }, "the shop to close");
  // Changed on the client alone, which is enough here: the confirmation has only to open, and no
  // draw is sent.
  TAVRO::Data::ItemDataManager::Get(kSummonsTicket)->Data->free_count = 1;
  driver.Tap("Single");
  driver.WaitFor("Modal_Gacha_Confirm");
}

// Also looks at the lines of costs on the draw buttons before the pickup list is opened. The last
// tap shows that the draw button still answers once the list has been closed with the back key.
TEST_F(GachaTest, ThePickupButtonShowsTheGachasFeaturedCards) {
  OpenGacha();
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  // The rarity tickets have a line of their own on the draw button.
  for (const char* shown : {"Single/Tickets/OrSSR", "Single/Tickets/CostSSR", "Single/Tickets/OrUR",
                            "Single/Tickets/CostUR"})
    EXPECT_TRUE(driver.IsVisible(shown)) << shown;
  // A ticket kind this draw does not take has no line, and the ten-draw button has no line of
  // tickets at all.
  EXPECT_FALSE(driver.IsVisible("Single/Tickets/CostURPlus"));
  EXPECT_FALSE(driver.IsVisible("Ten/Tickets"));
  driver.Tap("Page/Book/Buttons/Pickup");
  driver.WaitFor("Modal_Pickup");
  driver.Seconds(1.5f);
  Shot("gacha_pickup");
  driver.Back();
  driver.WaitUntilGone("Modal_Pickup");
  driver.Tap("Single");
  driver.WaitFor("Modal_Gacha_Confirm");
}

}  // namespace

namespace {

using TAVRO::Gacha::HistoryViewController;
using History = TAVRO::Network::Response::Gacha::History;

// Fills in just the date and the sort number, which are what the order is judged by.
Shared<History> Row(std::string date, int sortNo) {
  auto row = MakeShared<History>();
  row->date = std::move(date);
  row->sort_no = sortNo;
  return row;
}

// The row of 3 December comes first (4), then the two of 2 December by rising sort number (2
// before 3), then 1 December (1). The null entry must be dropped, since the loop below reads every
// row it is given.
TEST(GachaHistoryOrder, NewestFirstAndOneDrawsRowsBySortNumber) {
  Array<Shared<History>> rows;
  rows.Add(Row("2026-12-01 10:00:00 +00:00", 1));
  rows.Add(Row("2026-12-02 10:00:00 +00:00", 3));
  rows.Add(nullptr);
  rows.Add(Row("2026-12-02 10:00:00 +00:00", 2));
  rows.Add(Row("2026-12-03 09:00:00 +00:00", 4));
  std::vector<int> order;
  for (const auto& row : HistoryViewController::Ordered(rows)) order.push_back(row->sort_no);
  EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
}

// Checks the two ends of the list by the times shown, then scrolls back up and opens a card from a
// row. The rows are reused while scrolling, so a row that kept its old text would give itself away
// at the far end.
TEST_F(GachaTest, TheHistoryListsPastDrawsNewestFirstAndItsCardsOpenTheirDetail) {
  OpenGacha();
  driver.Tap("GachaHeader/History");
  driver.WaitFor("Modal_History");
  driver.Seconds(1);
  Shot("gacha_history");
  using TAVRO::Localize::LocalizeManager;
  EXPECT_TRUE(driver.IsVisible(
      ByText(Format(LocalizeManager::Get("GACHA_MODAL_HISTORY_SINGLE"), "Starlight Summons"))))
      << "the newest draw, a single one, comes first";
  EXPECT_TRUE(driver.IsVisible(
      ByText(Format(LocalizeManager::Get("GACHA_MODAL_HISTORY_MANY"), "Starlight Summons"))))
      << "the ten draw before it";
  // A fast scroll over every row: a reused row shows its own entry.
  const auto rows = GameObject::Find("Modal_History")
                        ->GetComponentsInChildren<TAVRO::Gacha::UI::HistoryInfo>(true);
  EXPECT_LT(rows.size(), 20u) << "only the rows in view exist";
  driver.Drag("Modal_History/Scroll", {0, 3000}, 0.2f);
  driver.Seconds(1);
  Shot("gacha_history_scrolled");
  const auto list = TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::GachaGetList>();
  // Orders the cached reply with the list's own function, so front and back are the newest and the
  // oldest entry the list should show.
  const auto ordered = HistoryViewController::Ordered(list->gacha->history);
  // Finds a row by its time in local time and in the list's own localized format; text made in any
  // other way would not match what is drawn.
  const auto shown = [&](const Shared<History>& row) {
    return driver.IsVisible(ByText(
        row->Date().ToLocalTime().ToString(LocalizeManager::Get("GACHA_MODAL_HISTORY_GETTIME"))));
  };
  EXPECT_TRUE(shown(ordered.back())) << "the oldest draw, at the end";
  EXPECT_FALSE(shown(ordered.front())) << "no reused row keeps the newest draw's time";
  driver.Drag("Modal_History/Scroll", {0, -3000}, 0.2f);
  driver.Seconds(1);
  driver.Tap("Modal_History/Content/HistoryRow/Icon/CardS");
  driver.WaitFor("Modal_CardInfo");
  driver.Back();
  driver.WaitUntilGone("Modal_CardInfo");
  EXPECT_TRUE(driver.IsVisible("Modal_History"));
  driver.Tap("Modal_History/Close");
  driver.WaitUntilGone("Modal_History");
  // Opened once more after closing, to show that the first visit left the history button usable.
  driver.Tap("GachaHeader/History");
  driver.WaitFor("Modal_History");
}

// Rewrites the server's history before the game starts, so that the list arrives long with its
// first load. Twelve fast flicks then reach the end, and the rows left in view are compared with
// their entries.
TEST_F(GachaTest, AHistoryOfTwoHundredRowsScrollsFastShowingOnlyItsOwnRowsAndGainForUnknownKinds) {
  constexpr int kRows = 240;
  OpenGacha([&] {
    OnServer([&](devserver::Call& call) {
      auto& history = call.Get<devserver::GachaDraws>().history;
      // The player's own rows are copied out before the history is emptied, since they are the
      // patterns for the new ones. At least one is needed: the newest date comes from the first.
      const std::vector<Shared<History>> own(history.begin(), history.end());
      history = {};
      const DateTime newest = own.front()->Date();
      for (int i = 0; i < kRows; ++i) {
        // A new row copied from a pattern, not the pattern itself. The patterns are used in turn
        // many times over, and a shared row would end up with the last date written to it.
        auto row = MakeShared<History>(*own[static_cast<size_t>(i) % own.size()]);
        // Each row is a minute older than the one before, from 0 to 239 minutes back. The times
        // therefore tell the rows apart, which the search by time text below relies on.
        row->date = (newest - engine::TimeSpan::FromMinutes(i)).ToString();
        // Kinds the list does not know read as a new card, as 0 and 4 do.
        row->result_type = i % 5;
        history.Add(row);
      }
    });
  });
  driver.Tap("GachaHeader/History");
  driver.WaitFor("Modal_History");
  driver.Seconds(1);
  using TAVRO::Localize::LocalizeManager;
  const auto list = TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::GachaGetList>();
  const auto ordered = HistoryViewController::Ordered(list->gacha->history);
  ASSERT_EQ(ordered.size(), static_cast<size_t>(kRows));
  const auto shown = [&](const Shared<History>& row) {
    return driver.IsVisible(ByText(
        row->Date().ToLocalTime().ToString(LocalizeManager::Get("GACHA_MODAL_HISTORY_GETTIME"))));
  };
  for (int flick = 0; flick < 12; ++flick) driver.Drag("Modal_History/Scroll", {0, 4000}, 0.1f);
  driver.Seconds(2);
  EXPECT_TRUE(shown(ordered.back())) << "the oldest draw, at the end";
  // Leaves out the 20 oldest rows, which may rightly be in view at the end. With 240 rows, i runs
  // from 0 to 219, and none of those times may still be on screen.
  for (size_t i = 0; i + 20 < ordered.size(); ++i)
    ASSERT_FALSE(shown(ordered[i])) << "a reused row kept row " << i;
  const auto rows = GameObject::Find("Modal_History")
                        ->GetComponentsInChildren<TAVRO::Gacha::UI::HistoryInfo>(true);
  EXPECT_LT(rows.size(), 20u) << "only the rows in view exist";
  // Each row in view names the kind of its own entry.
  const auto textOf = [](const Ref<TAVRO::Gacha::UI::HistoryInfo>& row, const char* path) {
    return row->transform()->Find(path)->GetComponent<Text>()->text;
  };
  int checked = 0;
  for (const auto& row : rows) {
    // Rows kept in reserve are found as well but show nothing, so their text says nothing about
    // the list.
    if (!row->gameObject()->activeInHierarchy()) continue;
    // Goes back from the time a row shows to the entry it stands for. A row that shows no entry's
    // time ends the test at the check below.
    const auto entry = std::ranges::find_if(ordered, [&](const Shared<History>& each) {
      return each->Date().ToLocalTime().ToString(
                 LocalizeManager::Get("GACHA_MODAL_HISTORY_GETTIME")) == textOf(row, "Time");
    });
    ASSERT_NE(entry, ordered.end());
    const int kind = (*entry)->result_type;
    // Kind 3 and kind 2 have names of their own; 0, 1 and 4 all fall through to the first text.
    EXPECT_EQ(textOf(row, "Result/result"),
              LocalizeManager::Get(kind == 3   ? "GACHA_MODAL_HISTORY_GETTYPE_03"
                                   : kind == 2 ? "GACHA_MODAL_HISTORY_GETTYPE_02"
                                               : "GACHA_MODAL_HISTORY_GETTYPE_01"))
        << "kind " << kind;
    ++checked;
  }
  // The kinds repeat every five rows, so five neighbouring rows hold each kind from 0 to 4 once.
  // It also keeps the loop from passing with no row checked.
  EXPECT_GE(checked, 5);
}

}  // namespace

namespace {

// Turns two pages, from the first to a card's page and on to a picture page, and checks that the
// card's still does not stay on over the picture.
TEST_F(GachaTest, ABannerPageOfACardShowsItsStillAndTheNextPageItsPicture) {
  OpenGacha();
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  driver.Tap("Page/Book/ArrowRight");
  driver.WaitUntil(
      [this] {
        // The card's still may be a film or an image, and either one will do here.
        return driver.IsVisible("Banner/MovieStill/Chara") ||
               driver.IsVisible("Banner/ImageStill/Chara");
      },
      "the card's still");
  driver.Seconds(1);
  Shot("gacha_banner_still");
  driver.Tap("Page/Book/ArrowRight");
  driver.Seconds(1);
  EXPECT_FALSE(driver.IsVisible("Banner/MovieStill/Chara"));
  EXPECT_TRUE(driver.IsVisible("Banner/bannerPage")) << "a picture page";
}

// A page whose card is in neither card master ends the change at once, while its flash still
// plays, so the next arrow turns on; a change that ran to its end switches the flash off.
TEST_F(GachaTest, APageOfACardInNeitherMasterLetsTheNextArrowTurnAtOnce) {
  using OrbisUtil::Animation::AnimationInOut;
  constexpr int kCardInNoMaster = 999999;
  OpenGacha();
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  const Ref<AnimationInOut> flash =
      GameObject::Find("Banner")->transform()->Find("Change")->GetComponent<AnimationInOut>();
  // The change to the first page must be over before the turn; otherwise a flash found playing
  // later could still be that first one.
  EXPECT_FALSE(flash->enabled()) << "the first page's change is over";
  const auto pages = TAVRO::Data::GachaDataManager::Get(kStarlightGacha, false)->Data->background;
  // The test needs a card's page in second place and a page after it to turn to. Should the sample
  // gacha change, it stops here and not at a puzzling later step.
  ASSERT_GE(pages.size(), 3u);
  ASSERT_EQ(pages[1]->type, 2) << "the second page is a card's";
  // Written into the gacha's own page data before the arrow is tapped, so the turn meets a card it
  // cannot find.
  pages[1]->card_id = kCardInNoMaster;
  driver.Tap("Page/Book/ArrowRight");
  ASSERT_TRUE(flash->IsPlaying()) << "the flash of the turn";
  // Tapped with no wait in between, while the flash is still playing. If the change to the card's
  // page still held the arrows, this tap would be lost and the third page would not come.
  driver.Tap("Page/Book/ArrowRight");
  driver.WaitFor("Banner/bannerPage");
  driver.Seconds(1);
  EXPECT_FALSE(flash->enabled());
}

// A tab's page turn holds the taps while the book's clip plays and no longer: a turn shown at once
// gives them back in the same frame.
TEST_F(GachaTest, ABookPageTurnHoldsTapsOnlyWhileItsClipPlays) {
  using TAVRO::Gacha::Animation::BookAnimation;
  OpenGacha();
  // The last argument asks for the turn to be shown at once. The two calls differ in it alone, so
  // the difference in the taps comes from the clip.
  BookAnimation::Call_PageNext(kCoinGacha, nullptr, true);
  EXPECT_TRUE(EventSystemInstance::Enabled()) << "a turn shown at once";
  BookAnimation::Call_PageNext(kCoinGacha, nullptr, false);
  // Read in the same frame as the call: the taps have to be held from the start of the turn,
  // before the clip has moved on.
  EXPECT_FALSE(EventSystemInstance::Enabled()) << "while the page turns";
  driver.WaitUntil([] { return EventSystemInstance::Enabled(); }, "the taps back");
  EXPECT_FALSE(GameObject::Find("Book")->GetComponent<BookAnimation>()->IsPlaying());
}

}  // namespace

namespace {

// Opened from the home while an anniversary is on, the way back names the anniversary; over the
// home the header leaves the phone's frame to it.
TEST_F(GachaTest, OverTheHomeDuringAnAnniversaryTheWayBackNamesTheAnniversary) {
  // Takes the steps of OpenGacha one by one, because the event has to be set between the home's
  // arrival and the tap on its icon. OpenGacha's own hook runs earlier, at the title.
  ReachTitle();
  driver.Tap("GameStart");
  WaitForHome();
  TAVRO::Home::SetAnniversaryEventId(950);
  driver.Tap("Icon_Gacha");
  WaitForTop();
  EXPECT_TRUE(
      driver.IsVisible(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_APP_ANNIVERSARY"))));
  EXPECT_FALSE(driver.IsVisible("GachaHeader/PhoneFrame"));
  // The event id is shared state that outlives the gacha, so it is put back to 0 here.
  TAVRO::Home::SetAnniversaryEventId(0);
}

// Without the home below, the gacha's header draws the phone's frame itself.
TEST_F(GachaTest, WithoutTheHomeTheHeaderDrawsThePhoneFrame) {
  // No title or home is reached in this test, so the texts are loaded here before the header is
  // made.
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  const auto header = Show<TAVRO::Gacha::GachaHeaderViewController>("Gacha/Header");
  header->Init();
  EXPECT_TRUE(header->transform()->Find("PhoneFrame")->gameObject()->activeSelf());
}

// The battle leaves a flag that sends the way back to the quest map instead of the home. It is set
// once the gacha is open, and must be cleared by the one use, or the next way back would lead to
// the quest map as well.
TEST_F(GachaTest, FromTheBattlesRouteToTheQuestBackLeadsToTheQuestMap) {
  OpenGacha();
  TAVRO::SceneBattle::CurrentOption().isBackBtnQuest = true;
  driver.Tap("GachaHeader/BackApp");
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest); },
                   "the quest map");
  EXPECT_FALSE(TAVRO::SceneBattle::CurrentOption().isBackBtnQuest) << "the route is used up";
}

// The back key is the header's back button: it takes the same ways out.
TEST_F(GachaTest, TheBackKeyTakesTheBattlesRouteToTheQuestMapToo) {
  OpenGacha();
  TAVRO::SceneBattle::CurrentOption().isBackBtnQuest = true;
  driver.Back();
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneQuest); },
                   "the quest map");
  EXPECT_FALSE(TAVRO::SceneBattle::CurrentOption().isBackBtnQuest) << "the route is used up";
}

// The header's home button and the quick-launch bar's both go home through the gacha's own way.
TEST_F(GachaTest, GoingHomeFromTheHeaderOrTheBarEndsTheBattlesRouteToTheQuest) {
  // Each entry is the taps that lead home: one on the header, or two on the bar, which has to be
  // opened before its home button can be reached.
  const std::vector<std::vector<std::string>> taps = {
      {"GachaHeader/Home"}, {"Launcher/LauncherButton", "Launcher/HomeButton"}};
  OpenGacha();
  for (const std::vector<std::string>& path : taps) {
    // Going home closes the gacha, so from the second path on it is opened again from the home's
    // icon. The first path finds it open already.
    if (!OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha)) {
      driver.WaitFor("Icon_Gacha");
      driver.Tap("Icon_Gacha");
      WaitForTop();
    }
    // Set afresh for each path, as the path before it has cleared the flag. Without this the
    // second check would pass whatever the bar's button did.
    TAVRO::SceneBattle::CurrentOption().isBackBtnQuest = true;
    for (const std::string& button : path) {
      driver.WaitFor(button);
      driver.Tap(button);
    }
    driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                     "the gacha to close");
    EXPECT_FALSE(TAVRO::SceneBattle::CurrentOption().isBackBtnQuest) << path.front();
  }
}

// Starts the frame in a state other than the one the gacha sets, 0 against 1. Were they the same,
// neither the change on opening nor the return on closing could be seen.
TEST_F(GachaTest, ThePhoneFrameIsDrawnAsOverAnAppWhileTheGachaIsOpenAndAsBeforeAfter) {
  ReachHome();
  constexpr int before = 0;  // as under a dialog
  TAVRO::PhoneFrame::SetRenderType(before);
  driver.Tap("Icon_Gacha");
  WaitForTop();
  EXPECT_EQ(TAVRO::PhoneFrame::CurrentRenderType(), kPhoneRenderTypeUI);
  driver.Tap("GachaHeader/BackApp");
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the gacha to close");
  EXPECT_EQ(TAVRO::PhoneFrame::CurrentRenderType(), before);
}

// The mark is handed out as a reference, so the test writes it in place after opening. Leaving has
// to clear it, as it would otherwise still hold at the next opening.
TEST_F(GachaTest, OpenedFromAMissionBackLeavesTheGachaAndForgetsTheMission) {
  OpenGacha();
  TAVRO::SceneGacha::SceneGacha::IsFromMission() = true;
  driver.Tap("GachaHeader/BackApp");
  driver.WaitUntil([] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneGacha); },
                   "the gacha to close");
  EXPECT_FALSE(TAVRO::SceneGacha::SceneGacha::IsFromMission());
}

}  // namespace

namespace {

using TAVRO::Gacha::UI::GachaTab;

constexpr int kHuntGacha = 901;
constexpr int kBirthdayGacha = 802;
constexpr int kBirthdayEvent = 801;

// A tab's object is named by its gacha's id, so it can be found from the id alone. The tab must be
// in the scene, as the found object is used unchecked.
Ref<GachaTab> TabOf(int gachaId) {
  return GameObject::Find(std::to_string(gachaId))->GetComponent<GachaTab>();
}

// Null while the tab has no sprite yet, which lets the tests wait for a picture that is still on
// its way.
Ref<Texture> PictureOf(const Ref<GachaTab>& tab) {
  const auto& sprite = tab->Picture()->sprite;
  return sprite ? sprite->texture : nullptr;
}

Ref<Texture> BuiltIn(const std::string& path) {
  const auto sprite = Resources::Load<Sprite>(path);
  return sprite ? sprite->texture : nullptr;
}

/// The picture at `path` of the server's picture cache, once it has come.
Ref<Texture> Served(engine::Driver& driver, const std::string& path) {
  // The callback writes to this local by reference, which is why the function waits for the
  // picture before it returns.
  Ref<Texture> served;
  OrbisUtil::GeneralImageManager::Load(
      path, {kNoOwner, [&served](Ref<Texture> texture) { served = texture; }});
  driver.WaitUntil([&] { return static_cast<bool>(served); }, path);
  return served;
}

}  // namespace

// An event gacha's tab shows the birthday's picture for the birthday gacha, else the icon of its
// event, else the events' common icon.
TEST_F(GachaTest, AnEventGachasTabShowsTheBirthdayItsEventsIconOrTheCommonIcon) {
  using TAVRO::Data::UserBirthdayEventDataManager;
  using TAVRO::Home::AppIconPaths;
  OpenGacha();
  const Ref<Texture> birthday = BuiltIn("Gacha/Gacha_Tab/Gacha_Tab_Birthday");
  const Ref<Texture> common =
      Served(driver, AppIconPaths::GetTexPath(AppIconPaths::TexType::TEX_EVENT, ""));
  // Without this check a missing picture would make the comparisons below meaningless, as two null
  // textures are equal.
  ASSERT_TRUE(birthday && common);
  EXPECT_FALSE(TAVRO::Data::GachaDataManager::Get(kBirthdayGacha, false)) << "not the birthday";

  // One tab serves for all three cases. It is looked at first as the list made it, with its own
  // event, and then set up again twice with the birthday gacha.
  const Ref<GachaTab> hunt = TabOf(kHuntGacha);
  EXPECT_EQ(hunt->EventId(), TAVRO::Data::EventDataManager::GetByGachaID(kHuntGacha)->EventId());
  driver.WaitUntil([&] { return static_cast<bool>(PictureOf(hunt)); }, "the hunt's icon");
  EXPECT_NE(PictureOf(hunt), birthday);
  // The wait above ends with the first picture to come, so it still has to be shown that this is
  // neither of the other two.
  EXPECT_NE(PictureOf(hunt), common);

  // The birthday gacha is offered on the birthday alone: its tab is set up here as the list
  // would on that day, and on another.
  auto offered = MakeShared<TAVRO::Network::Response::Gacha::List::TypeGacha>();
  offered->id = kBirthdayGacha;
  const auto gacha = MakeShared<TAVRO::Data::GachaData>(offered);
  // No birthday is known yet, so this gacha belongs to no event and falls back to the common icon.
  hunt->Init(gacha, 0);
  driver.WaitUntil([&] { return PictureOf(hunt) == common; }, "an event gacha of no event");
  TAVRO::Network::Response::EventBirthDay today;
  today.id = kBirthdayEvent;
  today.gacha_id = kBirthdayGacha;
  UserBirthdayEventDataManager::Set(today);
  // The tab is set up again because the birthday became known only after the last Init. Its
  // picture is built in, so it is compared at once, without the wait the served icons need.
  hunt->Init(gacha, 0);
  EXPECT_EQ(PictureOf(hunt), birthday);
  EXPECT_EQ(hunt->EventId(), kBirthdayEvent);
}

// The gacha spends no AP: its header shows the currencies and tickets a draw is paid with.
class GachaHeaderTest : public GachaTest, public testing::WithParamInterface<GameLanguage> {};

TEST_P(GachaHeaderTest, ShowsThePaidCurrencyAndNoApCounter) {
  // The language is set at the title, before the game starts, so the home and the gacha are built
  // in it from the beginning.
  OpenGacha([] { PlayIn(GetParam()); });
  EXPECT_TRUE(driver.IsVisible("GachaHeader/HeaderCommon/Counters/Currencies/Billing"));
  EXPECT_FALSE(driver.IsVisible("GachaHeader/HeaderCommon/Counters/Currencies/AP"));
  Shot(GetParam().id == TAVRO::Network::LanguageId::Japanese ? "gacha_header_ja"
                                                             : "gacha_header_en");
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, GachaHeaderTest,
                         testing::Values(kGameLanguages[0], kGameLanguages[1]));

// The full way to what the tab test above sets up by hand. The date is changed before the game
// starts, so the list loaded at the start already holds the birthday gacha, and the celebration is
// awaited before the app is opened on it.
TEST_F(GachaTest, TheBirthdayGachaIsOfferedOnTheBirthdayAlone) {
  ReachTitle();
  MakeTodayTheBirthday();
  driver.Tap("GameStart");
  driver.WaitFor("BirthdayMessage/Celebrate");
  ASSERT_TRUE(TAVRO::Data::GachaDataManager::HasList());
  EXPECT_TRUE(TAVRO::Data::GachaDataManager::Get(kBirthdayGacha, false));
  EXPECT_EQ(TAVRO::Data::UserBirthdayEventDataManager::GachaID(), kBirthdayGacha);
  TAVRO::SceneGacha::SceneGacha::PlayGachaScene(kBirthdayGacha);
  WaitForTop();
  EXPECT_EQ(PictureOf(TabOf(kBirthdayGacha)), BuiltIn("Gacha/Gacha_Tab/Gacha_Tab_Birthday"));
  Top()->MenuView()->ResetScrollView(0);
  driver.Frames(2);
  Shot("gacha_birthday_tab");
}

// Opened on a gacha far down the column, the column scrolls so that the gacha's whole tab shows.
TEST_F(GachaTest, OpenedOnTheLastGachaTheColumnShowsItsWholeTab) {
  ReachHome();
  TAVRO::SceneGacha::SceneGacha::PlayGachaScene(kHuntGacha);
  WaitForTop();
  Shot("gacha_opened_on_hunt");
  const Rect view = ScreenRect(*GameObject::Find("Tabs")->transform()->Find("Scroll/Viewport"));
  const Rect tab = ScreenRect(*TabOf(kHuntGacha)->transform());
  EXPECT_EQ(tab.Intersection(view), tab) << "the chosen tab is cut off";
}

namespace {

// The sample logos' plate spans these columns of their 720-wide picture; the title is drawn on it.
constexpr int kLogoPlateLeft = 8;
// The first column past the plate. The plate covers 8 to 711, which leaves 8 columns on each side,
// 0 to 7 and 712 to 719, that have to stay empty.
constexpr int kLogoPlateRight = 712;

/// Whether anything is drawn in the columns from `from` up to `to`.
bool InkBetween(const Bitmap& picture, int from, int to) {
  // Looks at every row of the picture, in columns `from` to `to` - 1. One pixel that is not fully
  // transparent is enough, so even a faint edge of a letter counts. An empty range holds no ink.
  for (int y = 0; y < picture.height; ++y) {
    for (int x = from; x < to; ++x) {
      if (picture.GetPixel(x, y).a > 0) return true;
    }
  }
  return false;
}

}  // namespace

// Each gacha's logo keeps its title on the plate behind it, in every language.
TEST(GachaLogos, TheTitleStaysOnItsPlate) {
  // Reads the picture files straight from the packed data, so a logo added to that folder is
  // checked without being named here.
  const Path logos = PackedDir() / "cdn/General_img/GachaBannerLogo";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(logos)) {
    const std::optional<std::string> bytes = ReadFile(entry.path());
    ASSERT_TRUE(bytes) << entry.path();
    // A file that cannot be decoded ends the test here instead of passing as a logo without ink.
    const Bitmap picture = Bitmap::Decode(*bytes).value();
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(InkBetween(picture, 0, kLogoPlateLeft)) << name << " runs past the plate's left";
    EXPECT_FALSE(InkBetween(picture, kLogoPlateRight, picture.width))
        << name << " runs past the plate's right";
    ++checked;
  }
  // An empty folder would otherwise pass with no logo looked at.
  EXPECT_GT(checked, 0) << "no logos in " << logos;
}

// A draw paid with crystals or a ticket shows both costs and their "or" on its button's row.
TEST_F(GachaTest, ADrawsTwoCostsAndTheirOrFitOnItsRow) {
  OpenGacha();
  // The draw with two costs belongs to this gacha, and the app opens on it without a tap. If
  // another came first, the row measured below would be a different one.
  ASSERT_EQ(ShownGacha(), kStarlightGacha);
  const Ref<Transform> row = GameObject::Find("Page")->transform()->Find("Single/CostLines/Costs");
  ASSERT_TRUE(driver.IsVisible("Single/Costs/Or"));
  const Rect fits = ScreenRect(*row);
  for (int i = 0; i < row->childCount(); ++i) {
    const Ref<Transform> part = row->GetChild(i);
    // Costs this draw does not use stay in the row as hidden parts, and their rectangles say
    // nothing about what the player sees.
    if (!part->gameObject()->activeInHierarchy()) continue;
    const Rect shown = ScreenRect(*part);
    EXPECT_EQ(shown.Intersection(fits), shown) << part->gameObject()->name << " leaves the row";
  }
}
