/*
 * Opens the page of the first card in the list and checks how the player moves on from it: by
 * dragging sideways, with the arrows, with the back key and through the dress-up button. The
 * fixture keeps the list's card ids in `order`, so a turn is checked as a step through that vector
 * that wraps at its ends. `Pager()` looks the page up afresh on each call, and the tests wait for
 * the views before they read its card id.
 */
#include <gmock/gmock.h>

#include "cards/detail/card_info_sub_ui.h"
#include "cards/detail/card_info_ui.h"
#include "cards/list/card_list_ui.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "engine/scene/scenes.h"
#include "net/api/card.h"
#include "tests/cards/cards_test.h"
#include "ui_common/tabs/setting_value.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Data::CardDataManager;
using TAVRO::SceneContacts::CardInfoUI;

class CardPagerTest : public CardsTest {
 protected:
  /// The page of the list's first card; the neighbours are those of the list's order.
  void OpenFirstCard() {
    OpenCards();
    order.clear();
    for (const auto& card : CardDataManager::GetCharaCardList(CardDataManager::CardSortType::rare,
                                                              false, {}, {}, false))
      order.push_back(card->row().card_id);
    TapCard(*CardDataManager::GetCharaCardByCardID(order[0]));
    WaitForViews();
    WaitForNetwork();
  }
  static Ref<CardInfoUI> Pager() {
    return GameObject::Find("CardInfo")->GetComponent<CardInfoUI>();
  }
  void Swipe(Vec2 offset) {
    // Two page objects take turns at the front, so the drag has to go to the scroll area of the
    // one showing now.
    const bool first = Pager()->Front()->transform()->parent()->name() == "Page1";
    driver.Drag(first ? "Page1/limitScrollRect" : "Page2/limitScrollRect", offset);
    WaitForViews();
    driver.Frames(3);
  }
  std::vector<int> order;
};

TEST_F(CardPagerTest, ADragTurnsOnlyPastASixteenthOfTheWidthSidewaysAndOnePageAtMost) {
  OpenFirstCard();
  const float distance = TAVRO::Common::SettingValue::swipeJudgmentDistance();
  EXPECT_FLOAT_EQ(distance, 1920.0f / 16);
  // Drops the requests made while opening, so the single `card/getTree` counted below belongs to
  // the one drag that turned.
  server.ForgetReceived();

  Swipe({distance, 0});
  EXPECT_EQ(Pager()->cardId(), order[0]) << "exactly the distance does not turn";
  Swipe({0, 100});
  EXPECT_EQ(Pager()->cardId(), order[0]) << "straight up never turns";

  // With a width of 1920 the distance is 120: a drag of 120 stayed, 121 turns.
  Swipe({distance + 1, 0});
  EXPECT_EQ(Pager()->cardId(), order.back()) << "to the right is the previous card, wrapping";
  WaitForNetwork();
  EXPECT_EQ(server.Count("card/getTree"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::CardGetTree>().card_id, order.back());

  // 480 to the left is four times the distance, yet it moves one step, from the last card round to
  // the first.
  Swipe({-4 * distance, 0});
  EXPECT_EQ(Pager()->cardId(), order[0]) << "a long drag turns one page only";
  driver.Seconds(0.4f);
  Shot("cards_pager");
}

TEST_F(CardPagerTest, TheArrowsTurnThroughTheListOrderAndBackReturnsToTheList) {
  OpenFirstCard();
  driver.Tap("CardInfo/Next");
  WaitForViews();
  EXPECT_EQ(Pager()->cardId(), order[1]);
  driver.Tap("CardInfo/Previous");
  WaitForViews();
  EXPECT_EQ(Pager()->cardId(), order[0]);
  driver.Back();
  WaitForViews();
  EXPECT_TRUE(driver.IsTappable("CardList/Sort"));
}

}  // namespace

namespace {

// The dress-up button opens the dress-up app behind that app's own splash picture.
TEST_F(CardPagerTest, TheDressUpButtonOpensItsAppBehindItsSplash) {
  OpenFirstCard();
  const bool first = Pager()->Front()->transform()->parent()->name() == "Page1";
  driver.Tap(first ? "Page1/DressUp" : "Page2/DressUp");
  bool pictureShown = false;
  driver.WaitUntil(
      [&] {
        const auto picture = GameObject::Find("App");
        // Latched with `|=` because the picture may be gone again by the time the scene has loaded
        // and the wait ends.
        pictureShown |= picture && picture->GetComponent<RawImage>()->texture;
        return Scenes::Find("SceneVestaire") && !SceneManager::IsLoading();
      },
      "the dress-up app");
  SettleApps();
  EXPECT_TRUE(pictureShown) << "the dress-up app's own picture covered the screen";
  Scenes::Unload("SceneVestaire");
  SettleApps();
}

}  // namespace
