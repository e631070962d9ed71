// The evening's draws under faults: one for coins, the festival's free ten, and the festival's box
// gacha for its tokens.
#include <gmock/gmock.h>

#include "devserver/player/gacha_draws.h"
#include "devserver/player/wallet.h"
#include "gacha/entry.h"
#include "tests/journeys/fault_evening.h"

namespace FaultEvening {
namespace {

// The sample's gachas: coins buy a single draw at 100; the festival gives three tens free.
constexpr int kCoinGachaTab = 201, kCoinSingleDraw = 2011, kCoinDrawPrice = 100;
constexpr int kFestivalGachaTab = 501, kFestivalFreeTen = 5011;
// The lantern festival, second in the quest map's event folder, and its box gacha's tokens.
constexpr int kLanternFestivalPlace = 2, kLanternTokens = 1610, kLanternTokensHeld = 250;

class DrawFaultTest : public FaultEveningTest {
 protected:
  void OpenGacha() {
    Press("Icon_Gacha");
    Await([] { return static_cast<bool>(TAVRO::SceneGacha::SceneGacha::Call_NextSequence()); },
          "the gacha's top");
    AwaitApp(SceneId::SceneGacha, "the gacha");
  }
  void OpenTab(int tab) {
    Press(std::to_string(tab), "the gacha's tab");
    Pause(1);
  }
  /// From the board straight to the results, closed with OK.
  void TapThroughReveal() {
    Press("Skip");
    AwaitShown("GachaResult/Ok");
    Pause(1);
    Press("GachaResult/Ok");
    AwaitGone("GachaResult/Root");
  }

  int DrawsOnTheServer(int modeId) {
    int count = 0;
    OnServer(
        [&](devserver::Call& call) { count = call.Get<devserver::GachaDraws>().Of(modeId).count; });
    return count;
  }
};

class CoinDrawFaultTest : public DrawFaultTest {
 protected:
  void AtTheTitle() override { SetServerCount(devserver::kCoinItemId, 3 * kCoinDrawPrice); }
  void Play() override {
    OpenGacha();
    OpenTab(kCoinGachaTab);
    Press("Single");
    Press("Layout1/Currency");
    TapThroughReveal();
  }
  std::vector<std::string> Changes() const override { return {"gacha/buy"}; }
  Ledger OnTheServer() override {
    Ledger ledger = ItemsOnTheServer({devserver::kCoinItemId});
    ledger["draws"] = DrawsOnTheServer(kCoinSingleDraw);
    return ledger;
  }
  Ledger Shown() override { return ItemsShown({devserver::kCoinItemId}); }
};

TEST_P(CoinDrawFaultTest, ChargesOnceForOneDraw) { Run(); }
INSTANTIATE_TEST_SUITE_P(, CoinDrawFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class FreeTenFaultTest : public DrawFaultTest {
 protected:
  void AtTheTitle() override {
    OnServer([](devserver::Call& call) {
      call.Get<devserver::GachaDraws>().Of(kFestivalFreeTen).count = 0;
    });
  }
  void Play() override {
    OpenGacha();
    OpenTab(kFestivalGachaTab);
    Press("Ten");
    PlayUntil([this] { return driver.IsTappable("Skip"); }, "the free ten's reveal");
    TapThroughReveal();
  }
  std::vector<std::string> Changes() const override { return {"gacha/buy"}; }
  Ledger OnTheServer() override {
    Ledger ledger = ItemsOnTheServer({devserver::kCoinItemId, kNoctaForDraws});
    ledger["draws"] = DrawsOnTheServer(kFestivalFreeTen);
    return ledger;
  }
  Ledger Shown() override { return ItemsShown({devserver::kCoinItemId, kNoctaForDraws}); }

  static constexpr int kNoctaForDraws = 1;
};

TEST_P(FreeTenFaultTest, DrawsTenOnceForNothing) { Run(); }
INSTANTIATE_TEST_SUITE_P(, FreeTenFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class BoxGachaFaultTest : public DrawFaultTest {
 protected:
  void AtTheTitle() override { SetServerCount(kLanternTokens, kLanternTokensHeld); }
  void Play() override {
    OpenApp("Icon_Quest");
    const std::string festival =
        fmt::format("Button_S_App_Quest_{}/EventButton", kLanternFestivalPlace);
    // The folder opens once the map has settled: a tap before that is tried again, as a person
    // would.
    constexpr int kMostFolderTaps = 3;
    for (int tap = 0; tap < kMostFolderTaps && !driver.IsTappable(festival); ++tap) {
      Press("EventButtonControl/EventButton");
      Pause(1);
    }
    Press(festival, "the festival");
    Pause(1);
    Press(ByText(TAVRO::Localize::LocalizeManager::Get("EVENT_TOP_BOXGACHA_GO_BUTTON")),
          "the box gacha");
    // A first visit opens the rules by themselves.
    AwaitShown("EventRuleModal/Card/Close");
    Pause(0.5f);
    Press("EventRuleModal/Card/Close");
    AwaitGone("EventRuleModal/Card");
    AwaitApp(SceneId::SceneBoxGacha, "the box gacha");
    Press("Draw1/Press");
    AwaitShown("ModalResult/Close");
    Settle();
    Pause(1);
    Press("ModalResult/Close");
    AwaitGone("ModalResult");
  }
  std::vector<std::string> Changes() const override { return {"gacha/buyBox"}; }
  Ledger OnTheServer() override { return ItemsOnTheServer({kLanternTokens}); }
  Ledger Shown() override { return ItemsShown({kLanternTokens}); }
};

TEST_P(BoxGachaFaultTest, SpendsTheTokensOfOneDraw) { Run(); }
INSTANTIATE_TEST_SUITE_P(, BoxGachaFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening
