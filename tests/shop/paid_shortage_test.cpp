// The paid-currency shortage of a gacha draw: the pack offered, declining it, and the way to the
// shop's paid tab.
#include <gmock/gmock.h>

#include <fstream>

#include "shop/entry.h"
#include "tests/gacha/gacha_test.h"

namespace PaidShortageTest {
namespace {

constexpr int kNocta = 1;
constexpr int kTenDrawNocta = 500;           // The starlight gacha's ten draws.
constexpr int kTenDrawTickets[] = {13, 14};  // What else the ten draws take.
constexpr int kHeld = kTenDrawNocta - 250;   // 250 short: the pack of 300 covers it.

class PaidShortageTest : public GachaTest {
 protected:
  void TearDown() override {
    LeaveApps({"SceneShop"});
    GachaTest::TearDown();
  }

  void OpenStarlightShortOfNocta() {
    OpenGacha([this] {
      SetServerCount(kNocta, kHeld);
      for (int ticket : kTenDrawTickets) SetServerCount(ticket, 0);
    });
    driver.Tap(std::to_string(kStarlightGacha));
    driver.Seconds(1);
  }
};

TEST_F(PaidShortageTest, ThePackThatCoversItIsOfferedAndItsShopAnswerOpensThePaidTab) {
  OpenStarlightShortOfNocta();
  driver.Tap("Ten");
  driver.WaitFor("ModalShortage/Shop");
  EXPECT_TRUE(driver.IsVisible(ByText("A pouch of Nocta")));
  // Declined, nothing is bought and the draw button works again.
  driver.Tap("ModalShortage/Cancel");
  driver.WaitUntilGone("ModalShortage");
  EXPECT_EQ(server.Count("shop/buy"), 0);
  EXPECT_FALSE(GameObject::Find("SpecialTab"));
  driver.Tap("Ten");
  driver.WaitFor("ModalShortage/Shop");
  driver.Tap("ModalShortage/Shop");
  driver.WaitFor("Shop/ShopTop/NoctaCard/Scroll");
  EXPECT_EQ(server.Count("gacha/buy"), 0);
  EXPECT_EQ(ServerCount(kNocta), kHeld);
}

// A shortage template without its dialog ends the shortage with no answer, and leaves nothing
// on screen.
TEST_F(PaidShortageTest, WithoutItsDialogTheShortageEndsWithoutAnAnswer) {
  OpenStarlightShortOfNocta();
  const Path standIn = dataDir() / "stand_in";
  std::filesystem::create_directories(standIn / "Modal");
  std::ofstream(standIn / "Modal" / "Modal_Shop_Shortage_Test.xml")
      << R"(<Panel name="ModalShortage" anchor="fill"/>)";
  Resources::AddFolder(standIn);
  int ok = 0, cancel = 0, shop = 0;
  Run(TAVRO::Shop::ShopShortageController::ShortageProc(
      250, TAVRO::Network::ItemType::NoctaCard, {kNoOwner, [&ok] { ++ok; }},
      {kNoOwner, [&cancel] { ++cancel; }}, {kNoOwner, [&shop] { ++shop; }}, true, nullptr));
  EXPECT_EQ(ok + cancel + shop, 0);
  driver.Frames(1);
  EXPECT_FALSE(GameObject::Find("ModalShortage")) << "the stand-in is not left on screen";
  EXPECT_EQ(server.Count("shop/buy"), 0);
}

}  // namespace
}  // namespace PaidShortageTest
