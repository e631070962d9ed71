/*
 * Creates home icons through AppIconCreator and checks what each kind decides for itself: its
 * scene, splash, label, badge style and badge counts, and how it runs the actions registered for a
 * press. Badge numbers come from shared stores and cached replies, which the tests fill first; an
 * icon already made takes them in when UpdatePlayableInfo is called. Presses go through the
 * driver, so they pass the icon's real button.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "data/shop/shop_data_manager.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/menu_icon_base.h"
#include "net/api/home.h"
#include "net/records/friend.h"
#include "tests/data/store_test.h"
#include "title/splash/splash_screen_manager.h"

namespace TAVRO::Data {
namespace {

using Network::HomeIcon;
using SceneHome::UI::AppIconCreator;
using SceneHome::UI::MenuIcon::MenuIconBase;
using Splash = SplashScreen::SplashScreenManager::TextureType;

class MenuIconKindTest : public StoreTest {
 protected:
  // Builds the icon under Stage() with 0 in the last place, so no event row stands behind it. The
  // result is empty when the app has no kind, as with HomeIcon{}.
  Ref<MenuIconBase> Make(HomeIcon app) {
    return AppIconCreator::CreateAppIcon(Stage(), AppIconCreator::IconType::ICON_SIZE_S, app,
                                         Home::AppIconPaths::HomeIconToTexType(app), 0);
  }
};

TEST_F(MenuIconKindTest, EachAppHasAKindWithItsSceneSplashAndBadgeStyle) {
  // One expected row per app. A splash of -1 means that the app has none, and counts tells whether
  // the badge shows a number (true) or just "!" (false).
  struct Case {
    HomeIcon app;
    SceneId scene;
    int splash;
    bool counts;
    std::string label;
  };
  // Labels are looked up by key, so the table holds in whatever language is loaded. The last three
  // rows expect fixed text instead.
  const auto Get = [](const char* key) { return Localize::LocalizeManager::Get(key); };
  const Case cases[] = {
      {HomeIcon::Shop, SceneId::SceneShop, ToInt(Splash::SHOP), false, Get("HOME_APP_SHOP")},
      {HomeIcon::Chat, SceneId::SceneChat, -1, true, Get("HOME_APP_CHAT")},
      {HomeIcon::Card, SceneId::SceneContacts, ToInt(Splash::CARD), true, Get("HOME_APP_CARD")},
      {HomeIcon::Cardstory, SceneId::SceneCardStory, ToInt(Splash::CARD_STORY), false,
       Get("HOME_APP_CARDSTORY")},
      {HomeIcon::Gacha, SceneId::SceneGacha, ToInt(Splash::GACHA), true, Get("HOME_APP_GACHA")},
      {HomeIcon::Jobs, SceneId::SceneJOBS, ToInt(Splash::JOBS), true, Get("HOME_APP_PARTTIME")},
      {HomeIcon::Mail, SceneId::ScenePost, -1, false, Get("HOME_APP_POST")},
      {HomeIcon::Vestaire, SceneId::SceneVestaire, ToInt(Splash::VESTAIRE), false,
       Get("HOME_APP_VESTAIRE")},
      {HomeIcon::Phone, SceneId::ScenePhone, -1, true, Get("HOME_APP_PHONE")},
      {HomeIcon::Quest, SceneId::SceneQuest, ToInt(Splash::QUEST), true, Get("HOME_APP_QUEST")},
      {HomeIcon::Todo, SceneId::SceneMission, -1, true, Get("HOME_APP_MISSION")},
      {HomeIcon::Umbracast, SceneId::SceneUmbracast, ToInt(Splash::UMBRACAST), false,
       Get("HOME_APP_UMBRACAST")},
      {HomeIcon::Weekquest, SceneId::SceneDailyQuest, ToInt(Splash::WEEKQUEST), false,
       Get("HOME_APP_WEEKQUEST")},
      {HomeIcon::RoomDate, SceneId::SceneHomeDate, -1, true, "RoomDate"},
      {HomeIcon::Flickreel, SceneId::SceneGlintly, -1, true, "Flickreel"},
      {HomeIcon::Sns, SceneId::Max, -1, true, "SNS"},
  };
  for (const Case& c : cases) {
    const auto icon = Make(c.app);
    // An assertion and not an expectation, because the lines below dereference the icon.
    ASSERT_TRUE(icon) << EnumName(c.app);
    EXPECT_EQ(icon->AppType(), c.app);
    // For Sns the expected value is SceneId::Max, the mark of an icon that opens no scene.
    EXPECT_EQ(icon->LoadSceneId(), c.scene) << EnumName(c.app);
    EXPECT_EQ(icon->SplashTexture(), c.splash) << EnumName(c.app);
    EXPECT_EQ(icon->IsDrawNumber(), c.counts) << EnumName(c.app) << ": a number, or \"!\"";
    EXPECT_EQ(icon->gameObject()->name, "Icon_" + EnumName(c.app));
    EXPECT_EQ(AppIconCreator::GetAppNameText(c.app, 0), c.label) << EnumName(c.app);
  }
  EXPECT_EQ(AppIconCreator::GetAppNameText(HomeIcon::Revivalgacha, 0), "")
      << "the re-run gacha icon shows its own row's title";
  EXPECT_EQ(AppIconCreator::GetAppNameText(HomeIcon::Eventlist, 0), Get("HOME_APP_EVENTLIST"));
  EXPECT_EQ(Make(HomeIcon::Eventlist)->AppType(), HomeIcon::Eventlist) << "a folder";
  EXPECT_EQ(AppIconCreator::GetAppNameText(HomeIcon::Revivalgacha,
                                           Data::EventIconManager::RivivalGachaEventId),
            "")
      << "nor by its row's own id";
  // Counted just before the call, so the check on the child count sees only what the failed
  // creation left behind.
  const int before = Stage()->childCount();
  EXPECT_FALSE(Make(HomeIcon{})) << "no app";
  EXPECT_EQ(Stage()->childCount(), before + 1) << "its bare template stays in its place";
  EXPECT_TRUE(Make(HomeIcon::Event)) << "an event slot without its event is an event icon still";
}

TEST_F(MenuIconKindTest, ThePhoneCountsUnansweredCallsAndBesideThemFriendRequestsWithoutGifts) {
  // Status 0 is an unanswered call: ids 1, 3 and 4 have it and id 2 does not, which gives the
  // badge of 3.
  PhoneDataManager::Set(Parse<Response::Phone>(R"({'history_list':[
    {'id':1,'status':0},{'id':2,'status':1},{'id':3,'status':0},{'id':4,'status':0}]})"));
  Network::Response::FriendStatus{.can_get_ap = 0, .request_count = 2}.Cache();
  const auto phone = Make(HomeIcon::Phone);
  phone->UpdatePlayableInfo();
  EXPECT_EQ(phone->BadgeCount(), 3);
  EXPECT_EQ(phone->BadgeFriendCount(), 2);
  // With both values above zero the friend badge takes can_get_ap, so it shows 5 and neither 2 nor
  // the sum 7. Requests count only when no gifts wait.
  Network::Response::FriendStatus{.can_get_ap = 5, .request_count = 2}.Cache();
  phone->UpdatePlayableInfo();
  EXPECT_EQ(phone->BadgeFriendCount(), 5) << "gifts waiting come first";
  PhoneDataManager::Set(Parse<Response::Phone>("{}"));
  // A trap for the partial update: 7 requests are cached, but the phone record lacks its
  // history_list, so the friend badge must stay at 5 too.
  Network::Response::FriendStatus{.can_get_ap = 0, .request_count = 7}.Cache();
  phone->UpdatePlayableInfo();
  EXPECT_EQ(phone->BadgeCount(), 3) << "a record without its calls changes neither badge";
  EXPECT_EQ(phone->BadgeFriendCount(), 5);
  // The friend status sits in a static cache, so it is cleared here to keep these numbers out of
  // whatever runs next.
  Network::Response::FriendStatus::Clear();
}

TEST_F(MenuIconKindTest, TheDotBadgesFollowTheirStoresAndTheLastHomeData) {
  const auto weekly = Make(HomeIcon::Weekquest);
  EXPECT_EQ(weekly->BadgeCount(), 0) << "no home data yet";
  // Holding the reply alone does not change an icon that exists; the update below reads it.
  Hold<Network::Api::InfoGetHomeData>("{'week_quest_save':{'is_new_open':1}}");
  weekly->UpdatePlayableInfo();
  EXPECT_EQ(weekly->BadgeCount(), 1);
  // The count is 1, yet the text is "!" because Weekquest is one of the kinds that do not draw
  // numbers.
  EXPECT_EQ(Find<Text>("Count")->text, "!");
}

TEST_F(MenuIconKindTest, PressActionsRunOnceEachAndSceneOnlyOnesWaitForAScene) {
  const auto sns = Make(HomeIcon::Sns);
  int every = 0;
  int once = 0;
  int sceneOnly = 0;
  // Kept in a variable so that the very same action can be registered twice and later removed; a
  // fresh lambda each time would be another action.
  const Action<> countEvery{kNoOwner, [&every] { ++every; }};
  sns->RegistPressAction(countEvery);
  sns->RegistPressAction(countEvery);
  // The flags after the action are, in order: drop the earlier registrations, run once only, and
  // run only when a scene is opened.
  sns->RegistPressAction({kNoOwner, [&once] { ++once; }}, false, true);
  sns->RegistPressAction({kNoOwner, [&sceneOnly] { ++sceneOnly; }}, false, false, true);
  for (int press = 0; press < 2; ++press) driver.Tap("Icon_Sns/Button");
  EXPECT_EQ(every, 2) << "registered twice, kept once";
  EXPECT_EQ(once, 1) << "a one-shot action is gone after its press";
  EXPECT_EQ(sceneOnly, 0) << "the feed opens no scene";
  // The result tells whether something was removed. The second call returns false, which also
  // proves that the double registration left a single entry.
  EXPECT_TRUE(sns->SubPressAction(countEvery));
  EXPECT_FALSE(sns->SubPressAction(countEvery));
  sns->RegistPressAction({kNoOwner, [&once] { ++once; }}, true);
  driver.Tap("Icon_Sns/Button");
  EXPECT_EQ(sceneOnly, 0) << "the refreshing registration dropped the others";
  // The first one-shot run made 1 and this new registration adds one more.
  EXPECT_EQ(once, 2);
}

}  // namespace
}  // namespace TAVRO::Data
