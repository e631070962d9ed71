// The quest map's own rewarded advert, which brings back AP while the player has little, at each
// window shape and in each language it is looked at in.
#include "content/localize/localize_manager.h"
#include "data/service/ad_data_manager.h"
#include "data/service/user_manager.h"
#include "net/api/quest.h"
#include "tests/quest/quest_test.h"
#include "tests/support/shape_look.h"
#include "ui_common/header/ap_recovery_manager.h"

namespace {

namespace Api = TAVRO::Network::Api;

constexpr int kAdvertApItem = 5;
constexpr int kAdvertLowAp = 5;
constexpr int kMapApByAdvert = 10;
constexpr int kMapDailyAdverts = 3;

int MaxAp() { return TAVRO::Data::UserManager::GetCurrentUser()->max_ap; }

class QuestAdvertTest : public ShapedTest<QuestMapTest> {
 protected:
  QuestAdvertTest() : ShapedTest("quest_advert") {}
};

TEST_P(QuestAdvertTest, WithLittleApTheMapOffersAnAdvertWhoseWatchBringsApBack) {
  ReachTitle();
  SetServerCount(kAdvertApItem, kAdvertLowAp);
  Relaunch();
  GetParam().Apply();  // The save read again speaks the shape's language.
  OpenMap();
  driver.WaitFor("AdButtons/AdAp");
  Look("button");
  server.ForgetReceived();
  driver.Tap("AdButtons/AdAp");
  driver.WaitFor("AdShowModal/Play");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("15")));
  Look("dialog");
  driver.Tap("AdShowModal/Play");
  driver.WaitUntil([&] { return server.Count(Api::QuestRecoveryApByAd::kPath) == 1; }, "the AP");
  driver.WaitUntilGone("AdShowModal");
  WaitForNetwork();
  EXPECT_EQ(ServerCount(kAdvertApItem), kAdvertLowAp + kMapApByAdvert);
  EXPECT_EQ(TAVRO::Data::AdDataManager::Get()->count, kMapDailyAdverts - 1);
  EXPECT_TRUE(server.LastBody<Api::QuestRecoveryApByAd>().debug_text.find(
                  "haveShowAdCount=3, maxShowAdCount=3") != std::string::npos);
  ExpectNothingHeld();
}

// AP that came back on its own while the map was open takes the player above the advert's limit:
// the server refuses, and the player is told and keeps the advert.
TEST_F(QuestMapTest, ARefusedAdvertRewardIsToldAndCostsNoAdvert) {
  ReachTitle();
  SetServerCount(kAdvertApItem, kAdvertLowAp);
  Relaunch();
  OpenMap();
  driver.WaitFor("AdButtons/AdAp");
  SetServerCount(kAdvertApItem, 30);
  driver.Tap("AdButtons/AdAp");
  driver.WaitFor("AdShowModal/Play");
  driver.Tap("AdShowModal/Play");
  const std::string refusal = TAVRO::Localize::LocalizeManager::Get("QUEST_AD_REFUSED_AP");
  driver.WaitFor(ByText(refusal));
  EXPECT_EQ(TAVRO::Data::AdDataManager::Get()->count, kMapDailyAdverts);
  driver.Tap(ByText("OK"));
  driver.WaitUntilGone(ByText(refusal));
  EXPECT_EQ(ServerCount(kAdvertApItem), 30);
  // The header learns the AP the server counts, and the offer that it refused goes.
  EXPECT_EQ(TAVRO::Common::APRecoveryManager::Ap(), 30);
  EXPECT_TRUE(driver.IsVisible(ByText(fmt::format("30/{}", MaxAp()))));
  EXPECT_FALSE(driver.IsVisible("AdButtons/AdAp"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, QuestAdvertTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
