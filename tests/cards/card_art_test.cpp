#include <gmock/gmock.h>

#include "cards/modal/contacts_modal_ui.h"
#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/api/card.h"
#include "net/network_manager.h"
#include "platform/share/share.h"
#include "tests/cards/cards_test.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/contacts_movie_still_modal.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Data::CardDataManager;

class CardArtTest : public CardsTest {
 protected:
  /// The page of the list's first card whose second picture the player has, or lacks.
  Shared<TAVRO::Data::CharaCardData> OpenCardWithPictures(bool second, bool anyStill = true) {
    OpenCards();
    Shared<TAVRO::Data::CharaCardData> found;
    for (const auto& card : CardDataManager::GetCharaCardList(CardDataManager::CardSortType::rare,
                                                              false, {}, {}, false))
      if (!found && (card->row().max_image_no > 0) == second &&
          (anyStill || card->master().is_movie_still == 0))
        found = card;
    EXPECT_TRUE(found);
    // The rarest come first: a common card waits further down the list.
    const auto name = ByText(found->master().card_name.substr(0, 12));
    for (float position = 1; position >= 0 && !driver.IsTappable(name); position -= 0.1f) {
      Find<engine::ScrollRect>("CharaList")->SetVerticalNormalizedPosition(position);
      driver.Frames(3);
    }
    TapCard(*found);
    WaitForViews();
    WaitForNetwork();
    server.ForgetReceived();
    return found;
  }
};

TEST_F(CardArtTest, TheFullSizeArtChangesThePictureForTheServerAndATapElsewhereClosesIt) {
  const auto card = OpenCardWithPictures(true);
  driver.Tap("Page1/BigButton");
  driver.WaitFor("Modal_CardBigScale/Share");
  driver.WaitUntil([] { return !TAVRO::Common::Card::CardLUI::isloading(); }, "the art");
  driver.Seconds(0.4f);
  Shot("cards_big_scale");
  driver.Tap("Modal_CardBigScale/ImageChange");
  WaitForNetwork();
  EXPECT_EQ(server.Count("card/setImage"), 2) << "the viewer's and the page's, alike";
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::CardSetImage>().image_no, 1);
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(card->row().card_id)->row().image_no, 1);
  EXPECT_TRUE(driver.IsVisible("Modal_CardBigScale/Share")) << "its own tap does not close it";
  driver.TapAt({200, 900});
  driver.WaitUntil([] { return !GameObject::Find("Modal_CardBigScale"); }, "the viewer to close");
  EXPECT_FALSE(GameObject::Find("ModalCanvas"));
}

// The awakened picture is drawn, not left to the placeholder, on the page and in its viewer.
TEST_F(CardArtTest, TheImageChangeShowsTheAwakenedArtOnThePage) {
  using TAVRO::Common::Card::CardLUI;
  const auto card = OpenCardWithPictures(true);
  driver.Tap("Page1/ImageChangeButton");
  WaitForNetwork();
  ASSERT_EQ(CardDataManager::GetCharaCardByCardID(card->row().card_id)->row().image_no, 1);
  const Ref<CardLUI> art = GameObject::Find("Page1")->GetComponentInChildren<CardLUI>();
  driver.WaitUntil([] { return !CardLUI::isloading(); }, "the awakened art");
  driver.Frames(3);
  EXPECT_TRUE(art->Image()->texture) << card->master().card_code << " has no awakened art";
  Shot("cards_detail_awakened");
}

TEST_F(CardArtTest, ACardWithOnePictureLeadsFromImageChangeToItsTreeWhichIsNotOpenYet) {
  const auto card = OpenCardWithPictures(false);
  AnswerTreeClosed(card->row().card_id);
  EXPECT_TRUE(driver.IsTappable("Page1/ImageChangeButton"));
  driver.Tap("Page1/ImageChangeButton");
  WaitForNetwork();
  EXPECT_EQ(server.Count("card/setImage"), 0);
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("CONTACTS_QUEST_LIMIT")));
  WaitForViews();
  EXPECT_TRUE(driver.IsTappable("Page1/ImageChangeButton")) << "the page takes input again";
}

}  // namespace

namespace {

using TAVRO::SceneContacts::ContactsMovieStillModal;

constexpr int kCardWithStill = 1016;  // Its second picture has a still that waits and acts.

TEST_F(CardArtTest, TheSecondPicturesStillPlaysItsLoopAndCloses) {
  EXPECT_THAT(ContactsMovieStillModal::ObtainedStillTypes(kCardWithStill, 1),
              testing::ElementsAre(6));
  EXPECT_THAT(ContactsMovieStillModal::AnimationsOf(6),
              testing::ElementsAre(TAVRO::Util::Still::StillUtil::AnimationKind::Wait,
                                   TAVRO::Util::Still::StillUtil::AnimationKind::A));
  OpenCards();
  TapCard(*CardDataManager::GetCharaCardByCardID(kCardWithStill));
  WaitForViews();
  driver.Tap("Page1/ImageChangeButton");
  driver.Tap("Page1/MovieStillButton");
  driver.WaitFor("Modal_MovieStill/Close");
  driver.Seconds(1);
  Shot("cards_movie_still");
  driver.Tap("Modal_MovieStill/Close");
  driver.WaitUntilGone("Modal_MovieStill");
}

// An item the master data lack has no details: the player hears there is no way to get it.
TEST_F(CardArtTest, AnItemUnknownToTheMasterDataShowsNoDetailsButSaysSo) {
  OpenCards();
  GameObject::Find("Modals")->GetComponent<TAVRO::SceneContacts::ContactsModalUI>()->ItemInfo(
      987654, 1, nullptr);
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("HOWTOGET_NONE")));
}

}  // namespace

namespace {

// A card without a still shares its picture at once, rendered to a file for the share sheet.
TEST_F(CardArtTest, SharingTheFullSizeArtOfACardWithoutAStillHandsItsPictureToTheShareSheet) {
  const auto card = OpenCardWithPictures(true, false);
  driver.Tap("Page1/BigButton");
  driver.WaitFor("Modal_CardBigScale/Share");
  driver.Tap("Modal_CardBigScale/Share");
  driver.WaitUntil([] { return OrbisUtil::Share::Share::IsFinished(); }, "the share");
  const Path shared = OrbisUtil::Share::Share::LastShared();
  EXPECT_EQ(shared.extension(), ".png");
  EXPECT_TRUE(std::filesystem::exists(shared));
  EXPECT_FALSE(GameObject::Find("Modal_Share")) << "no choice without a still";
  driver.WaitFor("Modal_CardBigScale/Share");
}

}  // namespace

namespace {

// The full view is one object that the page shows and hides: each opening shows the card and
// takes taps again, after a plain closing and after a share alike.
TEST_F(CardArtTest, TheFullViewOpensAgainAfterItClosedAndAfterAShare) {
  OpenCardWithPictures(true, false);
  const auto open = [&](const char* when) {
    SCOPED_TRACE(when);
    driver.Tap("Page1/BigButton");
    driver.WaitFor("Modal_CardBigScale/Share");
    driver.WaitUntil([] { return !TAVRO::Common::Card::CardLUI::isloading(); }, "the art");
    driver.Seconds(0.4f);
    EXPECT_TRUE(driver.IsTappable("Modal_CardBigScale/Share"));
    EXPECT_TRUE(driver.IsVisible("Modal_CardBigScale/CardL/Art/image"));
  };
  const auto close = [&] {
    driver.TapAt({200, 900});
    driver.WaitUntilGone("Modal_CardBigScale/Share");
  };
  open("the first time");
  close();
  open("after a closing");
  driver.Tap("Modal_CardBigScale/Share");
  driver.WaitUntil([] { return OrbisUtil::Share::Share::IsFinished(); }, "the share");
  driver.WaitFor("Modal_CardBigScale/Share");
  close();
  open("after a share");
  Shot("cards_big_scale_again");
  close();
}

}  // namespace

namespace {

using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Localize::LocalizeManager;

// A movie share whose server never answers gives up once its download has made no progress for
// the download's time limit; the failure's dialog comes over the full view and takes the tap.
TEST_F(CardArtTest, AMovieShareThatNeverArrivesEndsInADialogOverTheFullView) {
  OpenCards();
  TapCard(*CardDataManager::GetCharaCardByCardID(kCardWithStill));
  WaitForViews();
  driver.Tap("Page1/BigButton");
  driver.Tap("Modal_CardBigScale/Share");
  server.Fail("movie/", Fault::Stall(), TestServer::kAlways);
  driver.Tap(ByText(LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_MOVIE")));
  driver.WaitUntil([] { return LoadingManager::IsViewSimple(); }, "the loading overlay");
  driver.Seconds(TAVRO::Network::NetworkManager::TimeoutSec - 5);
  EXPECT_TRUE(LoadingManager::IsViewSimple()) << "the download may still come";
  const auto failed = ByText(LocalizeManager::Get("NETWORK_00003"));
  driver.WaitFor(failed);
  driver.Seconds(0.5f);
  Shot("cards_movie_share_failed");
  driver.Tap(ByText(LocalizeManager::Get("NETWORK_00004")));
  driver.WaitUntilGone(failed);
  driver.WaitUntil([&] { return driver.IsTappable("Modal_CardBigScale/Share"); },
                   "the full view to take taps again");
  EXPECT_FALSE(LoadingManager::IsViewSimple());
  server.Recover();
  TakeErrors();
}

}  // namespace
