/*
 * Feeds the header's counters with prepared records and reads back the text they draw. The
 * constructor caches the item types and holds three items; Header() shows the header with its
 * three counters on; Hold() changes a count in the store without telling the header. Frames have
 * to run before the text follows, and a change of amount is counted up or down over time, so the
 * tests step the clock before they read.
 */
#include <gmock/gmock.h>

#include "data/items/item_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/service/user_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/api/meta.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "tests/support/engine_test.h"
#include "ui_common/header/header_common.h"

namespace {

using namespace TAVRO::Common::Header;
using TAVRO::Data::ItemDataManager;
namespace Api = TAVRO::Network::Api;
namespace Response = TAVRO::Network::Response;

class HeaderTest : public EngineTest {
 protected:
  HeaderTest() {
    // Item 1 feeds the Billing counter, item 3 Virtual and item 5 AP.
    auto master = New<Api::MetaGetData>();
    *master->response_data = *FromJson<Api::MetaGetData::ResponseData>(
        R"({"master_item":{"list":[{"item_id":1,"item_type":1},{"item_id":3,"item_type":2},
                                   {"item_id":5,"item_type":4}]}})");
    TAVRO::Network::ResponseCache::Set(master);
    // More than the counter can show, so it is drawn as 99,999,999.
    Hold(1, 123456789);
    Hold(3, 300);
    Hold(5, 40);
  }
  // Sets one item's count and leaves the others as they were, which is why the constructor can
  // call it three times in a row.
  static void Hold(int itemId, int count) {
    Response::Item items;
    items.list.Add(MakeShared<Response::Item::List>(itemId, 0, count));
    ItemDataManager::Set(items);
  }
  Ref<HeaderCommon> Header() {
    const auto header = Show<HeaderCommon>("Header/HeaderCommon");
    for (const CurrencyType type : {CurrencyType::AP, CurrencyType::Virtual, CurrencyType::Billing})
      header->SetCurrencyVisible(type, true);
    driver.Frames(2);
    return header;
  }
  static std::string Shown(std::string_view name) {
    return GameObject::Find(name)->transform()->Find("Count")->GetComponent<Text>()->text;
  }
};

TEST_F(HeaderTest, CountersClampWhatTheyShowAndFollowTheStore) {
  const Ref<HeaderCommon> header = Header();
  EXPECT_EQ(Shown("Billing"), "99,999,999");
  EXPECT_EQ(Shown("Virtual"), "300");
  EXPECT_FALSE(header->GetCurrency(CurrencyType::Invalid));
  Shot("header");

  Hold(3, 250);
  driver.Seconds(0.4f);
  EXPECT_EQ(Shown("Virtual"), "300");  // A fall waits half a second, then counts down.
  driver.Seconds(1.3f);
  EXPECT_EQ(Shown("Virtual"), "250");

  Hold(3, 1250);
  driver.Seconds(3);
  EXPECT_EQ(Shown("Virtual"), "1,250");
}

TEST_F(HeaderTest, ChangesMadeWhileAKindIsFrozenShowOnceItFollowsAgain) {
  Header();
  // The switch belongs to the kind of counter and not to one header, so it has to be turned on
  // again before the test ends.
  Virtual::SetIsAutoUpdate(false);
  Hold(3, 900);
  driver.Seconds(2);
  EXPECT_EQ(Shown("Virtual"), "300");
  Virtual::SetIsAutoUpdate(true);
  driver.Seconds(3);
  EXPECT_EQ(Shown("Virtual"), "900");
}

TEST_F(HeaderTest, GetClipsAreNamedByThePlaceFromTheRight) {
  const Ref<HeaderCommon> header = Header();
  EXPECT_EQ(header->GetCurrency(CurrencyType::AP)->GetNumupClipName(), "Num_Up_R");
  EXPECT_EQ(header->GetCurrency(CurrencyType::Virtual)->GetNumupClipName(), "Num_Up_C");
  EXPECT_EQ(header->GetCurrency(CurrencyType::Billing)->GetNumupClipName(), "Num_Up_L");
  // The place is counted among the visible counters: with Virtual hidden, Billing moves from third
  // to second from the right and its clip changes from L to C.
  header->SetCurrencyVisible(CurrencyType::Virtual, false);
  EXPECT_EQ(header->GetCurrency(CurrencyType::Billing)->GetNumupClipName(), "Num_Up_C");
}

TEST_F(HeaderTest, TheApCapLeavesTheSubscriptionBonusOut) {
  // The login names user 7, whose max_ap of 150 includes the subscription bonus of 30. The counter
  // therefore shows 150 - 30 = 120 as the cap and the bonus stands in a label of its own, while
  // the slider keeps the full 150.
  auto login = New<Api::UserLogin>();
  *login->response_data = *FromJson<Api::UserLogin::ResponseData>(R"({"login":{"id":7}})");
  TAVRO::Network::ResponseCache::Set(login);
  TAVRO::Data::UserManager::Set(
      *FromJson<Response::User>(R"({"list":[{"id":7,"max_ap":150,"is_vip":1}]})"));
  TAVRO::Data::ServerSettingManager::Set(
      *FromJson<Response::ServerSetting>(R"({"list":[{"id":26,"value":30}]})"));
  Hold(5, 100);
  Header();
  EXPECT_EQ(Shown("AP"), "100/120");
  EXPECT_EQ(Find<Text>("Bonus")->text, "+30");
  EXPECT_FLOAT_EQ(Find<Slider>("sliderAp")->maxValue, 150);
  EXPECT_FLOAT_EQ(Find<Slider>("sliderAp")->value(), 100);

  // A regeneration tick shows at once; a count over 9999 stops there.
  Hold(5, 12000);
  driver.Frames(2);
  EXPECT_EQ(Shown("AP"), "9,999/120");
}

// The phone's frame draws its signal and battery over the top right of every app, so the
// counters stand left of them on any screen width.
TEST_F(HeaderTest, TheCountersStandClearOfThePhoneFramesIndicators) {
  // At a height of 1080 these are the shapes 4:3, 16:9 and 21:9.
  for (const int width : {1440, 1920, 2520}) {
    Screen::SetWindowSize(width, 1080);
    Header();
    Show("PhoneFrame/PhoneFrame");
    const Rect indicators = ScreenRect(*GameObject::Find("Indicators")->transform());
    for (const std::string_view counter : {"AP", "Virtual", "Billing"})
      EXPECT_FALSE(ScreenRect(*GameObject::Find(counter)->transform()).Overlaps(indicators))
          << counter << " at " << width;
    Shot(fmt::format("header_under_frame_{}", width));
    // Both go before the next width; otherwise a search by name could return the objects laid out
    // for the last one.
    for (const std::string_view root : {"HeaderCommon", "PhoneFrame"})
      Destroy(GameObject::Find(root));
    driver.Frames(1);
  }
  // The window size outlives the header, so it is put back for what runs next.
  Screen::SetWindowSize(1920, 1080);
}

}  // namespace
