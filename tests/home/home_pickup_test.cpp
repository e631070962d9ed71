/*
 * Drives the showcase of featured cards and the anniversary dialog, both opened from buttons on
 * the home's announcement banners. OpenFeaturingBanner walks from the title past the video
 * announcement and the ranking to the first banner; many tests go on from there, and WaitForCard
 * holds them until a chosen card has loaded. Tests that change a card's row in the response cache
 * write the old row back at their end. The layout choice and the movie player's error path are
 * tested without the home, and the last test repeats the showcase on a range of screen shapes.
 */
#include <gmock/gmock.h>

#include "content/emote/emote_player.h"
#include "content/tables/motion_path_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/home/app_icon_paths.h"
#include "data/home/event_icon_manager.h"
#include "home/pickup/modal_pickup.h"
#include "home/pickup/pickup_movie_player.h"
#include "home/popups/modal_anniversary.h"
#include "net/response_cache.h"
#include "tests/home/announcement_test.h"
#include "tests/support/shape_look.h"
#include "ui_common/modal/modal_manager.h"

namespace HomePickupTest {
namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Modal::ModalAnniversary;
using TAVRO::Modal::Pickup::ModalPickup;
using TAVRO::SceneHome::UI::NoticeWid::NoticeWidManager;
using ::testing::ElementsAre;

// Time given to a dialog or card after it is found, before it is tapped, measured or photographed.
constexpr float kSettleSeconds = 0.6f;

/// A part's left, bottom, right and top edges, in the units of the unscaled object `frame`.
struct Box {
  // The edges are measured from the world's origin, not from the frame's corner, so a single value
  // means little by itself. Compare boxes that were taken with the same frame.
  float left, bottom, right, top;
};

// Corner 0 is the bottom left and corner 2 the top right. Dividing by the frame's world scale
// makes the result independent of the screen's size: a world x of 300 under a scale of 1.5 becomes
// 200. The x scale serves both axes, so the frame must be scaled evenly and not by zero.
Box BoxOf(const Ref<Transform>& part, const Ref<Transform>& frame) {
  const auto corners = part->GetWorldCorners();
  const float unit = frame->lossyScale().x;
  return {corners[0].x / unit, corners[0].y / unit, corners[2].x / unit, corners[2].y / unit};
}

class HomePickupTest : public AnnouncementTest {
 protected:
  /// The event icons of the open anniversary stand apart, glow and name, and clear the card's
  /// bottom edge.
  static void ExpectEventIconsHaveRoom() {
    const auto card = GameObject::Find("Modal_Anniversary")->transform()->Find("Card");
    const auto row = GameObject::Find("AnniversaryEvents")->transform();
    constexpr float kMinBottomMargin = 12;
    for (int i = 0; i < row->childCount(); ++i) {
      const auto icon = row->GetChild(i);
      // The card is measured in its own frame too, so subtracting the two bottoms leaves the
      // icon's height above the card's edge, in card units.
      EXPECT_GE(BoxOf(icon, card).bottom - BoxOf(card, card).bottom, kMinBottomMargin)
          << "icon " << i;
      // The first icon has no neighbour on its left; it is checked for the bottom margin and then
      // skipped here.
      if (i == 0) continue;
      const auto before = row->GetChild(i - 1);
      // The glow and the name can reach beyond the icon itself, so these parts are compared and
      // not the icons. The right edge of a part must lie strictly left of the same part's left
      // edge in the next icon; touching edges fail.
      for (const char* part : {"Particle_L", "Button/Text_Size"})
        EXPECT_LT(BoxOf(before->Find(part), card).right, BoxOf(icon->Find(part), card).left)
            << part << " of icons " << i - 1 << " and " << i;
    }
  }

  /// The first banner features cards.
  void ReachFeaturingBanner() {
    ReachTitleWithChapterOneCleared();
    OpenFeaturingBanner();
  }

  /// From the title, past the announcements before it.
  void OpenFeaturingBanner() {
    driver.Tap("GameStart");
    // Closed by its button: a back key pressed before the dialog has set its back action would be
    // lost.
    CloseVideoAnnouncement();
    driver.WaitFor("Modal_Ranking");
    driver.Tap("Modal_Ranking/Close");
    driver.WaitFor(Label("MODAL_BANNER_BUTTON_PICKUP"));
    driver.Seconds(kSettleSeconds);
  }

  // The text comes from the language table at run time, so fmt cannot check it while compiling and
  // needs fmt::runtime. The app's own localized name fills its placeholder.
  static std::string GetAt(const char* appKey) {
    return fmt::format(fmt::runtime(LocalizeManager::Get("PICKUP_GET_TEXT")),
                       LocalizeManager::Get(appKey));
  }

  /// The sample anniversary's period, in the player's local time.
  std::string PeriodText() {
    using TAVRO::Network::Response::ParseServerDate;
    // The sample's dates pass through the server calendar's Move before they are turned into local
    // time, so the expected text follows both the calendar and the time zone of the machine that
    // runs the test.
    const auto& calendar = server.game().calendar();
    const DateTime start =
        calendar.Move(ParseServerDate("2026-12-01 00:00:00 +00:00")).ToLocalTime();
    const DateTime end = calendar.Move(ParseServerDate("2027-01-07 00:00:00 +00:00")).ToLocalTime();
    return fmt::format(fmt::runtime(LocalizeManager::Get("ANNIVERSARY_DATETIME_NOW")), start.Year(),
                       start.Month(), start.Day(), end.Year(), end.Month(), end.Day());
  }

  // Looked up by name at each call, so a caller gets the showcase that is open now. Being static,
  // it can also be called from a wait's lambda that does not capture the test.
  static Ref<ModalPickup> Showcase() { return Find<ModalPickup>("Modal_Pickup"); }

  /// The showcase fades before it goes.
  void WaitUntilClosed() {
    driver.WaitUntil([] { return !GameObject::Find("Modal_Pickup"); }, "the showcase to close");
  }

  // Keeps the showcase's own order, which is what the paging tests rely on.
  std::vector<int> ListedCards() {
    std::vector<int> ids;
    for (const auto& card : Showcase()->CardDatas()) ids.push_back(card->CardId());
    return ids;
  }

  // Waits for two things: the card is the selected one, and the loading view has gone. The
  // selection by itself would not show that the card's content has arrived, and the pause after it
  // lets the card settle for the checks and the screenshot.
  void WaitForCard(int cardId) {
    driver.WaitUntil(
        [cardId] {
          return Showcase()->CurrentSelectCardId() == cardId &&
                 !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
        },
        fmt::format("card {} to show", cardId));
    driver.Seconds(kSettleSeconds);
  }
};

TEST_F(HomePickupTest, TheBannersFeaturedCardsShowInOrderWithWhereToGetThemAndPageRound) {
  ReachFeaturingBanner();
  driver.Tap(Label("MODAL_BANNER_BUTTON_PICKUP"));
  driver.WaitFor("Modal_Pickup");
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast()) << "no toast over the showcase";
  // The rest of this test depends on this order. Paging and swiping move by one place in it, so
  // adding or reordering sample cards changes the expected card after each move below.
  EXPECT_THAT(ListedCards(), ElementsAre(1029, 1020, 1016, 1021, 1012, 2003))
      << "by sort_no; a card whose close has passed is left out";
  WaitForCard(1029);
  EXPECT_TRUE(driver.IsVisible(ByText("The Seventh Lamp")));
  EXPECT_TRUE(driver.IsVisible(ByText(GetAt("HOME_APP_GACHA"))));
  // The gacha's icon is the one the server's picture cache holds; the game has none built in.
  using TAVRO::Home::AppIconPaths;
  // Proves first that no built-in picture exists at this path, so that the sprite awaited below
  // must have come from the cache.
  EXPECT_FALSE(Resources::Load<Sprite>(AppIconPaths::GetTexPath(
      AppIconPaths::HomeIconToTexType(TAVRO::Network::HomeIcon::Gacha), "")));
  driver.WaitUntil(
      [] {
        // The picture inside the icon's well.
        const auto well = GameObject::Find("IconWell");
        // The well may not be there on the first polls, so a missing one counts as not ready yet.
        // The image must also be enabled and hold a sprite, since an image component exists before
        // its picture does.
        const auto icon = well ? well->transform()->GetChild(0)->GetComponent<Image>() : nullptr;
        return icon && icon->enabled() && icon->sprite;
      },
      "the gacha's icon");
  EXPECT_TRUE(driver.IsVisible(Label("PICKUP_RETURN_BANNER")));
  Shot("home_pickup_first");

  driver.Tap("Modal_Pickup/CardList/PageLeft");
  WaitForCard(2003);
  EXPECT_TRUE(driver.IsVisible(ByText(GetAt("HOME_APP_MISSION"))))
      << "left of the first is the last";
  Shot("home_pickup_memory");
  driver.Tap("Modal_Pickup/CardList/PageLeft");
  WaitForCard(1012);
  EXPECT_TRUE(driver.IsVisible(Label("PICKUP_EVENT_NONE"))) << "a card with no source";
  EXPECT_TRUE(driver.IsVisible(Label("PICKUP_EVENT_COMINGSOON")));
  Shot("home_pickup_last");
  // Two steps to the right from 1012: first to 2003, the last card, then round to 1029, the first.
  // This covers the wrap in the direction the taps on the left button did not.
  driver.Tap("Modal_Pickup/CardList/PageRight");
  driver.Tap("Modal_Pickup/CardList/PageRight");
  WaitForCard(1029);

  driver.Tap("CardListItem_c016");
  WaitForCard(1016);
  EXPECT_TRUE(driver.IsVisible(ByText(GetAt("HOME_APP_SHOP"))))
      << "an able shop lineup wins over a hunt that is not able";
  driver.Tap("CardListItem_c021");
  WaitForCard(1021);
  EXPECT_TRUE(driver.IsVisible(Label("PICKUP_EVENT_END"))) << "its event has ended";
  Shot("home_pickup_ended_event");
  // The list stands at 1021, and the drag starts on the item of 1016. The next card, 1012, must
  // show: had the drag counted as a tap on the item under it, 1016 would be selected instead.
  driver.Drag("CardListItem_c016", Vec2(-400, 0));
  WaitForCard(1012);
  EXPECT_TRUE(driver.IsVisible(Label("PICKUP_EVENT_NONE"))) << "a swipe to the left goes on by one";
  driver.Drag("CardListItem_c016", Vec2(400, 0));
  WaitForCard(1021);

  driver.Back();
  WaitUntilClosed();
  EXPECT_TRUE(driver.IsVisible("Modal_Banner")) << "back to the announcement";
  driver.Tap("Modal_Banner/Close");
  driver.WaitFor(Label("MODAL_BANNER_BUTTON_WEB"));
  driver.Seconds(kSettleSeconds);
  EXPECT_FALSE(driver.IsVisible(Label("MODAL_BANNER_BUTTON_PICKUP")))
      << "a banner whose cards are all outside their period offers no showcase";
}

// Opens the showcase directly with a record of its own, so its cards do not depend on the sample's
// banners. The three rows closed in 2020 and are listed out of order, which lets one record test
// both the empty showcase and the sorting.
TEST_F(HomePickupTest, AShowcaseWithNoCardInItsPeriodLiftsItsTapBlockerAndCloses) {
  ReachHome();
  WaitForSilence();
  using Row = TAVRO::Network::Response::AppealCard::List;
  auto appeal = MakeShared<TAVRO::Network::Response::AppealCard>();
  for (const auto& [id, sortNo] : {std::pair{1016, 3}, {1020, 1}, {1021, 2}})
    appeal->list.Add(
        MakeShared<Row>({.id = id, .sort_no = sortNo, .close = "2020-01-01 00:00:00 +00:00"}));
  // Remembered before opening and compared at the end: closing has to give the toasts back in the
  // state they had, which need not be on.
  const bool toastsBefore = NoticeWidManager::EnableNoticeToast();
  const auto showcase =
      TAVRO::Modal::ModalManager::OpenFeature<ModalPickup>(ModalPickup::kTemplatePath);
  Start(showcase->Open(appeal, ModalPickup::From::Gacha, false));
  driver.WaitFor(Label("PICKUP_CARD_NONE"));
  driver.Seconds(kSettleSeconds);
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
  EXPECT_TRUE(showcase->CardDatas().empty());
  // Sorting happens in the record passed in, even though no card is shown: ids 1016, 1020, 1021
  // with sort numbers 3, 1, 2 come out as 1020, 1021, 1016.
  std::vector<int> order;
  for (const auto& row : appeal->list) order.push_back(row->id);
  EXPECT_THAT(order, ElementsAre(1020, 1021, 1016)) << "the record itself is put in order";
  Shot("home_pickup_none");
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("HOME_APP_GACHA"))))
      << "the title bar leads back to the gacha";
  // The back key follows the tap with no wait between them, so it arrives while the showcase is
  // still fading out. The counter would reach 2 if that second request were also carried out.
  int closings = 0;
  showcase->OnClose = {kNoOwner, [&closings] { ++closings; }};
  driver.Tap("Modal_Pickup/TitleBar/BackApp");
  driver.Back();
  WaitUntilClosed();
  EXPECT_EQ(closings, 1) << "the back key during the out-clip closes nothing more";
  EXPECT_EQ(NoticeWidManager::EnableNoticeToast(), toastsBefore);
}

TEST_F(HomePickupTest, TheAnnouncementsAnniversaryButtonOpensItsArtworkPeriodAndEffect) {
  ReachFeaturingBanner();
  driver.Tap("Modal_Banner/Close");
  driver.WaitFor(Label("MODAL_BANNER_BUTTON_ANNIVERSARY"));
  driver.Seconds(kSettleSeconds);
  driver.Tap(Label("MODAL_BANNER_BUTTON_ANNIVERSARY"));
  driver.WaitFor("Modal_Anniversary");
  driver.WaitUntil([] { return !GameObject::Find("Modal_Banner"); }, "the banner to make way");
  const auto anniversary = Find<ModalAnniversary>("Modal_Anniversary");
  // The default background stands in until the artwork is there, so its absence is the sign that
  // the artwork has replaced it.
  driver.WaitUntil([] { return !GameObject::Find("BgDefault"); }, "the artwork");
  driver.Seconds(kSettleSeconds);
  EXPECT_TRUE(anniversary->Particle()) << "its master row asks for the first effect";
  EXPECT_TRUE(driver.IsVisible(ByText(PeriodText())));
  EXPECT_FALSE(NoticeWidManager::EnableNoticeToast());
  Shot("home_anniversary");
  driver.Tap("Modal_Anniversary/Card/Footer/Close");
  driver.WaitUntil([] { return !GameObject::Find("Modal_Anniversary"); }, "the dialog to close");
  // Closing by the button leaves no anniversary to return to. Leaving through an event's icon, as
  // in the next test, keeps its id.
  EXPECT_EQ(HomeSystem::AnniversaryEventId(), 0);
}

TEST_F(HomePickupTest, AnAnniversaryListsItsEventsAndLeavesForOneItWillReturnTo) {
  ReachFeaturingBanner();
  driver.Tap("Modal_Banner/Close");
  driver.WaitFor(Label("MODAL_BANNER_BUTTON_ANNIVERSARY"));
  driver.Seconds(kSettleSeconds);
  // The anniversary's own icon groups the festival, whose icon leads to its gacha, an event that
  // has ended and one nobody knows.
  TAVRO::Data::EventIconManager::Set(*FromJson<TAVRO::Network::Response::EventIcon>(R"({"list":[
    {"id":101,"type":4,"target_id":101,"title":"Starlit Festival","icon":"icon_app_Event_ev101","launcher_valid":1},
    {"id":950,"type":7,"title":"Anniversary","event_group":[{"id":101},{"id":901},{"id":4242}]}]})"));
  // The icons are set before the button is tapped, so the dialog is built from them. Of the three
  // events in group 950, two are known, 101 and 901, and 4242 is not, hence the two children
  // expected below.
  const bool toastsBefore = NoticeWidManager::EnableNoticeToast();
  driver.Tap(Label("MODAL_BANNER_BUTTON_ANNIVERSARY"));
  driver.WaitFor("Modal_Anniversary");
  driver.WaitUntil([] { return !GameObject::Find("BgDefault"); }, "the artwork");
  driver.Seconds(kSettleSeconds);
  const auto events = GameObject::Find("AnniversaryEvents");
  ASSERT_TRUE(events);
  EXPECT_EQ(events->transform()->childCount(), 2) << "an event no store knows gets no icon";
  Shot("home_anniversary_events");
  ExpectEventIconsHaveRoom();
  EXPECT_TRUE(driver.IsVisible(ByText("Starlit Festival")));
  driver.Tap("AnniversaryEvents/Button");
  driver.WaitUntil([] { return !GameObject::Find("Modal_Anniversary"); }, "the dialog to close");
  EXPECT_EQ(HomeSystem::AnniversaryEventId(), 950) << "the home shows it again on return";
  EXPECT_EQ(NoticeWidManager::EnableNoticeToast(), toastsBefore)
      << "leaving puts the notices back as they were";
}

TEST_F(HomePickupTest, AnAnimatedCardWithACostumePlaysItsMovieBesideItsCharacterInThatCostume) {
  using TAVRO::Network::Response::MasterCard;
  ReachFeaturingBanner();
  // The sample's cards are plain; this one is made animated and given a costume of its character.
  const auto card = TAVRO::Network::ResponseCache::Tables().GetCharaCard(1020);
  ASSERT_TRUE(card);
  // The card is a row of the response cache and is changed in place, so the change would outlast
  // this test. This copy is written back at the end.
  const auto plain = *card;
  card->is_anime = 1;
  card->tree_reward.Add(MakeShared<MasterCard::TreeReward>(
      {.type = ToInt(TAVRO::Network::TreeRewardType::Costume), .id = 40201}));
  driver.Tap(Label("MODAL_BANNER_BUTTON_PICKUP"));
  driver.WaitFor("Modal_Pickup");
  // The showcase opens at the first card. It must finish loading before another is chosen, or the
  // tap could meet the loading view.
  WaitForCard(1029);
  driver.Tap("CardListItem_c020");
  WaitForCard(1020);
  driver.WaitUntil([] { return Find<TAVRO::Modal::Pickup::MoviePlayer>("Movie")->IsShowing(); },
                   "the card's movie");
  driver.WaitFor("Puppet");
  EXPECT_TRUE(driver.IsVisible(Label("PICKUP_REWARD_TITLE_COSTUME")));
  EXPECT_TRUE(driver.IsVisible(ByText("Everyday Clothes")));
  EXPECT_TRUE(driver.IsVisible("MovieMark")) << "the rewards say the card is animated";
  driver.Seconds(kSettleSeconds);
  Shot("home_pickup_animated");
  *card = plain;
}

// Two motions are set up for the showcase's character: one gives a face and no gesture, the next a
// gesture and no face. After the second has started, the face from the first must still be on.
TEST_F(HomePickupTest, APartThatTheNextMotionLeavesEmptyKeepsWhatTheMotionBeforeGaveIt) {
  using TAVRO::Network::Response::MasterCard;
  using TAVRO::Voice::MotionPathManager;
  ReachFeaturingBanner();
  const auto card = TAVRO::Network::ResponseCache::Tables().GetCharaCard(1020);
  ASSERT_TRUE(card);
  const auto plain = *card;
  constexpr int kCostume = 40201;
  card->tree_reward.Add(MakeShared<MasterCard::TreeReward>(
      {.type = ToInt(TAVRO::Network::TreeRewardType::Costume), .id = kCostume}));
  driver.Tap(Label("MODAL_BANNER_BUTTON_PICKUP"));
  driver.WaitFor("Modal_Pickup");
  WaitForCard(1029);
  driver.Tap("CardListItem_c020");
  WaitForCard(1020);
  driver.WaitFor("Puppet");
  // The first of the showcase's motions sets a face; the others only a gesture.
  const auto collection = TAVRO::Network::ResponseCache::GetMasterCollection(kCostume);
  ASSERT_TRUE(collection);
  // The motion tables are keyed by the character's title, which is found step by step: the
  // costume's id gives the collection, its code gives the character's number, and that gives the
  // character's row.
  const int charaId =
      TAVRO::Data::DressupSetManager::GetCostumePathByCostumeCode(collection->collection_code)
          .chara_id;
  const auto character = TAVRO::Network::ResponseCache::GetMasterCharacterFromNo(charaId);
  ASSERT_TRUE(character);
  const std::string& title = character->japanese_title;
  // The first row of each table names its columns. This one makes the first motion type a face and
  // the other three gestures; the table after it gives the face row no gesture and the gesture row
  // no face.
  MotionPathManager::BuildServerTypePaths({{"motion_type", "set_motion"},
                                           {"Nomal", "face"},
                                           {"Pleased", "gesture"},
                                           {"Sad", "gesture"},
                                           {"TouchIn", "gesture"}});
  MotionPathManager::BuildSetMotionPaths({{"key", "face", "gesture"},
                                          {title + "表情モーション", "face_smile", ""},
                                          {title + "仕草モーション", "", "wave"}});
  const auto puppet =
      GameObject::Find("Modal_Pickup")->GetComponentInChildren<OrbisUtil::Emote::EmotePlayer>();
  ASSERT_TRUE(puppet);
  // The order of the waits matters: the face has to be seen before the gesture, or the final check
  // could not show that it was kept.
  driver.WaitUntil([&] { return puppet->mainTimeline(0) == "face_smile"; }, "the face motion");
  driver.WaitUntil([&] { return puppet->diffTimeline(1) == "wave"; }, "the next motion");
  EXPECT_EQ(puppet->mainTimeline(0), "face_smile");
  // The paths belong to a static manager, so they are loaded again to replace the two small tables
  // set above.
  Run(MotionPathManager::Load());
  *card = plain;
}

// An animated card without a costume or battle image shares the plain layout but has a clip of its
// own, so layout and clip are checked separately. LayoutOf takes costume and battle image as two
// flags, while InClipName takes them joined into one.
TEST(PickupLayout, TheCardsKindPicksItsLayoutAndItsInClip) {
  struct Case {
    bool anime, costume, battleImage;
    int layout;
    std::string_view clip;
  };
  const Case cases[] = {
      {true, true, false, ModalPickup::kLayoutAnimeWithCostumeOrBattleImage, "Pickup_In_Move_02"},
      {true, false, false, ModalPickup::kLayoutPlain, "Pickup_In_Move"},
      {false, false, true, ModalPickup::kLayoutCostumeOrBattleImage, "Pickup_In_01"},
      {false, false, false, ModalPickup::kLayoutPlain, "Pickup_In_02"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModalPickup::LayoutOf(c.anime, c.costume, c.battleImage), c.layout);
    EXPECT_EQ(ModalPickup::InClipName(c.anime, c.costume || c.battleImage), c.clip);
  }
}

class PickupMovieTest : public EngineTest {};

TEST_F(PickupMovieTest, AMovieErrorWithoutAMessageStillEndsThePreparation) {
  using TAVRO::Modal::Pickup::MoviePlayer;
  ShowXml(R"(<Panel name="Movie">
      <Pickup.MoviePlayer mediaPlayer="#MediaPlayer" displayUGUI="#MovieSurface"/>
      <VideoPlayer id="MediaPlayer"/>
      <RawImage id="MovieSurface"/>
    </Panel>)");
  const auto panel = Find<MoviePlayer>("Movie");
  const auto player = Find<engine::VideoPlayer>("Movie");
  // Held still, the player reports nothing of its own: only the error below.
  player->SetEnabled(false);
  // The empty optional means that the callback has not run yet. It is shared with the callback by
  // value, so the callback's write stays valid even if it comes after this function has returned.
  const auto status = MakeShared<std::optional<MoviePlayer::MovieStatus>>();
  Start(panel->Prepare("card.mp4",
                       {kNoOwner, [status](MoviePlayer::MovieStatus s) { *status = s; }}));
  // Raised by hand while Prepare is under way. The preparation must report its end here too, or
  // whoever waits for the movie would wait without end.
  player->errorReceived.Invoke("");
  driver.WaitUntil([&] { return status->has_value(); }, "the end of the preparation");
  EXPECT_EQ(**status, MoviePlayer::MovieStatus::FinishPrepare);
  TakeErrors();
}

class PickupShapeTest : public ShapedTest<HomePickupTest> {
 protected:
  PickupShapeTest() : ShapedTest("home_pickup") {}
};

TEST_P(PickupShapeTest, TheShowcaseFitsTheScreen) {
  ReachTitle();
  // Announcements need chapter one to be cleared, so its last parts are marked on the server after
  // a first start and the game is relaunched to read them. The shape is applied between the
  // relaunch and the title, so the screens from there on open in it.
  OnServer([](devserver::Call& call) {
    for (int part : kChapterOneLastParts)
      call.Get<devserver::QuestProgress>().Play(part).is_clear = 1;
  });
  Relaunch();
  GetParam().Apply();
  ReachTitle();
  OpenFeaturingBanner();
  driver.Tap(Label("MODAL_BANNER_BUTTON_PICKUP"));
  driver.WaitFor("Modal_Pickup");
  WaitForCard(1029);
  // These are the controls a narrow or wide screen could push out of reach: both paging buttons
  // and an item of the list.
  for (const char* button :
       {"Modal_Pickup/CardList/PageLeft", "Modal_Pickup/CardList/PageRight", "CardListItem_c016"})
    EXPECT_TRUE(driver.IsTappable(button)) << button;
  Look("showcase");
}

// Makes one test for each shape in kScreenShapes, named by ShapeName.
INSTANTIATE_TEST_SUITE_P(Shapes, PickupShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace HomePickupTest
