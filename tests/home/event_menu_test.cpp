/*
 * Tests a single event icon on an empty stage, without entering the home. Each test puts gacha or
 * sale rows into the data stores where it needs them, builds icons for given event ids and reads
 * their texts, marks and colours. An icon finds its offer in two steps: its event id picks a row
 * of the event list, and that row's target id picks the gacha or the sale. Time is moved with
 * SetClock, and frames must run afterwards, because the icon brings itself up to date as frames
 * pass.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "data/shop/sale_data_manager.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/event_menu_ui.h"
#include "net/api/shop.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using Localize::LocalizeManager;
using Network::EventStatus;
using Network::HomeIcon;
using SceneHome::UI::AppIconCreator;
using SceneHome::UI::MenuIcon::EventMenuUI;

class EventMenuTest : public StoreTest {
 protected:
  void SetUp() override {
    LocalizeManager::LoadFromResources();
    // Row 1 points at gacha 7, and rows 2 and 4 at sales 3 and 5. The gachas and sales themselves
    // are left to each test.
    EventIconManager::Set(Parse<Response::EventIcon>(R"({'list':[
      {'id':1,'type':4,'target_id':7,'title':'Star Draw'},
      {'id':2,'type':5,'target_id':3,'title':'Lantern Set'},
      {'id':4,'type':5,'target_id':5,'title':'Moon Set'}]})"));
  }

  // Builds a large icon and lets one frame pass before handing it out. The result is null when no
  // icon was created or when it carries no EventMenuUI, so a test that cannot be sure checks it
  // first.
  Ref<EventMenuUI> Make(HomeIcon app, int eventId, bool fromAnniversary = false) {
    const auto icon = AppIconCreator::CreateAppIcon(Stage(), AppIconCreator::IconType::ICON_SIZE_L,
                                                    app, Home::AppIconPaths::HomeIconToTexType(app),
                                                    eventId, fromAnniversary);
    driver.Frames(1);
    return icon ? icon->GetComponent<EventMenuUI>() : nullptr;
  }

  // A missing part and an inactive one both read "hidden". A wrong path would therefore pass a
  // check for "hidden", but never one for "shown".
  static std::string Part(const Ref<EventMenuUI>& icon, std::string_view path) {
    const auto part = icon->transform()->Find(path);
    return part && part->gameObject()->activeInHierarchy() ? "shown" : "hidden";
  }
  static std::string LimitText(const Ref<EventMenuUI>& icon) {
    return icon->transform()->Find("Limit/Text_Event_Limit")->GetComponent<Text>()->text;
  }
};

TEST_F(EventMenuTest, TheRemainingTimeFollowsTheOfferFrameByFrameAndStopsAtItsEnd) {
  // The gacha ends at 14:00 and the first text begins with "1:59:", so the test's clock stands
  // just past noon.
  GachaDataManager::Set(Parse<Response::Gacha>(R"({'list':[{'type_gacha':[
    {'id':7,'is_display':1,'end':@14:00,'mode':[{'free_type':1,'is_valid':1}]}]}]})"));
  const auto icon = Make(HomeIcon::Event, 1);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->AppName(), "Star Draw");
  EXPECT_EQ(icon->BadgeCount(), 1) << "a free draw waits";
  EXPECT_EQ(Part(icon, "Limit"), "shown");
  // Only the hours and minutes are compared, as the seconds depend on how far the clock has run.
  EXPECT_THAT(LimitText(icon), ::testing::StartsWith("1:59:"));
  SetClock("13:59");
  driver.Frames(1);
  EXPECT_THAT(LimitText(icon), ::testing::StartsWith("0:00:"));
  EXPECT_EQ(icon->Status(), EventStatus::Release);
  // At the very end time the offer already counts as closed, with no last "0:00:00" in between.
  SetClock("14:00");
  driver.Frames(1);
  EXPECT_EQ(LimitText(icon), "Ended");
  EXPECT_EQ(icon->Status(), EventStatus::Close);
}

TEST_F(EventMenuTest, TheHomesOwnIconsNameThemselvesAndMarkRatherThanCount) {
  // Both ids are fixed ones of the home and have no row in SetUp's list, so the names have to come
  // from the localized texts.
  const auto pastEvents = Make(HomeIcon::Wanderling, EventIconManager::WanderlingEventId);
  const auto revivalGacha = Make(HomeIcon::Revivalgacha, EventIconManager::RivivalGachaEventId);
  EXPECT_EQ(pastEvents->AppName(), LocalizeManager::Get("HOME_APP_WANDERLING"));
  EXPECT_EQ(revivalGacha->AppName(), LocalizeManager::Get("HOME_APP_REPRODUCTIONGACHA"));
  for (const auto& icon : {pastEvents, revivalGacha}) {
    EXPECT_FALSE(icon->IsDrawNumber()) << icon->AppName() << " says \"!\"";
    EXPECT_EQ(Part(icon, "Limit"), "hidden") << "no period of their own";
  }
  EXPECT_EQ(pastEvents->gameObject()->name, "Icon_Wanderling");
  // The icon for an unknown event id is still built. What fails is LoadScene, which answers false.
  EXPECT_FALSE(Make(HomeIcon::Event, 99)->LoadScene()) << "no row: a tap opens nothing";
}

TEST_F(EventMenuTest, InTheAnniversaryDialogASaleIsMarkedSoldOutOnceOrEndedWithItsPeriod) {
  // Sale 3 holds lineup 7 and sale 5 holds lineup 8. The shop list below offers only 7, so sale 5
  // has nothing left to buy while sale 3 stays open.
  SetMaster(R"({'master_sale':{'list':[{'sale_id':3,'icon_type':3,'lineup':[{'lineup_id':7}]},
    {'sale_id':5,'icon_type':3,'lineup':[{'lineup_id':8}]}]}})");
  SaleDataManager::Set(Parse<Response::Sale>(
      "{'list':[{'sale_id':3,'close':@20:00},{'sale_id':5,'close':@20:00}]}"));
  // The second sale's lineup is no longer on sale: all of it is bought.
  Hold<Api::ShopGetList>("{'shop':{'list':[{'id':1,'shop_type':4,'lineup':[{'id':7}]}]}}");
  // The last argument marks the icon as one of the anniversary dialog. Event 2 leads to sale 3 and
  // event 4 to sale 5.
  const auto open = Make(HomeIcon::Event, 2, true);
  const auto soldOut = Make(HomeIcon::Event, 4, true);
  driver.Frames(2);
  const auto pressable = [](const Ref<EventMenuUI>& icon) {
    return icon->transform()->Find("Button")->GetComponent<Button>()->IsInteractable();
  };
  EXPECT_TRUE(pressable(open));
  EXPECT_EQ(Part(open, "Button/Mark_SoldOut"), "hidden");
  EXPECT_EQ(Part(soldOut, "Button/Mark_SoldOut"), "shown");
  EXPECT_EQ(LimitText(soldOut), LocalizeManager::Get("ANNIVERSARY_DATETIME_SOLDOUT"));
  EXPECT_FALSE(pressable(soldOut));
  EXPECT_EQ(soldOut->ButtonImage()->color, EventMenuUI::kGreyed);
  // Both sales close at this time, so the step shows two things at once: the open one turns to
  // ended, and the sold-out one keeps its first mark.
  SetClock("20:00");
  driver.Frames(3);
  EXPECT_EQ(Part(open, "Button/Mark_Ended"), "shown") << "its period is over";
  EXPECT_FALSE(pressable(open));
  EXPECT_EQ(open->ButtonImage()->color, EventMenuUI::kGreyed);
  EXPECT_EQ(Part(soldOut, "Button/Mark_SoldOut"), "shown") << "sold out it stays";
  // The icons are moved 280 units apart so that they do not cover each other in the picture.
  open->transform()->anchoredPosition = Vec2(-140, 0);
  soldOut->transform()->anchoredPosition = Vec2(140, 0);
  Shot("event_icon_anniversary_ended");
}

}  // namespace
}  // namespace TAVRO::Data
