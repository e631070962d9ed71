// The dress-up screen's full screen, full-body view, profile and footlights, by taps.
#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/cards/card_data_manager.h"
#include "net/api/card.h"
#include "net/response_cache.h"
#include "platform/share/share.h"
#include "tests/vestaire/vestaire_test.h"
#include "vestaire/modal/item_modals.h"
#include "vestaire/modal/profile_modal.h"
#include "vestaire/ui/bg/spectrum_back_ground.h"

namespace VestaireTest {
namespace {

using TAVRO::SceneVestaire::Modal::HowToGetItemModal;
using TAVRO::SceneVestaire::Modal::ProfileModal;
using TAVRO::SceneVestaire::UI::BG::SpectrumBackGround;

// The picture whose scene holds the footlights, one bar for each of 26 bands.
constexpr int kStageLights = 50006;
// A line granted on the enhance tree of a card the veteran holds, and a card nobody holds.
constexpr int kLineOfCard = 31601;
// Stands in for a card id that is not in the player's collection.
constexpr int kCardNotHeld = 999999;
// Aurend's moving still (sample/home/master/master_collection.stills.tsv).
constexpr int kLeadForgetsHisLine = 91601;

class VestaireViewsTest : public VestaireTest {
 protected:
  static Ref<VestaireUI> Screen() { return VestaireUI::Instance(); }

  // Starts from the normal view. The flag also falls when the view could not be entered, so a test
  // that depends on the view checks IsRotationMode itself.
  void EnterFullBody() {
    driver.Tap("ToFullBody");
    driver.WaitUntil([] { return !Screen()->IsEnteringFullBody(); }, "the full-body view");
    driver.Seconds(0.5f);
  }
};

// Full screen has two layers: the mode itself, and the header and buttons that a touch hides or
// brings back. The back key ends the mode, and the normal view must then take taps again.
TEST_F(VestaireViewsTest, TheFullScreenTogglesItsHeaderAndTheBackKeyLeavesIt) {
  ReachWardrobe();
  driver.Tap("OpenFullScreen");
  driver.Seconds(0.6f);
  EXPECT_TRUE(Screen()->IsFullScreen);
  EXPECT_FALSE(driver.IsVisible("TabCostume")) << "the menus make way";
  Shot("vestaire_full_screen");
  // The first touch hides the buttons and the second shows them again, while the mode stays on
  // throughout.
  driver.Tap("ScreenTouch");
  driver.Seconds(0.4f);
  EXPECT_FALSE(Screen()->IsEnableHeaderAndButton);
  EXPECT_FALSE(driver.IsVisible("CloseFull"));
  driver.Tap("ScreenTouch");
  driver.Seconds(0.4f);
  EXPECT_TRUE(driver.IsVisible("CloseFull"));
  driver.Back();
  driver.Seconds(0.6f);
  EXPECT_FALSE(Screen()->IsFullScreen);
  // Tappable asks for more than visible: the tab must also receive input, which a leftover block
  // would prevent.
  EXPECT_TRUE(driver.IsTappable("TabCostume")) << "the normal view and its input are back";
}

TEST_F(VestaireViewsTest, TheFullBodyViewZoomsWithinItsLimitsAndTheEndButtonResetsIt) {
  ReachWardrobe();
  EnterFullBody();
  ASSERT_TRUE(Screen()->IsRotationMode);
  Shot("vestaire_full_body");
  // Spreading two fingers from 300 to 600 px would treble the zoom; it stops at its limit.
  const Vec2 centre = driver.Locate("ScreenTouch");
  // The fingers go down one at a time but move together, so the distance between them grows in one
  // step.
  driver.Press(centre - Vec2(150, 0), 0);
  driver.Press(centre + Vec2(150, 0), 1);
  driver.MoveAll({{0, centre - Vec2(300, 0)}, {1, centre + Vec2(300, 0)}});
  // Both fingers are lifted before the back key is used, so no open pinch is carried into the next
  // view.
  driver.Release(1);
  driver.Release(0);
  driver.Frames(2);
  EXPECT_FLOAT_EQ(Screen()->Zoom(), VestaireUI::kMaxScale);
  driver.Back();
  driver.WaitUntil([] { return !Screen()->IsRotationMode; }, "the normal view");
  driver.Seconds(0.6f);
  // The view is entered a second time to tell the two ways out apart: the back key leaves the zoom
  // as it was, the end button sets it back to the default.
  EnterFullBody();
  EXPECT_FLOAT_EQ(Screen()->Zoom(), VestaireUI::kMaxScale) << "the back key keeps the zoom";
  driver.Tap("EndBody");
  driver.Seconds(0.6f);
  EXPECT_FALSE(Screen()->IsRotationMode);
  EXPECT_FLOAT_EQ(Screen()->Zoom(), VestaireUI::kDefaultScale);
}

// Lifting one finger of a pinch freezes the zoom until every finger is up, even when the lifted
// one comes down again.
TEST_F(VestaireViewsTest, APinchThatLostAFingerStaysFrozenUntilEveryFingerIsUp) {
  ReachWardrobe();
  EnterFullBody();
  const Vec2 centre = driver.Locate("ScreenTouch");
  // The fingers start 200 px apart and spread to 240. The zoom read after that is the value that
  // has to stay.
  driver.Press(centre - Vec2(100, 0), 0);
  driver.Press(centre + Vec2(100, 0), 1);
  driver.MoveAll({{0, centre - Vec2(120, 0)}, {1, centre + Vec2(120, 0)}});
  const float pinched = Screen()->Zoom();
  driver.Release(1);
  driver.Press(centre + Vec2(120, 0), 1);
  // The spread from 240 to 400 px would clearly enlarge him if the returned finger counted as a
  // new pinch, so an unchanged zoom proves the freeze.
  driver.MoveAll({{0, centre - Vec2(200, 0)}, {1, centre + Vec2(200, 0)}});
  EXPECT_FLOAT_EQ(Screen()->Zoom(), pinched) << "frozen while a finger of the pinch was lifted";
  driver.Release(1);
  driver.Release(0);
  // With both fingers up, two frames pass so that the screen sees an empty touch state before the
  // new pinch begins.
  driver.Frames(2);
  driver.Press(centre - Vec2(100, 0), 0);
  driver.Press(centre + Vec2(100, 0), 1);
  // The new pinch opens from 200 to 280 px, which is enough to lift the zoom above the value that
  // was frozen.
  driver.MoveAll({{0, centre - Vec2(140, 0)}, {1, centre + Vec2(140, 0)}});
  EXPECT_GT(Screen()->Zoom(), pinched) << "a new pinch once every finger was up";
  driver.Release(1);
  driver.Release(0);
}

// The full figure has its own header and title bar: the title bar's back leaves the app as the
// normal one does.
TEST_F(VestaireViewsTest, TheFullBodyViewsTitleBarLeadsBackWhereTheNormalOneDoes) {
  ReachWardrobe();
  EnterFullBody();
  EXPECT_TRUE(driver.IsVisible("BodyBar/TitleBar/BackApp"));
  EXPECT_TRUE(driver.IsVisible(ByText("Wardrobe")));
  // His whole figure shows: the top of his hair below the bars, his lowest edge on the screen's.
  const Ref<Transform> puppet = GameObject::Find("BodyPuppet")->transform();
  const Ref<Transform> bars = GameObject::Find("BodyBar")->transform();
  // World corners run from the bottom left, so index 1 is the upper left and index 0 the lower
  // left. The top of the hair is compared with the bottom of the bars.
  const float hairTop = puppet->Find("Stage/hair_front/Picture")->GetWorldCorners()[1].y;
  EXPECT_LT(hairTop, bars->GetWorldCorners()[0].y);
  // Three levels above the puppet is the area that his lower edge has to meet. A difference of up
  // to 2 units is allowed.
  const auto screen = puppet->parent()->parent()->parent()->GetWorldCorners();
  EXPECT_NEAR(puppet->Find("Stage/body/Picture")->GetWorldCorners()[0].y, screen[0].y, 2);
  Shot("vestaire_full_body_header");
  driver.Tap("BodyBar/TitleBar/BackApp");
  // Leaving the app removes the screen's instance, so a null instance is the sign that the
  // wardrobe has closed.
  driver.WaitUntil([] { return !Screen(); }, "the wardrobe closed");
}

// The puppet of a costume without a master row cannot be drawn: the view goes back, and the back
// key and taps work again.
TEST_F(VestaireViewsTest, AFullBodyViewThatCannotLoadItsPuppetGoesBackToTheNormalView) {
  ReachWardrobe();
  // The costume is replaced both in the system and on the character, so that neither of them can
  // supply one that loads.
  VestaireSystem::Instance()->costumeType = -1;
  TAVRO::SceneVestaire::Character::Character::setCostumeId(-1);
  driver.Tap("ToFullBody");
  // Both flags have to be down: the attempt is over, and it did not end in the full-body view.
  driver.WaitUntil([] { return !Screen()->IsEnteringFullBody() && !Screen()->IsRotationMode; },
                   "the normal view");
  driver.Seconds(0.8f);
  EXPECT_TRUE(driver.IsTappable("TabCostume"));
  // The view is really used afterwards, since a block left by the failed attempt could hold the
  // buttons or the back key while the screen looks normal.
  driver.Tap("OpenFullScreen");
  driver.Seconds(0.6f);
  EXPECT_TRUE(Screen()->IsFullScreen) << "input and the view buttons work";
  driver.Back();
  driver.Seconds(0.6f);
  EXPECT_FALSE(Screen()->IsFullScreen) << "the back key is not held";
}

TEST_F(VestaireViewsTest, TheProfileShowsHisRegisterPageAndTheBackKeyClosesIt) {
  ReachWardrobe();
  // The label is tapped here and the button by its name further down; both must open the same
  // page.
  driver.Tap(ByText("Profile"));
  driver.WaitFor(ByText("Polished brass"));
  driver.WaitUntil([] { return ProfileModal::Instance()->isActiveAndEnabled(); }, "the profile");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible(ByText("January 9"))) << "BIRTHDAY_1 with the day";
  Shot("vestaire_profile");
  // The page switches to the full figure, is closed and then opened again. The second opening must
  // not remember the switch.
  driver.Tap("IllustButton");
  EXPECT_TRUE(ProfileModal::Instance()->IsViewBody());
  driver.Back();
  driver.WaitUntilGone("ProfileModal");
  driver.Tap("ProfileButton");
  driver.WaitFor(ByText("Polished brass"));
  EXPECT_FALSE(ProfileModal::Instance()->IsViewBody()) << "it opens on the close-up again";
}

TEST_F(VestaireViewsTest, TheProfilesPortraitOpensLargeAndATapAnywhereClosesIt) {
  ReachWardrobe();
  driver.Tap("ProfileButton");
  // The portrait comes from the server; a tap before it arrives has nothing to enlarge.
  driver.WaitFor("ProfileModal/Page/PortraitFrame/Portrait");
  driver.Tap("ProfileModal/Page/PortraitFrame");
  driver.WaitFor("BigScaleIllustrationModal/Illustration");
  driver.Seconds(0.5f);
  Shot("vestaire_big_portrait");
  // A point away from the profile's named controls, to show that closing needs no particular
  // button.
  driver.TapAt({200, 540});
  // The object is taken from the modal manager and kept, because closing only switches it off. Its
  // own active flag can then be watched.
  const Ref<GameObject> bigScale = TAVRO::SceneVestaire::UI::VestaireModalManager::Instance()
                                       ->transform()
                                       ->Find("BigScaleIllustrationModal")
                                       ->gameObject();
  driver.WaitUntil([bigScale] { return !bigScale->activeSelf(); }, "the large portrait to close");
  EXPECT_TRUE(ProfileModal::Instance()->isActiveAndEnabled()) << "the profile stays under it";
  driver.Back();
  driver.WaitUntilGone("ProfileModal");
}

// Nothing in the screen opens this dialog yet; it is driven as an opener would.
TEST_F(VestaireViewsTest, TheItemRoutesTreeButtonLeadsToTheCardsTreeOnlyWhenTheCardIsHeld) {
  ReachWardrobe();
  const Ref<HowToGetItemModal> dialog = TAVRO::SceneVestaire::UI::VestaireModalManager::Instance()
                                            ->transform()
                                            ->Find("HowToGetItemModal")
                                            ->GetComponent<HowToGetItemModal>();
  // Counts the calls of the closing callback, so that a dialog closing twice would be noticed as
  // well as one that stays open.
  int closed = 0;
  dialog->Initialize({kNoOwner, [&closed] { ++closed; }},
                     TAVRO::SceneVestaire::UI::VestaireModalManager::Instance());
  const auto granted = TAVRO::Network::ResponseCache::GetMasterCollection(kLineOfCard);
  // The second half needs a card the player really holds. Without it, the button's refusal would
  // prove nothing.
  ASSERT_TRUE(TAVRO::Data::CardDataManager::GetCharaCardByCardID(granted->card_id));
  // A copy is changed, so the cached master row keeps its card. The two items differ in nothing
  // but the card id, which leaves that as the only reason for a different outcome.
  auto notHeld = MakeShared<TAVRO::Network::Response::MasterCollection::List>(*granted);
  notHeld->card_id = kCardNotHeld;

  dialog->Set(notHeld);
  // The opening runs as a coroutine and has to end before the button is tapped.
  const Coroutine opening = Start(dialog->In());
  driver.WaitUntil([&] { return !opening.IsRunning(); }, "the dialog");
  EXPECT_TRUE(driver.IsVisible(ByText("How to Get")));
  EXPECT_TRUE(driver.IsVisible(ByText("Grow the card to earn it.")));
  Shot("vestaire_item_how_to_get");
  driver.Tap("HowToGetItemModal/Sheet/Tree");
  // Ten frames give a wrong close the time to happen before the dialog is declared still open.
  driver.Frames(10);
  EXPECT_TRUE(driver.IsVisible("HowToGetItemModal/Sheet/Tree")) << "without the card it stays";
  EXPECT_EQ(closed, 0);

  // The item is exchanged while the dialog stays open, so the same button is now tried with the
  // card in hand.
  dialog->Set(granted);
  server.ForgetReceived();
  driver.Tap("HowToGetItemModal/Sheet/Tree");
  // The close comes first and the request for the tree may follow it, so the network is waited for
  // before the count.
  driver.WaitUntil([&closed] { return closed == 1; }, "the dialog to close");
  WaitForNetwork();
  ASSERT_EQ(server.Count("card/getTree"), 1) << "the card's tree is asked for";
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::CardGetTree>().card_id, granted->card_id);
}

TEST_F(VestaireViewsTest, TheStageScenesFootlightsFollowTheMusicAndHoldInSilence) {
  ReachWardrobe();
  TapTab("TabImage");
  TapItem(kStageLights);
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("Footlights")); },
                   "the footlights");
  // The bars ease towards their bands instead of jumping, so the music gets two seconds to raise
  // them.
  driver.Seconds(2);
  const Ref<SpectrumBackGround> lights =
      GameObject::Find("Footlights")->GetComponent<SpectrumBackGround>();
  // With 26 bars there is a table of exactly that length, so the band type is certain here and not
  // a random choice between the nearest tables.
  ASSERT_EQ(lights->Bars().size(), 26u);
  EXPECT_EQ(lights->CurrentBandType(), SpectrumBackGround::BandType::TwentySixBand);
  const auto heights = [&] {
    std::vector<float> sizes;
    for (const auto& bar : lights->Bars()) sizes.push_back(bar->sizeDelta.y);
    return sizes;
  };
  const auto playing = heights();
  // One raised bar is enough, as the music need not fill every band at a given moment.
  EXPECT_TRUE(std::ranges::any_of(playing, [](float h) { return h > 1; })) << "they rise";
  Shot("vestaire_footlights");
  Sound::Manager::StopBGM(0, true);
  driver.Frames(2);
  // The heights are read again after the stop, because the bars may still have moved in the last
  // frames with music.
  const auto held = heights();
  driver.Seconds(0.5f);
  // At sixty frames a second, half a second is about thirty steps of easing. Bars sinking towards
  // zero would have moved visibly, so exact equality is a fair demand.
  EXPECT_EQ(heights(), held) << "without music every bar keeps its height";
}

TEST_F(VestaireViewsTest, SharingThePictureHidesTheButtonsForTheShotAndGivesInputAndToastsBack) {
  ReachWardrobe();
  // The setting is remembered rather than taken to be on, since sharing must give back what it
  // found.
  const bool toasts = TAVRO::NoticeWidManager::EnableNoticeToast();
  driver.Tap("OpenFullScreen");
  driver.Seconds(0.6f);
  driver.Tap("ShareFull");
  driver.WaitUntil(
      [] {
        // The path is empty until something has been shared, and the file is looked for as well,
        // so a path alone does not pass.
        const auto shared = OrbisUtil::Share::Share::LastShared();
        return !shared.empty() && std::filesystem::exists(shared);
      },
      "the picture shared");
  // The picture is handed over before the share as a whole ends. Buttons and input are checked
  // only after the end.
  driver.WaitUntil([] { return OrbisUtil::Share::Share::IsFinished(); }, "the share");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("CloseFull")) << "the buttons and input are back";
  EXPECT_EQ(TAVRO::NoticeWidManager::EnableNoticeToast(), toasts);
}

// A moving still offers its picture or its movie; a movie that cannot be had is told, and the
// screen takes input and toasts again.
TEST_F(VestaireViewsTest, AMovieStillsShareOffersItsMovieAndAFailedOneGivesInputAndToastsBack) {
  ReachWardrobe();
  TapTab("TabStill");
  driver.WaitUntil([] { return !Menu()->MenuIcons().empty(); }, "the stills");
  TapItem(kLeadForgetsHisLine);
  WaitForNetwork();
  driver.Seconds(1);
  const bool toasts = TAVRO::NoticeWidManager::EnableNoticeToast();
  driver.Tap("OpenFullScreen");
  driver.Seconds(0.6f);
  driver.Tap("ShareFull");
  driver.WaitFor(ByText("What would you like to share?"));
  EXPECT_TRUE(driver.IsVisible(ByText("Picture")));
  driver.Seconds(0.3f);
  Shot("vestaire_share_choice");

  // The fault is set once the choice is open and lasts until Recover, so trying again inside the
  // request cannot let the movie through.
  server.Fail("movie/", Fault::Http500(), TestServer::kAlways);
  driver.Tap(ByText("Movie"));
  driver.WaitFor(ByText("Connection error"));
  // The button's text is fetched by its key, so the tap follows the wording the game itself uses.
  driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("NETWORK_00004")));
  // Input is held while the movie is fetched, and closing the error has to release it. Taps can be
  // judged only after that.
  driver.WaitUntil([] { return EventSystemInstance::Enabled(); }, "input back");
  server.Recover();
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("CloseFull"));
  EXPECT_EQ(TAVRO::NoticeWidManager::EnableNoticeToast(), toasts);
  TakeErrors();
}

// Choosing the picture of a moving still shares a shot taken once the choice has gone.
TEST_F(VestaireViewsTest, AMovieStillsPictureIsSharedWithoutTheChoiceInIt) {
  ReachWardrobe();
  TapTab("TabStill");
  driver.WaitUntil([] { return !Menu()->MenuIcons().empty(); }, "the stills");
  TapItem(kLeadForgetsHisLine);
  WaitForNetwork();
  driver.Seconds(1);
  driver.Tap("OpenFullScreen");
  driver.Seconds(0.6f);
  driver.Tap("ShareFull");
  driver.WaitFor(ByText("What would you like to share?"));
  driver.Seconds(0.3f);
  // An earlier share may have left a path behind, so the test waits for a different one and not
  // merely for one that is not empty.
  const std::string before = OrbisUtil::Share::Share::LastShared();
  driver.Tap(ByText("Picture"));
  driver.WaitUntil([&before] { return OrbisUtil::Share::Share::LastShared() != before; },
                   "the picture shared");
  // This is checked as soon as the new path appears and before the share ends, close to the moment
  // of the shot.
  EXPECT_FALSE(driver.IsVisible(ByText("What would you like to share?")))
      << "the shot waits for the choice to close";
  driver.WaitUntil([] { return OrbisUtil::Share::Share::IsFinished(); }, "the share");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("CloseFull"));
}

// The share names the card the player holds for the moving still, and none once he holds it no
// more, though the still stays on screen.
TEST_F(VestaireViewsTest, AMovieStillsShareNamesTheCardHeldForIt) {
  using TAVRO::SceneVestaire::Character::Character;
  ReachWardrobe();
  TapTab("TabStill");
  driver.WaitUntil([] { return !Menu()->MenuIcons().empty(); }, "the stills");
  TapItem(kLeadForgetsHisLine);
  WaitForNetwork();
  // The still's data is read only after loading has ended, so it describes the still just chosen.
  driver.WaitUntil([] { return !Character::IsLoading(); }, "the moving still");
  Character::MovieStillData still = Character::GetMovieStillData();
  EXPECT_TRUE(still.isMovieStill);
  EXPECT_EQ(still.cardCode, "c016");

  // All cards are dropped on the client while the still stays loaded. The second reading keeps the
  // still but has no code, which shows that the card is looked up at each call and not stored with
  // the still.
  TAVRO::Data::CardDataManager::AllReset();
  still = Character::GetMovieStillData();
  EXPECT_TRUE(still.isMovieStill);
  EXPECT_EQ(still.cardCode, "");
}

}  // namespace
}  // namespace VestaireTest
