/*
 * Sends the card requests to the local server and compares the reply, the coins and the stored
 * card with what the rules should give. `OnServer` reaches into the server's own state to pick a
 * card, prepare it or read it back, while `Send` goes through the client's request as the game
 * does. The tests take a copy of a card before the request and a second copy afterwards, so the
 * two can be compared. The last test turns to the client's side and checks the loading overlay of
 * a request that is cut off.
 */
#include <gmock/gmock.h>

#include "devserver/player/cards.h"
#include "devserver/player/wallet.h"
#include "net/api/card.h"
#include "net/response_cache.h"
#include "tests/support/game_test.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::Status;

class CardServerTest : public GameTest {
 protected:
  void SetUp() override { LogIn(); }

  /// The veteran's first card that is below its level cap by at least `room` levels.
  Shared<TAVRO::Network::Response::OwnedCard> CardWithRoom(int room) {
    Shared<TAVRO::Network::Response::OwnedCard> found;
    OnServer([&](devserver::Call& call) {
      for (const auto& card : call.Get<devserver::Cards>().chara) {
        if (card->max_level - card->level >= room) {
          // A copy, not the server's own object: a later level-up must not change the "before"
          // values that the tests compare with. The result stays null when no card has the room,
          // so callers assert on it first.
          found = MakeShared<TAVRO::Network::Response::OwnedCard>(*card);
          return;
        }
      }
    });
    return found;
  }
  Shared<TAVRO::Network::Response::OwnedCard> ServerCard(int cardId) {
    Shared<TAVRO::Network::Response::OwnedCard> found;
    OnServer([&](devserver::Call& call) {
      // The found card is dereferenced unchecked, so `cardId` must be one the player owns.
      found = MakeShared<TAVRO::Network::Response::OwnedCard>(
          *call.Get<devserver::Cards>().Find(cardId));
    });
    return found;
  }
  int Coins() {
    int coins = 0;
    OnServer(
        [&](devserver::Call& call) { coins = devserver::CountOf(call, devserver::kCoinItemId); });
    return coins;
  }
  Ref<Api::CardUpLv> UpLv(int cardId, int count) {
    auto request = New<Api::CardUpLv>();
    request->post_data.card_id = cardId;
    request->post_data.lv_count = count;
    // Several tests expect a refusal, and a failure dialog would be left standing over the game.
    request->IsDisplayModalIfFailed = false;
    return Send(request);
  }
};

// The price is the exp still missing plus every level passed, at the setting's 33 percent.
TEST_F(CardServerTest, ALevelUpChargesWhatTheClientShowsAndRaisesTheCard) {
  const auto card = CardWithRoom(3);
  ASSERT_TRUE(card);
  // `next_need_exp` covers what is left of the current level; the loop adds the full need of the
  // two levels passed after it. From level 5, rows 6 and 7 are added and the card ends at 8.
  int exp = card->next_need_exp;
  OnServer([&](devserver::Call& call) {
    for (const auto& lv : call.master().master_card_lv.list)
      if (lv->lv == card->level + 1 || lv->lv == card->level + 2) exp += lv->need_exp;
  });
  const int coins = Coins();
  const auto request = UpLv(card->card_id, 3);
  ASSERT_TRUE(request->IsSuccess());
  // Multiplied before the division, which drops the fraction: 250 exp cost 8250 / 100 = 82 coins.
  EXPECT_EQ(Coins(), coins - exp * 33 / 100);
  const auto raised = ServerCard(card->card_id);
  EXPECT_EQ(raised->level, card->level + 3);
  // `exp` on the card is a running total that does not start again at each level, so the whole sum
  // is added.
  EXPECT_EQ(raised->exp, card->exp + exp);
  EXPECT_GT(raised->param_pride, card->param_pride);
  const auto reply = request->response_data->chara_card->list.Find(
      [&](const auto& row) { return row->card_id == card->card_id; });
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->level, card->level + 3);
}

TEST_F(CardServerTest, ALevelUpPastTheCapOrBeyondTheCoinsIsRefusedAndChangesNothing) {
  // Room for two levels means that the one-level request below stays under the cap, leaving the
  // missing coins as the reason for its refusal.
  const auto card = CardWithRoom(2);
  ASSERT_TRUE(card);
  const int coins = Coins();
  // One level more than fits: at level 8 with a cap of 10 this asks for 3.
  EXPECT_FALSE(UpLv(card->card_id, card->max_level - card->level + 1)->IsSuccess());
  SetServerCount(devserver::kCoinItemId, 0);
  EXPECT_FALSE(UpLv(card->card_id, 1)->IsSuccess());
  EXPECT_EQ(ServerCard(card->card_id)->level, card->level);
  // The coins come back first, so that the count of 0 is refused for itself and not for an empty
  // purse.
  SetServerCount(devserver::kCoinItemId, coins);
  EXPECT_FALSE(UpLv(card->card_id, 0)->IsSuccess());
}

TEST_F(CardServerTest, SelectSetImageAndTreeAnswerFromThePlayersCards) {
  const auto card = CardWithRoom(0);
  ASSERT_TRUE(card);
  OnServer([&](devserver::Call& call) {
    const auto row = call.Get<devserver::Cards>().Find(card->card_id);
    // Written straight into the server's row: the flag is set so that selecting the card has
    // something to clear, and the highest picture is 1 so that 1 is accepted and 2 is just past
    // the end.
    row->new_flag = 1;
    row->max_image_no = 1;
  });
  auto select = New<Api::CardSelect>();
  select->post_data.card_id = card->card_id;
  EXPECT_TRUE(Send(select)->IsSuccess());
  EXPECT_EQ(ServerCard(card->card_id)->new_flag, 0);

  // The accepted number comes first. The stored picture is read after the two refusals, which
  // shows that they left it at 1.
  for (const auto& [imageNo, accepted] : {std::pair{1, true}, {2, false}, {-1, false}}) {
    auto image = New<Api::CardSetImage>();
    image->post_data.card_id = card->card_id;
    image->post_data.image_no = imageNo;
    image->IsDisplayModalIfFailed = false;
    EXPECT_EQ(Send(image)->IsSuccess(), accepted) << imageNo;
  }
  EXPECT_EQ(ServerCard(card->card_id)->image_no, 1);

  auto tree = New<Api::CardGetTree>();
  tree->post_data.card_id = card->card_id;
  ASSERT_TRUE(Send(tree)->IsSuccess());
  const auto& answered = *tree->response_data->card_tree;
  EXPECT_EQ(answered.is_open, 1) << "every card has a tree";
  EXPECT_EQ(answered.card_id, card->card_id);
  EXPECT_FALSE(answered.tree.empty());
}

// Every card of the sample names its tree, whose layout the pack checks is there.
TEST_F(CardServerTest, EverySampleCardHasATree) {
  const auto& tables = TAVRO::Network::ResponseCache::Tables();
  // An empty table would let the loop below pass without checking a card.
  ASSERT_FALSE(tables.master_chara_card.list.empty());
  for (const auto& card : tables.master_chara_card.list)
    EXPECT_FALSE(card->tree_code.empty()) << card->card_code;
  for (const auto& card : tables.master_memory_card.list)
    EXPECT_FALSE(card->tree_code.empty()) << card->card_code;
}

}  // namespace

namespace {

// A request step that is stopped half-way, as when its screen goes, takes its overlay with it.
TEST_F(CardServerTest, AStoppedRequestStepTakesItsLoadingOverlayWithIt) {
  Stage();
  // A stalled reply keeps the step waiting, so the overlay is still up when its owner is
  // destroyed.
  server.Fail("card/getTree", Fault::Stall());
  const Ref<GameObject> owner = GameObject::Create("Owner");
  const auto host = owner->AddComponent<BehaviourBase>();
  host->StartCoroutine(TAVRO::SceneContacts::ContactsApiManager::CardGetTree(1001, true));
  driver.Frames(3);
  EXPECT_TRUE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
  // The coroutine runs on a behaviour of this object, so destroying the object is what stops it
  // half-way.
  Destroy(owner);
  driver.Frames(3);
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
  // The stall is lifted before the wait for the network, so that the held request does not outlast
  // the test.
  server.Recover();
  WaitForNetwork();
}

}  // namespace
