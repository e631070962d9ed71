/*
 * Drives the how-to-get dialogs through the modal manager, with taps and the back key, and reads
 * back what rows, texts and sorting order show. The fixture logs in and fetches the target access
 * before each test, and the helpers that open dialogs draw on it. Opening spreads over frames, so
 * a test lets frames pass before it reads a dialog. Lookups go by object name, so a test that
 * opens dialogs one after another clears the earlier ones and steps a frame first. The moves
 * counter tells whether a tapped place led away from the dialog.
 */
#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "engine/ui/text/text_locale.h"
#include "net/api/card.h"
#include "net/api/notice.h"
#include "tests/support/game_test.h"
#include "tests/support/languages.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/how_to_get/confirmation_fragment_modal.h"
#include "ui_common/how_to_get/modal_how_to_get_card.h"
#include "ui_common/how_to_get/modal_how_to_get_reward.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Modal::ModalHowToGetCard;
using TAVRO::Modal::ModalHowToGetReward;
using TAVRO::Modal::ModalManager;
using TAVRO::SceneContacts::ConfirmationFragmentModal;
namespace Api = TAVRO::Network::Api;

// Card art comes in bundles, which need the list of them first.
Step LoadManifest() { co_await AssetBundles::Manager::DownloadManifest(); }

class HowToGetTest : public GameTest {
 protected:
  // The order counts: the request for target access goes out after the login, and the manifest is
  // in before a test opens a dialog that shows card art.
  HowToGetTest() {
    Stage();
    LogIn();
    auto request = New<Api::InfoGetTargetAccess>();
    request->post_data.scene_type = 1;
    targetAccess = Send(request)->response_data->target_access;
    Run(LoadManifest());
  }

  /// Opens the reward dialog on the scene manager's host, as callers do, and waits until it shows.
  void OpenReward(int collectionId, bool bDestroyBySelect = false) {
    // Started and not awaited, as the coroutine goes on while the dialog is up and nobody has
    // closed it yet. The callback at the end captures the fixture, so each move a dialog reports
    // lands in its counter.
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        ModalManager::OpenHowToGetReward(collectionId, targetAccess, nullptr, bDestroyBySelect, 0,
                                         0, {kNoOwner, [this] { ++moves; }}));
    driver.WaitUntil([] { return ModalManager::IsOpen<ModalHowToGetReward>(); }, "the dialog");
    // These frames come after the dialog counts as open, to let it settle before rows and texts
    // are read.
    driver.Frames(30);
    reward = Find<ModalHowToGetReward>("Modal_HowToGet_Reward");
  }
  /// The fragments dialog of card 1020 with the places the server names, once it shows.
  Ref<ConfirmationFragmentModal> OpenFragments() {
    // Routes are looked up by the fragment's item id, 11020, while the dialog itself is opened by
    // the card's id, 1020. Null comes back when the server names no routes for the item, so
    // callers assert on the result before using it.
    const auto routes = targetAccess->GetTypeAndId(TAVRO::Network::TaTargetType::Item, 11020);
    if (!routes) return nullptr;
    // Unlike the reward dialog, this one is handed back by the call itself, so no lookup by name
    // is needed, only frames for it to show.
    const auto parts =
        ModalManager::OpenHowToGetCardFragment(1020, routes->access, nullptr, 0, true, nullptr);
    driver.Frames(30);
    return parts;
  }
  /// What each row shows, in order.
  template <class Rows>
  static std::vector<std::string> Names(const Rows& rows) {
    std::vector<std::string> names;
    // Every row needs a child called Name that bears a Text. The names keep the order of the rows,
    // which lets one ElementsAre check content, order and count together.
    for (const auto& row : rows)
      names.push_back(row->transform()->Find("Name")->template GetComponent<Text>()->text);
    return names;
  }
  // Reads the marker's own switch, not whether it can be seen, so the answer does not depend on
  // its parents being active.
  static bool IsClosed(const Ref<TAVRO::SceneContacts::ConfirmationAccessUI>& row) {
    return row->transform()->Find("Closed")->gameObject()->activeSelf();
  }
  // Takes the dialog's object name, so it serves whichever dialog has a Card/textMessage below it;
  // that dialog has to be showing.
  static std::string Message(std::string_view dialog) {
    return GameObject::Find(dialog)
        ->transform()
        ->Find("Card/textMessage")
        ->GetComponent<Text>()
        ->text;
  }

  /// Every text of the dialog within its box.
  template <class Dialog>
  static void ExpectTextsFit(const Ref<Dialog>& dialog) {
    // One unit of slack is left on each side: in a box 100 wide, a text of 100.6 passes and one of
    // 101.5 fails. The checks do not stop at the first failure, so one run names every text that
    // is too big.
    for (const Ref<Text>& text : dialog->template GetComponentsInChildren<Text>()) {
      const Vec2 box = text->transform()->rect().size();
      EXPECT_LE(text->layout().size.x, box.x + 1) << text->text;
      EXPECT_LE(text->layout().size.y, box.y + 1) << text->text;
    }
  }

  // Fetched once in the constructor and shared by every dialog the test opens.
  Shared<TAVRO::Network::Response::TargetAccess> targetAccess;
  // The dialog OpenReward opened last; it is of use only until that dialog is closed or removed.
  Ref<ModalHowToGetReward> reward;
  // Raised by the callback given in OpenReward, so dialogs a test opens by other means do not
  // count here.
  int moves = 0;
};

TEST_F(HowToGetTest, ACollectionListsItsOpenPlacesFirstAndLeavesTheRankingToTheHunt) {
  OpenReward(40102);
  // Exactly two rows may come, so a ranking listed anywhere, even at the end, would fail this.
  EXPECT_THAT(Names(reward->Items()),
              testing::ElementsAre("Starlit Festival", testing::StartsWith("1-7 Opening Night")));
  EXPECT_FALSE(IsClosed(reward->Items()[0]));
  EXPECT_EQ(Find<Text>("textItemName")->text, "Night Off");
  // The message follows the last place the server named, shown or not.
  EXPECT_EQ(Message("Modal_HowToGet_Reward"), "Clear these to get this reward.");
  Shot("how_to_get_reward");

  // An app that suspends itself hides the dialogs over it; the back key then leaves them be.
  reward->gameObject()->SetActive(false);
  driver.Back();
  // Gives a wrong close the time to happen before the dialog is shown again and checked.
  driver.Frames(5);
  reward->gameObject()->SetActive(true);
  EXPECT_TRUE(ModalManager::IsOpen<ModalHowToGetReward>());
  driver.Back();
  driver.WaitUntil([] { return !ModalManager::IsOpen<ModalHowToGetReward>(); }, "the close");
  // Closing with the back key is no move, so the callback must not have run.
  EXPECT_EQ(moves, 0);
}

TEST_F(HowToGetTest, APlaceNotOpenYetSaysSoAndTheLastPlaceSetsTheMessage) {
  OpenReward(40502);
  // Asserted, not just expected, because the second row is indexed below.
  ASSERT_EQ(reward->Items().size(), 2u);
  EXPECT_THAT(Names(reward->Items()), testing::ElementsAre("Present box", "Lamplight Festival"));
  EXPECT_TRUE(IsClosed(reward->Items()[1]));
  // The closed ranking ends the list, so the message is not the present's.
  EXPECT_EQ(Message("Modal_HowToGet_Reward"), "Clear these to get this reward.");
  // Row objects count from 1 and Items from 0, so Row2 is the closed Items()[1].
  driver.Tap("Row2/Go");
  driver.WaitFor(ByText("This is not open yet."));
  EXPECT_EQ(moves, 0);
  driver.Tap(ByText("Close"));
  driver.WaitUntil([] { return !ModalManager::IsOpen<ModalHowToGetReward>(); }, "the close");
}

TEST_F(HowToGetTest, ARewardOfACardNotOwnedLeadsToTheCardAndToItsFragments) {
  OpenReward(32001);
  EXPECT_THAT(Names(reward->Items()),
              testing::ElementsAre("Get the card itself", "Collect its fragments"));
  // 10 held of the 50 needed, which is why collecting is still offered; with 60 held, further
  // down, it no longer is.
  EXPECT_EQ(Find<Text>("textFragmentNum")->text, "Fragments 10/50");
  Shot("how_to_get_reward_routes");

  driver.Tap("Row1/Go");
  driver.WaitUntil([] { return ModalManager::IsOpen<ModalHowToGetCard>(); }, "the card dialog");
  driver.Frames(30);
  const auto card = Find<ModalHowToGetCard>("Modal_HowToGet_Card");
  // The card dialog opens over the reward dialog, which stays open beneath it, so it has to sort
  // higher.
  EXPECT_GT(card->SortingOrder(), reward->SortingOrder());
  EXPECT_EQ(Find<Text>("textCardName")->text, "Not for Sale");
  // The art loads on its own time, and the picture taken below should include it.
  driver.WaitUntil([] { return !TAVRO::Common::Card::CardLoader::isloading(); }, "the art");
  driver.Frames(20);
  // The dialog hands out its controller as a weak reference, so it is locked and checked before
  // its rows are read.
  const auto controller = card->Controller.lock();
  ASSERT_TRUE(controller);
  EXPECT_THAT(Names(controller->Rows()),
              testing::ElementsAre("Starlit Festival", "Collect its fragments",
                                   testing::StartsWith("Next Chapter")));
  Shot("how_to_get_card");
  driver.Back();
  // Checked before waiting for the close, while the sound is still playing.
  EXPECT_TRUE(TAVRO::Util::Sound::SePlayer::IsPlaying(TAVRO::Util::Sound::SeId::Cancel))
      << "the back key presses the close button";
  driver.WaitUntil([] { return !ModalManager::IsOpen<ModalHowToGetCard>(); }, "the card to close");
  EXPECT_TRUE(ModalManager::IsOpen<ModalHowToGetReward>());

  // With the card dialog gone, Row2 is again the reward dialog's second row, the one for the
  // fragments.
  driver.Tap("Row2/Go");
  driver.WaitUntil([] { return ModalManager::IsOpen<ConfirmationFragmentModal>(); }, "fragments");
  driver.Frames(30);
  const auto parts = Find<ConfirmationFragmentModal>("Modal_HowToGet_Card_Parts");
  EXPECT_THAT(Names(parts->Rows()),
              testing::ElementsAre(testing::StartsWith("1-4 First Rehearsal"), "Tonight's rounds",
                                   "Starlight Summons", testing::StartsWith("1-7 Opening Night")));
  Shot("how_to_get_fragments");
  // The reward and fragments dialogs are both still open here; they must go before OpenReward
  // looks up a new dialog of the same name.
  ModalManager::RemoveAllModalObjects();
  driver.Frames(1);

  // With fragments enough to make the card, making it is the one way offered.
  TAVRO::Data::CardDataManager::SetFragment(*FromJson<TAVRO::Network::Response::Fragment>(
      R"({"list":[{"item_id":11020,"have_num":60}]})"));
  OpenReward(32001);
  EXPECT_THAT(Names(reward->Items()), testing::ElementsAre("Make the card"));
  EXPECT_FALSE(GameObject::Find("textFragmentNum")) << "no routes, so no count";
}

// A fragments dialog left open while the player goes to get some is refreshed on his return.
TEST_F(HowToGetTest, TheFragmentsDialogRefreshedShowsTheCountHeldNow) {
  const auto parts = OpenFragments();
  ASSERT_TRUE(parts);
  EXPECT_EQ(Find<Text>("textHave")->text, "Fragments held: 10 of 50");

  // The count held goes into the card data first, since UpdateView is given only the target access
  // and no number.
  TAVRO::Data::CardDataManager::SetFragment(*FromJson<TAVRO::Network::Response::Fragment>(
      R"({"list":[{"item_id":11020,"have_num":30}]})"));
  parts->UpdateView(targetAccess);
  driver.Frames(1);
  EXPECT_EQ(Find<Text>("textHave")->text, "Fragments held: 30 of 50");
  // Four as at the first drawing; rows added to the old ones instead of replacing them would make
  // eight.
  EXPECT_EQ(parts->Rows().size(), 4u) << "the routes are drawn again";
  Shot("how_to_get_fragments_refreshed");
}

TEST_F(HowToGetTest, AnOwnedCardOffersOnlyItsTreeAndAnUnknownRewardOpensNothing) {
  // The card's tree answers closed, so the jump stays here and only the dialog's move is seen.
  constexpr int kTreeCard = 1016;
  // The server's real reply is fetched before the fault is set, then edited, so the canned reply
  // differs from it only in the tree's fields.
  auto tree = New<Api::CardGetTree>();
  tree->post_data.card_id = kTreeCard;
  const auto closed = Send(tree)->response_data;
  ASSERT_TRUE(closed->card_tree);
  closed->card_tree->is_open = 0;
  closed->card_tree->tree = {};
  server.Fail("card/getTree", Fault::Reply(ToJson(*closed)), TestServer::kAlways);
  // The true asks the dialog to close once a place is chosen, which the wait after the tap relies
  // on.
  OpenReward(31601, true);
  EXPECT_THAT(Names(reward->Items()), testing::ElementsAre("The Lead Forgets His Line"));
  driver.Tap("Row1/Go");
  driver.WaitUntil([] { return !ModalManager::IsOpen<ModalHowToGetReward>(); }, "the jump");
  EXPECT_EQ(moves, 1);

  const size_t before = ModalManager::ObjectList().size();
  // Run can wait for the end here, because for an unknown reward the coroutine finishes without a
  // dialog to wait on.
  Run(ModalManager::OpenHowToGetReward(424242, targetAccess, nullptr));
  EXPECT_EQ(ModalManager::ObjectList().size(), before);

  // Thrown away with every dialog, as a restart does, the dialog's step ends with it.
  const Coroutine thrown = Start(ModalManager::OpenHowToGetReward(40202, targetAccess, nullptr));
  driver.WaitUntil([] { return ModalManager::IsOpen<ModalHowToGetReward>(); }, "the dialog");
  ModalManager::RemoveAllModalObjects();
  // Removing the dialog must also release the coroutine waiting on it, or this wait would never be
  // met.
  driver.WaitUntil([&] { return !thrown.IsRunning(); }, "the step to end");

  // Over a dialog of order 5 it takes 6.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      ModalManager::OpenHowToGetReward(40202, targetAccess, nullptr, false, 5));
  driver.WaitUntil([] { return ModalManager::IsOpen<ModalHowToGetReward>(); }, "the dialog");
  EXPECT_EQ(Find<ModalHowToGetReward>("Modal_HowToGet_Reward")->SortingOrder(), 6);
  // The back key waits while the loading overlay shows, as the icon may still be loading.
  driver.WaitUntil([] { return !TAVRO::Common::Loading::LoadingManager::IsViewSimple(); },
                   "the icon");
  driver.Back();
  driver.WaitUntil([] { return !ModalManager::IsOpen<ModalHowToGetReward>(); }, "the close");
}

TEST_F(HowToGetTest, TheDialogFitsItsTextsInEveryLanguage) {
  for (const GameLanguage& played : kGameLanguages) {
    // The language is set before the dialogs open, so their texts are drawn in it from the start.
    PlayIn(played);
    const auto language = played.id;
    OpenReward(32001);
    Shot(Format("how_to_get_reward_{0}", EnumName(language)));
    ExpectTextsFit(reward);
    ModalManager::RemoveAllModalObjects();
    driver.Frames(1);

    const auto fragments = OpenFragments();
    ASSERT_TRUE(fragments);
    Shot(Format("how_to_get_fragments_{0}", EnumName(language)));
    ExpectTextsFit(fragments);
    ModalManager::RemoveAllModalObjects();
    driver.Frames(1);
  }
}

TEST_F(HowToGetTest, EachKindOfRewardShowsItsOwnPicture) {
  // Each picture is a path below the dialog's Card/Reward/Frame.
  const struct {
    int collectionId;
    const char* picture;
  } cases[] = {{70003, "UserIcon/imageUserIcon"},
               {110002, "IconFrame/imageFrame"},
               {50003, "Background/iconBG"},
               // Without its still row, the background's frame still takes the default's place.
               {100601, "Background"},
               {60002, "iconReward"}};
  for (const auto& [collectionId, picture] : cases) {
    OpenReward(collectionId);
    const auto part = GameObject::Find("Modal_HowToGet_Reward")
                          ->transform()
                          ->Find(std::string("Card/Reward/Frame/") + picture);
    ASSERT_TRUE(part) << picture;
    // The part can be found while still switched off, so finding it proves little; the wait is for
    // it to become active along with all its parents.
    driver.WaitUntil([&] { return part->gameObject()->activeInHierarchy(); }, picture);
    Shot(Format("how_to_get_reward_{0}", collectionId));
    ModalManager::RemoveAllModalObjects();
    driver.Frames(1);
  }
}

}  // namespace
