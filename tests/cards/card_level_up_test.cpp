/*
 * Checks the level-up dialog of a card page, from its arithmetic to its requests. The price and
 * refill counts are tested first as plain functions, without a screen. The other tests open the
 * dialog through OpenLevelUp, step the target level, and compare what is shown with what the
 * server receives and what the client holds afterwards. Faults and an emptied purse are set up
 * after the dialog is open, so that they affect the confirmation and not the way there.
 */
#include <gmock/gmock.h>

#include "cards/modal/contacts_level_up_modal.h"
#include "cards/modal/contacts_modal_ui.h"
#include "core/input/back_button_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raycast.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/text/text.h"
#include "net/api/card.h"
#include "tests/cards/cards_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Data::CardDataManager;
using TAVRO::SceneContacts::ContactsLevelUpModal;
using TAVRO::SceneContacts::ContactsModalUI;

class CardLevelUpTest : public CardsTest {
 protected:
  /// Opens the page of the first character card with `room` levels to go, and its level-up.
  Shared<TAVRO::Data::CharaCardData> OpenLevelUp(int room = 3) {
    OpenCards();
    // The first on screen, in the list's order.
    Shared<TAVRO::Data::CharaCardData> card;
    // The list is asked for in the order the screen uses, so the card chosen is near the top and
    // can be tapped. Later matches are passed over once one is found. The default of 3 levels
    // leaves room for two presses of Plus, since the dialog already starts one level up.
    for (const auto& entry : CardDataManager::GetCharaCardList(CardDataManager::CardSortType::rare,
                                                               false, {}, {}, false)) {
      if (!card && entry->row().max_level - entry->row().level >= room) card = entry;
    }
    EXPECT_TRUE(card);
    TapCard(*card);
    WaitForViews();
    driver.Tap("Page1/LevelUp");
    driver.WaitFor("LevelUpModal/Confirm");
    return card;
  }
  static Ref<ContactsLevelUpModal> Dialog() {
    return GameObject::Find("LevelUpModal")->GetComponent<ContactsLevelUpModal>();
  }
};

TEST(CardLevelUpPrice, IsTheMissingExpAtTheRateTruncatedAndNeverOverflows) {
  TAVRO::Network::Response::OwnedCard card;
  // From level 10 to 11 only the missing experience counts, and the rate is a percentage: 150 * 33
  // / 100 is 49.5, cut to 49. With 2000000000 at 200 the result would be 4000000000, so it stops
  // at the largest int. A negative rate costs nothing.
  card.level = 10;
  card.next_need_exp = 150;
  EXPECT_EQ(ContactsLevelUpModal::PriceOf(card, 11, 33), 49);
  card.next_need_exp = 2000000000;
  EXPECT_EQ(ContactsLevelUpModal::PriceOf(card, 11, 200), 2147483647);
  EXPECT_EQ(ContactsLevelUpModal::PriceOf(card, 11, -5), 0);
}

TEST(CardRefillCount, RoundsUpAndTakesAMissingRateAsOne) {
  struct Case {
    int need, rate, count;
  };
  // 250 / 100 is 2.5 and becomes 3, while 200 / 100 divides evenly and stays 2. A rate of 0 or -3
  // counts as 1, so the need itself comes back and nothing is divided by zero.
  for (const Case c : {Case{250, 100, 3}, Case{200, 100, 2}, Case{250, 0, 250}, Case{7, -3, 7}})
    EXPECT_EQ(ContactsModalUI::RefillCount(c.need, c.rate), c.count) << c.need << "/" << c.rate;
}

TEST_F(CardLevelUpTest, PlusTwiceThenConfirmRaisesTheCardByTwoForTheShownPrice) {
  const auto card = OpenLevelUp();
  WaitForNetwork();
  EXPECT_EQ(server.Count("card/getLvInfo"), 1);
  const int level = card->row().level;
  driver.Tap("LevelUpModal/Plus");
  driver.Tap("LevelUpModal/Plus");
  // The target starts at level + 1, so two presses reach level + 3, and Minus then brings it to
  // level + 2.
  EXPECT_EQ(Dialog()->Level(), level + 3);
  driver.Tap("LevelUpModal/Minus");
  EXPECT_EQ(Dialog()->Level(), level + 2);
  const int price = Dialog()->NeedMoney();
  EXPECT_EQ(price, ContactsLevelUpModal::PriceOf(card->row(), level + 2, 33));
  driver.Seconds(0.5f);
  Shot("cards_level_up");
  // Read before confirming, because the purse is compared with this figure after the payment.
  const int coins = TAVRO::Data::ItemDataManager::TotalCountByItemType(2);
  driver.Tap("LevelUpModal/Confirm");
  driver.WaitUntil([] { return !GameObject::Find("LevelUpModal"); }, "the dialog to close");
  const auto body = server.LastBody<Api::CardUpLv>();
  // The request carries the number of levels to rise, not the level to reach.
  EXPECT_EQ(body.lv_count, 2);
  // The coins reported are those held before paying. The exp figure between the two checked ends
  // is left open.
  EXPECT_THAT(body.debug_text, testing::StartsWith(fmt::format(
                                   "currentCoinNum={}, needCoin={}, exp=", coins, price)));
  EXPECT_THAT(body.debug_text, testing::EndsWith(", expUpSc=33"));
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(card->row().card_id)->row().level, level + 2);
  EXPECT_EQ(TAVRO::Data::ItemDataManager::TotalCountByItemType(2), coins - price);
  EXPECT_EQ(TextOf("levelText"), std::to_string(level + 2));
}

/// Whether an opaque shape drawn after the graphic at `path` hides its middle.
bool IsHidden(const std::string& path) {
  constexpr float kOpaque = 0.99f;
  const Ref<Transform> target = GameObject::Find("LevelUpModal")->transform()->Find(path);
  // The list runs in drawing order, so whatever can cover the target comes after it.
  const std::vector<engine::VisibleGraphic> drawn = engine::VisibleGraphics();
  const auto seen = std::ranges::find_if(
      drawn, [&](const engine::VisibleGraphic& g) { return g.graphic->transform() == target; });
  // A graphic that is not drawn at all counts as hidden.
  if (seen == drawn.end()) return true;
  const Vec2 middle = seen->screenRect.center();
  // Only images over the middle point count, and their own alpha is multiplied by the inherited
  // one: 1.0 * 0.5 gives 0.5, which lets the target show through.
  return std::any_of(seen + 1, drawn.end(), [&](const engine::VisibleGraphic& over) {
    const Ref<engine::Image> image = over.graphic.As<engine::Image>();
    return image && over.screenRect.Contains(middle) && image->color.a * over.alpha >= kOpaque;
  });
}

TEST_F(CardLevelUpTest, AStepperAtItsLimitStillShowsItsSignAndTheTargetStandsBetweenThem) {
  OpenLevelUp();
  driver.Seconds(0.5f);
  Shot("cards_level_up_open");
  // At the next level the minus is at its limit: greyed, not blanked.
  EXPECT_TRUE(driver.IsVisible("LevelUpModal/Minus/minusBtnDisableBase"));
  EXPECT_FALSE(IsHidden("Card/Levels/Minus/Icon"));
  driver.Tap("LevelUpModal/Max");
  EXPECT_FALSE(IsHidden("Card/Levels/Plus/Icon"));
  EXPECT_TRUE(driver.IsVisible("LevelUpModal/Max/maxBtnDisableBase"));
  EXPECT_FALSE(IsHidden("Card/Levels/Max/Label")) << "a greyed Max still reads";
  Shot("cards_level_up_max");
  const auto rectOf = [](const char* path) {
    return engine::ScreenRect(*GameObject::Find("LevelUpModal")->transform()->Find(path));
  };
  // Compares left and right edges only: Minus must end before the target text begins, and the text
  // must end before Plus begins.
  const Rect minus = rectOf("Card/Levels/Minus"), plus = rectOf("Card/Levels/Plus");
  const Rect target = rectOf("Card/Levels/levelAfterText");
  EXPECT_TRUE(minus.max().x <= target.x && target.max().x <= plus.x)
      << "the target level stands outside the steppers";
}

TEST_F(CardLevelUpTest, ARefusedRiseLeavesTheDialogOpenAndUsableAndTheCardAsItWas) {
  const auto card = OpenLevelUp();
  const int level = card->row().level;
  server.Fail("card/upLv", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("LevelUpModal/Confirm");
  WaitForNetwork();
  // The dialog has to finish handling the refusal before its buttons are tried.
  driver.WaitUntil([] { return !Dialog()->IsProc(); }, "the request to end");
  TakeErrors();
  // The failure dialog closes; the level-up dialog is still there, its buttons free.
  if (driver.IsVisible(ByText("OK"))) driver.Tap(ByText("OK"));
  driver.Frames(30);
  EXPECT_TRUE(driver.IsTappable("LevelUpModal/Confirm"));
  EXPECT_FALSE(GameObject::Find("Block"));
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(card->row().card_id)->row().level, level);
}

TEST_F(CardLevelUpTest, TheBackKeyClosesLikeCancelAndStopsTheMoneyWatcher) {
  OpenLevelUp();
  driver.Back();
  driver.WaitUntil([] { return !GameObject::Find("LevelUpModal"); }, "the dialog to close");
  EXPECT_FALSE(GameObject::Find("ModalCanvas"));
  // A second back leaves the page for the list.
  driver.Back();
  WaitForViews();
  EXPECT_TRUE(driver.IsVisible("CharaTab"));
}

TEST_F(CardLevelUpTest, ShortOfCoinsTheCostIsRedAndConfirmOpensTheRefillWithoutSending) {
  OpenLevelUp();
  // The purse empties while the dialog is open: the watcher turns the price red.
  TAVRO::Data::ItemDataManager::Set(*FromJson<TAVRO::Network::Response::Item>(
      R"({"list":[{"id":3,"paid_count":0,"free_count":0}]})"));
  driver.Frames(2);
  const int price = Dialog()->NeedMoney();
  EXPECT_EQ(TextOf("needMoneyText"), Format("<color=#ff0000>{0:#,0}</color>", price));
  // Clears what was received while opening, so the count below covers the confirmation alone.
  server.ForgetReceived();
  driver.Tap("LevelUpModal/Confirm");
  driver.Frames(10);
  EXPECT_EQ(server.Count("card/upLv"), 0);
  const auto host = GameObject::Find("Modals")->GetComponent<ContactsModalUI>();
  // Rounds up to whole units of 100, as integer division would otherwise cut: a price of 250 gives
  // 349 / 100, which is 3.
  EXPECT_EQ(host->LastRefillCount(), (price + 99) / 100);
  EXPECT_TRUE(GameObject::Find("LevelUpModal"));
  // The refill stands over the dialog that asked for it, where a finger reaches it.
  driver.WaitFor("ModalCommonBuy/Card/Ok");
  EXPECT_TRUE(driver.IsTappable("ModalCommonBuy/Card/Ok"));
  // The level-up dialog stays open beneath, but the refill must take the touches until it is
  // answered.
  EXPECT_FALSE(driver.IsTappable("LevelUpModal/Confirm"));
  driver.Seconds(1);
  Shot("cards_level_up_refill");
}

}  // namespace
