// The evening's errands in the apps under faults: a pack of Nocta bought through the store, AP
// refilled from the home, a daily order claimed, a present taken from the post box, and a new
// day's login bonuses.
#include <gmock/gmock.h>

#include "data/items/item_data_manager.h"
#include "devserver/player/login_bonuses.h"
#include "devserver/player/purchases.h"
#include "devserver/player/wallet.h"
#include "missions/board/mission_ui.h"
#include "missions/entry.h"
#include "platform/purchasing/purchase_manager.h"
#include "tests/journeys/fault_evening.h"

namespace FaultEvening {
namespace {

constexpr int kNocta = 1, kAp = 5;
// The shop's paid tab's first pack: 100 Nocta.
constexpr int kNoctaPack = 1101;
// The home's refill: ten AP for a Nocta, offered when little is left.
constexpr int kApBeforeRefill = 3, kApOfARefill = 10;
// The day's order that the login alone fulfils, paid in coins.
constexpr int kTheatreOrder = 100101, kTheatreOrderPay = 500;
// A present in the sample's post box: three Moon Buns.
constexpr int kMoonBunsPresent = 4, kMoonBuns = 20;
// A new day brings an uninvited veteran the beginners' bonus and the daily one.
constexpr int kBonusesOfADay = 2;

class ShopFaultTest : public FaultEveningTest {
 protected:
  void Play() override {
    OpenApp("Icon_Shop");
    AwaitApp(SceneId::SceneShop, "the shop");
    AwaitShown("SpecialTab");
    Press("NoctaTab");
    const std::string pack = fmt::format("Item_Bar_M_{}/Buy", kNoctaPack);
    AwaitShown(pack);
    Pause(0.5f);
    Press(pack, "the pack");
    // The month's first purchase asks the player's age: an adult's has no limit.
    for (const char* answer : {"ModalAgeConfirmation/Choice3", "ModalAgeError/Close"}) {
      AwaitShown(answer);
      Pause(0.5f);
      Press(answer);
    }
    AwaitShown("StoreSheet/Buy");
    Press("StoreSheet/Buy");
    AwaitShown("ModalGet/Ok");
    Settle();
    Press("ModalGet/Ok");
    AwaitGone("ModalGet");
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"shop/check", "shop/buy"}; }
  Ledger OnTheServer() override {
    Ledger ledger = ItemsOnTheServer({kNocta});
    OnServer([&](devserver::Call& call) {
      ledger["bought"] = static_cast<int>(call.Get<devserver::Purchases>().bought.size());
    });
    return ledger;
  }
  Ledger Shown() override {
    using TAVRO::Util::Purchasing::PurchaseManager;
    if (!PurchaseManager::PendingProducts().empty()) {
      // The store could not write down that the pack was delivered, so it offers it again as the
      // game starts. The home sends it again as it starts, else the shop closes it when next
      // opened: the server knows its receipt and grants nothing twice.
      const Ledger held = OnTheServer();
      OpenApp("Icon_Shop");
      AwaitApp(SceneId::SceneShop, "the shop closing the pack offered again");
      Settle();
      EXPECT_TRUE(PurchaseManager::PendingProducts().empty()) << "the shop closed the pack";
      EXPECT_EQ(OnTheServer(), held) << "the pack offered again was granted once";
    }
    return ItemsShown({kNocta});
  }
};

TEST_P(ShopFaultTest, DeliversTheBoughtPackOnce) { Run(); }
INSTANTIATE_TEST_SUITE_P(, ShopFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class ApRefillFaultTest : public FaultEveningTest {
 protected:
  void AtTheTitle() override { SetServerCount(kAp, kApBeforeRefill); }
  void Play() override {
    Press("HomeHeader/Counters/AP/Plus");
    AwaitShown("ModalCommonBuy/Ok");
    Pause(0.5f);
    Press("ModalCommonBuy/Ok");
    AwaitGone("ModalCommonBuy");
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"shop/supply"}; }
  // AP also comes back by itself as time passes: what counts is that the refill arrived.
  static int Refilled(int ap) { return ap >= kApBeforeRefill + kApOfARefill ? 1 : 0; }
  Ledger OnTheServer() override {
    Ledger ledger = ItemsOnTheServer({kNocta});
    ledger["refilled"] = Refilled(ServerCount(kAp));
    return ledger;
  }
  Ledger Shown() override {
    Ledger ledger = ItemsShown({kNocta});
    ledger["refilled"] = Refilled(TAVRO::Data::ItemDataManager::TotalCountByItemId(kAp));
    return ledger;
  }
};

TEST_P(ApRefillFaultTest, SpendsOneNoctaForOneRefill) { Run(); }
INSTANTIATE_TEST_SUITE_P(, ApRefillFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class MissionFaultTest : public FaultEveningTest {
 protected:
  void Play() override {
    OpenApp("Icon_Todo");
    AwaitApp(SceneId::SceneMission, "the mission board");
    Await(
        [] {
          const auto scene = TAVRO::SceneMission::SceneMission::Instance();
          return scene && scene->Board() && !scene->Board()->Tabs().empty();
        },
        "the mission board's tabs");
    Press("DailyTab");
    AwaitShown("DailyScreen/List");
    Settle();
    Pause(0.5f);
    Press(fmt::format("Order{}/Claim", kTheatreOrder), "the order's claim");
    AwaitShown(ByText(fmt::format("Received Coin×{}.", kTheatreOrderPay)));
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"info/receiveMission"}; }
  Ledger OnTheServer() override { return ItemsOnTheServer({devserver::kCoinItemId}); }
  Ledger Shown() override { return ItemsShown({devserver::kCoinItemId}); }
};

TEST_P(MissionFaultTest, PaysTheOrderOnce) { Run(); }
INSTANTIATE_TEST_SUITE_P(, MissionFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class PostBoxFaultTest : public FaultEveningTest {
 protected:
  void Play() override {
    OpenApp("Icon_Mail");
    AwaitShown("PresentTab");
    AwaitApp(SceneId::ScenePost, "the post box");
    driver.Drag("Presents/Scroll", Vec2(0, 600));
    Pause(0.5f);
    Press(fmt::format("Present{}/Receive", kMoonBunsPresent), "the present");
    Settle();
    AwaitShown(ByText("Received Moon Bun."));
  }
  std::vector<std::string> Changes() const override { return {"info/getPresent"}; }
  Ledger OnTheServer() override { return ItemsOnTheServer({kMoonBuns}); }
  Ledger Shown() override { return ItemsShown({kMoonBuns}); }
};

TEST_P(PostBoxFaultTest, HandsOverThePresentOnce) { Run(); }
INSTANTIATE_TEST_SUITE_P(, PostBoxFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class LoginBonusFaultTest : public FaultEveningTest {
 protected:
  bool StartsAtTheTitle() const override { return true; }
  void AtTheTitle() override {
    OnServer(
        [](devserver::Call& call) { call.Get<devserver::LoginBonusProgress>().invited.clear(); });
    server.game().AdvanceClock(TimeSpan::FromDays(1));
  }
  void Play() override {
    const auto up = [] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneLogin); };
    // A dialog that comes up as the title is tapped may leave the title waiting for a tap again.
    Await(
        [&] {
          if (driver.IsTappable("GameStart")) TapNow("GameStart");
          return up();
        },
        "the login bonuses");
    // Each bonus takes a few taps: to show it whole, to go on.
    constexpr int kMostTapsABonus = 5;
    for (int tap = 0; tap < kMostTapsABonus * kBonusesOfADay && up(); ++tap) {
      Await([&] { return !up() || driver.IsTappable("TouchScreen"); }, "a bonus");
      if (up()) Press("TouchScreen");
      Pause(0.1f);
    }
    PlayUntil(&AtRestOnTheHome, "the home after the bonuses");
  }
  std::vector<std::string> Changes() const override { return {"info/receiveLoginBonus"}; }
  Ledger OnTheServer() override { return ItemsOnTheServer({devserver::kCoinItemId}); }
  Ledger Shown() override { return ItemsShown({devserver::kCoinItemId}); }
};

TEST_P(LoginBonusFaultTest, PaysTheDaysBonusesOnce) { Run(); }
INSTANTIATE_TEST_SUITE_P(, LoginBonusFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening
