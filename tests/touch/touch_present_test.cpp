// The closing present turns from visit to visit: an item, then a card fragment, then a card of the
// character, each shown in the box and named in the toast.
#include <algorithm>

#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "devserver/player/cards.h"
#include "devserver/player/touch_visits.h"
#include "net/response_cache.h"
#include "tests/touch/touch_test.h"

namespace {

using TAVRO::Localize::LocalizeManager;

/// Aurend's cards in master order, the first fragment of the master items.
constexpr std::pair<int, const char*> kAurendsCards[] = {{1001, "Half-Hour Call"},
                                                         {1008, "Notes After Dark"},
                                                         {1016, "The Lead Forgets His Line"},
                                                         {1022, "Curtain Call Rehearsal"},
                                                         {1029, "The Seventh Lamp"}};
constexpr int kFirstFragment = 11016;
constexpr const char* kFirstFragmentName = "Fragment: The Lead Forgets His Line";

struct PresentCase {
  int visitsFinished;
  const char* name;  // none: the first card of his the player lacks
};

class TouchPresentTest : public TouchTest, public testing::WithParamInterface<PresentCase> {
 protected:
  bool HoldsCard(int cardId) {
    bool held = false;
    OnServer([&](devserver::Call& call) {
      held = static_cast<bool>(call.Get<devserver::Cards>().Find(cardId));
    });
    return held;
  }
};

TEST_P(TouchPresentTest, TheBoxNamesWhatTheServerGave) {
  EnterVisit(kDropBy, {{kFirstFragment, 0}});
  const auto lacked = std::ranges::find_if(
      kAurendsCards, [this](const auto& card) { return !HoldsCard(card.first); });
  ASSERT_NE(lacked, std::end(kAurendsCards));
  const char* name = GetParam().name ? GetParam().name : lacked->second;
  // The kind is chosen when the last moment is reported.
  const int finished = GetParam().visitsFinished;
  OnServer([finished](devserver::Call& call) {
    call.Get<devserver::TouchVisits>().finished = finished;
  });
  PlayToThePresent();
  driver.WaitFor(ByText(Format(LocalizeManager::Get("SKINSHIP_RECEIVE_RETURN_ITEM"), name)));
  Shot(Format("touch_present_{0}", finished));
  if (finished == 1) EXPECT_EQ(ServerCount(kFirstFragment), 1);
  if (finished == 2) EXPECT_TRUE(HoldsCard(lacked->first));
  driver.TapAt({960, 1000});
  ReadLines();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneTouch); }, "the way home");
}

INSTANTIATE_TEST_SUITE_P(Kinds, TouchPresentTest,
                         testing::Values(PresentCase{1, kFirstFragmentName},
                                         PresentCase{2, nullptr}));

class TouchGiveBackTest : public TouchTest {
 protected:
  static constexpr int kHoneyDrops = 21;
};

// A festival sweet on the last action: his thanks bring a box of their own, then the visit's
// present comes in a second box.
TEST_F(TouchGiveBackTest, ASweetOnTheLastActionIsAnsweredWithABoxBeforeTheVisitsPresent) {
  EnterFirstAction({{kStarCandy, 1}, {kMoonBun, 0}, {kHoneyDrops, 0}});
  for (int action = 0; action < 2; ++action) {
    WaitForState(SequenceType::MAIN);
    driver.Tap("IgnoreButton/Ignore");
    ReadLines();
  }
  WaitForState(SequenceType::MAIN);
  CarryFirstItemTo(PartOnScreen("Body"));
  driver.WaitFor(ByText("Gratefully received."));
  ReadLines();
  driver.WaitFor(ByText("A sweet deserves a sweet."));
  ReadLines();
  const std::string toast = LocalizeManager::Get("SKINSHIP_RECEIVE_RETURN_ITEM");
  driver.WaitFor(ByText(Format(toast, "Honey Drops")));
  Shot("touch_give_back");
  EXPECT_EQ(ServerCount(kHoneyDrops), 1) << "given back for the sweet";
  driver.TapAt({960, 1000});
  driver.WaitFor(ByText("Something in return."));
  ReadLines();
  driver.WaitFor(ByText(Format(toast, "Moon Buns")));
  EXPECT_EQ(ServerCount(kMoonBun), 3) << "and the visit's own present";
  driver.TapAt({960, 1000});
  ReadLines();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneTouch); }, "the way home");
}

}  // namespace

namespace {

class TouchPresentNameTest : public TouchTest {
 protected:
  static constexpr int kHalfHourCall = 1001;

  void Open(const Ref<TAVRO::SceneTouch::UI::TouchUI>& ui) {
    ui->StartCoroutine(ui->PlayAppearPresentAnimation());
    driver.Frames(2);
    ui->StartCoroutine(ui->PlayOpenPresentAnimation());
  }
};

TEST_F(TouchPresentNameTest, ACardAfterSeveralOfAnItemIsNamedAsOneCard) {
  EnterVisit(kDropBy, {{kMoonBun, 3}});
  const auto ui = TAVRO::SceneTouch::UI::TouchUI::Instance();
  ASSERT_TRUE(ui);
  const std::string toast = LocalizeManager::Get("SKINSHIP_RECEIVE_RETURN_ITEM");
  ui->CreateReturnPresentItem(TAVRO::Data::ItemDataManager::Get(kMoonBun), 3, nullptr);
  Open(ui);
  driver.WaitFor(ByText(Format(toast, "Moon Buns")));
  driver.WaitUntilGone(ByText(Format(toast, "Moon Buns")));
  ui->ReleaseReturnPresent();
  // A card whose name ends in a word that has a plural.
  TAVRO::Network::ResponseCache::Tables().GetCharaCard(kHalfHourCall)->card_name = "Moon Bun";
  auto card = MakeShared<TAVRO::Network::Response::CardResult>();
  card->card_id = kHalfHourCall;
  card->card_type = 1;
  card->card_lv = 1;
  ui->CreateReturnPresentItem(card, nullptr);
  Open(ui);
  driver.WaitFor(ByText(Format(toast, "Moon Bun")));
  EXPECT_FALSE(driver.IsVisible(ByText(Format(toast, "Moon Buns"))));
}

}  // namespace
