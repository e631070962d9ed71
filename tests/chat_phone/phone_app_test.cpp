#include "chat_phone/entry.h"
#include "chat_phone/phone/scene_phone.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "data/communication/phone_data_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/api/character.h"
#include "net/api/scenario.h"
#include "tests/chat_phone/phone_test.h"
#include "tests/support/languages.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using engine::Rect;
using engine::ScreenRect;
using TAVRO::Data::PhoneDataManager;
namespace Localize = TAVRO::Localize;

// Opening the app while the home's refresh is on its way waits for that one and asks no more.
TEST_F(PhoneTest, OpeningTheAppWaitsForTheCallsAlreadyAskedFor) {
  using TAVRO::Common::Loading::LoadingManager;
  OpenApp(SceneId::SceneHomeNew);
  PhoneDataManager::Reset();
  server.Fail("character/getPhone", Fault::Stall());
  const int before = server.Count("character/getPhone");
  New<TAVRO::Network::Api::CharacterGetPhone>()->Send(false);
  LoadingManager::SetSimpleLoading(true, false, true, true);
  TAVRO::ScenePhone::OpenPhoneApp();
  driver.WaitUntil([&] { return server.Count("character/getPhone") == before + 1; },
                   "the home's request");
  driver.WaitFor(ByText("Checking your calls…"));
  server.Recover();
  SettleApps();
  driver.WaitFor(ByText("History"));
  WaitForNetwork();
  EXPECT_EQ(server.Count("character/getPhone"), before + 1);
  LoadingManager::SetSimpleLoading(false, false, true, false);
}

TEST_F(PhoneTest, ACallFromTheContactsRingsSpeaksItsLinesAndGoesIntoTheHistory) {
  OpenApp(SceneId::ScenePhone);
  // The first run's lesson call is all the history holds yet.
  driver.WaitFor("History60200");
  EXPECT_FALSE(driver.IsVisible("History60101"));

  driver.Tap("ContactsTab");
  driver.WaitFor("Contact1");
  driver.Seconds(0.5f);
  Shot("phone_contacts");
  driver.Tap("Contact1");
  driver.WaitFor(ByText("After the curtain"));
  driver.Seconds(0.5f);
  Shot("phone_call_list");
  // The header counts the calls the player has of those listed.
  EXPECT_TRUE(driver.IsVisible(ByText("2/2")));

  // Music plays until the call, which fades it out over half a second and holds it.
  ::Sound::Manager::PlayBGM("bgm001", ::Sound::BgmFadeType::CrossFade, 0);
  driver.WaitUntil(
      [] {
        const Ref<AudioSource> source = ::Sound::Manager::CurrentBgmSource();
        return source && source->isPlaying();
      },
      "the music");
  const Ref<AudioSource> music = ::Sound::Manager::CurrentBgmSource();
  driver.Tap("Call60101");
  // The player rings; the character answers by himself.
  driver.WaitFor(ByText("Calling…"));
  driver.Seconds(0.6f);
  EXPECT_FALSE(music->isPlaying());
  Shot("phone_ringing");
  EXPECT_FALSE(driver.IsVisible("Phone_Call_Root/Handset/Buttons/Answer"));
  ReadUntil("You're still at the theatre? The last lamp is mine to put out, not yours.");
  Shot("phone_talking_partner");
  // The call's counter keeps off the corner where the story menu has its auto and menu buttons.
  const Rect billing =
      ScreenRect(*GameObject::Find("Phone_Call_Root")->transform()->Find("Billing"));
  const auto menu = GameObject::Find("MenuRoot")->transform()->GetChild(0);
  for (const char* corner : {"Auto", "ToggleMenu"})
    EXPECT_FALSE(billing.Overlaps(ScreenRect(*menu->Find(corner)))) << corner;
  // The story menu lies over the call screen, and the call's own button still takes a tap.
  EXPECT_TRUE(driver.IsTappable("MenuRoot/Menu/Auto"));
  EXPECT_TRUE(driver.IsTappable("Phone_Call_Root/Handset/Buttons/Ignore"));
  // The player's answer is spoken on the player's side of the call.
  ReadUntil("I wanted to see the stage empty, just once.");
  Shot("phone_talking_mine");
  ReadUntil("The dark here is older than both of us.");
  HearToTheEnd();
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/end"), 1);
  // Hung up, the music goes on where it was held.
  EXPECT_TRUE(music->isPlaying());

  // The server keeps the call; back on the top it is in the history, heard to its end. The call
  // list slides away as the top comes back.
  driver.Tap("Header/Back");
  EXPECT_TRUE(TAVRO::Util::Sound::SePlayer::IsPlaying(TAVRO::Util::Sound::SeId::Cancel));
  EXPECT_TRUE(driver.IsVisible(ByText("After the curtain"))) << "still sliding";
  driver.WaitUntilGone(ByText("After the curtain"));
  driver.Tap("HistoryTab");
  driver.WaitFor("History60101");
  driver.Seconds(0.5f);
  Shot("phone_history");
  const auto phone = PhoneDataManager::Phone();
  const auto heard = phone->history_list.Find([](const auto& row) { return row->id == 60101; });
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->status, 2);
  EXPECT_EQ(heard->is_clear, 1);
  EXPECT_FALSE(driver.IsVisible("History60101/Badge"));
  // The call list's way back was left on the back key once only, though its header was redrawn
  // after the call: the back key on the top leaves the app.
  driver.Back();
  driver.WaitUntilGone("Phone");
}

TEST_F(PhoneTest, HangingUpEndsTheCallAtOnceAndLeavesTheListUsable) {
  OpenApp(SceneId::ScenePhone);
  driver.Tap("ContactsTab");
  driver.Tap("Contact3");
  driver.Tap("Call60301");
  ReadUntil("Don't say anything. Just listen for a moment.");
  driver.Tap("Phone_Call_Root/Handset/Buttons/Ignore");
  driver.WaitUntil(
      [] {
        const Ref<GameObject> call = GameObject::Find("Phone_Call_Root");
        return !call || !call->activeInHierarchy();
      },
      "the call to close");
  EXPECT_FALSE(driver.IsVisible(ByText("That's the rain on the theatre roof.")));
  // The story goes on at the call's end, so all six rows are reported as played.
  driver.WaitUntil([&] { return server.Count("scenario/end") == 1; }, "the end report");
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::ScenarioEnd>().progress, 6);
  WaitForNetwork();
  // The list takes taps again: the next call rings.
  driver.Tap("Call60301");
  driver.WaitFor(ByText("Calling…"));
}

TEST_F(PhoneTest, TheBondListOpensFromTheTopAndACallListShowsThePaidCurrencyInstead) {
  OpenApp(SceneId::ScenePhone);
  EXPECT_FALSE(driver.IsVisible("Header/Billing"));
  driver.Tap("Header/Bonds");
  driver.WaitFor("BondsList/Sheet");
  driver.Seconds(0.5f);
  Shot("phone_bonds_list");
  driver.Tap("Header/Bonds");
  driver.WaitUntilGone("BondsList/Sheet");

  driver.Tap("ContactsTab");
  driver.Tap("Contact1");
  driver.WaitFor(ByText("After the curtain"));
  EXPECT_TRUE(driver.IsVisible("Header/Billing"));
  EXPECT_FALSE(driver.IsVisible("Header/Bonds"));
  driver.Tap("Header/Back");
  driver.WaitFor("Header/Bonds");
  EXPECT_FALSE(driver.IsVisible("Header/Billing"));
}

TEST_F(PhoneTest, AnotherFeatureCanOpenThePhoneOnTheFriendListOrTheSearch) {
  using TAVRO::ScenePhone::ScenePhone;
  // Asked for both, the list wins; either way both requests are spent.
  ScenePhone::PlayStartFriendList = true;
  ScenePhone::PlayStartFriendSearch = true;
  OpenApp(SceneId::ScenePhone);
  driver.WaitFor(ByText("AP received today: 0/30"));
  EXPECT_FALSE(driver.IsVisible("History"));
  EXPECT_FALSE(driver.IsVisible(ByText("Your ID")));
  EXPECT_FALSE(ScenePhone::PlayStartFriendList);
  EXPECT_FALSE(ScenePhone::PlayStartFriendSearch);

  driver.Tap("Header/BackApp");
  driver.WaitUntilGone("Phone");
  ScenePhone::PlayStartFriendSearch = true;
  OpenApp(SceneId::ScenePhone);
  driver.WaitFor(ByText("Your ID"));
  EXPECT_FALSE(driver.IsVisible("FriendList"));
  EXPECT_FALSE(ScenePhone::PlayStartFriendSearch);
}

// The header is the common one over the title bar, in the player's language on every page: the
// title and the way back to the app on the top, the friend count kept off the bar on the friend
// list, and a plain back arrow beside a character's name on the call list.
// An app that took the phone's place hands it back on the call list it showed, with the list's
// count in the header and its way back to the top, in each language.
TEST_F(PhoneTest, AfterAnAppThatTookItsPlaceTheCallListComesBackWithItsCount) {
  const auto shownCount = [] {
    return GameObject::Find("Unlock")->transform()->Find("Count")->GetComponent<Text>()->text;
  };
  for (const GameLanguage& language : {kGameLanguages[0], kGameLanguages[1]}) {
    PlayIn(language);
    const std::string tag = language.id == TAVRO::Network::LanguageId::English ? "en" : "ja";
    OpenApp(SceneId::ScenePhone);
    driver.Tap("ContactsTab");
    driver.Tap("Contact1");
    driver.WaitFor("Header/BackScreen/Back");
    driver.WaitUntil([&] { return !shownCount().empty(); }, "the call list's count");
    const std::string count = shownCount();

    ComeBackAfterAppTookItsPlace(SceneId::ScenePhone);
    if (HasFatalFailure()) return;
    driver.WaitFor("Header/BackScreen/Back");
    // The friend list's reply comes after the call list shows, and is what could take its header.
    WaitForNetwork();
    driver.Frames(1);
    // The friend list, prepared behind the call list, counts the friends without taking the
    // header's call-list face: the count stays uncovered and the paid currency in sight.
    EXPECT_TRUE(driver.IsVisible("Header/Unlock"));
    EXPECT_EQ(shownCount(), count);
    EXPECT_FALSE(driver.IsVisible("Header/Bonds"));
    EXPECT_TRUE(driver.IsVisible("Header/Billing"));
    Shot("phone_restored_call_list_" + tag);
    driver.Tap("Header/BackScreen/Back");
    driver.WaitFor("Header/BackApp");
    EXPECT_FALSE(driver.IsVisible("Header/Unlock"));
    driver.Tap("Header/BackApp");
    driver.WaitUntilGone("Phone");
  }
  PlayIn(kGameLanguages[0]);
}

TEST_F(PhoneTest, TheHeaderNamesEachPageAndLeadsBackFromIt) {
  struct Case {
    GameLanguage language;
    const char* phone;
    const char* home;
  };
  for (const Case& each :
       {Case{kGameLanguages[0], "Phone", "Home"}, Case{kGameLanguages[1], "電話", "ホーム"}}) {
    SCOPED_TRACE(each.phone);
    PlayIn(each.language);
    const std::string tag = each.language.id == TAVRO::Network::LanguageId::English ? "en" : "ja";
    OpenApp(SceneId::ScenePhone);
    driver.WaitFor("History60200");
    EXPECT_TRUE(driver.IsVisible(ByText(each.phone)));
    EXPECT_TRUE(driver.IsVisible(ByText(each.home)));
    EXPECT_TRUE(driver.IsTappable("Header/BackApp"));
    EXPECT_FALSE(driver.IsVisible("Header/BackScreen"));
    driver.Seconds(0.5f);
    Shot("phone_header_top_" + tag);

    driver.Tap("FriendsTab");
    driver.WaitFor("FriendList");
    // The friend count is written when the list's reply comes: it must not show even then.
    WaitForNetwork();
    driver.Seconds(0.5f);  // the tab's clip settles for the picture
    EXPECT_FALSE(driver.IsVisible("Header/FriendNum"));
    EXPECT_TRUE(driver.IsVisible("Header/Bonds"));
    Shot("phone_header_friends_" + tag);

    driver.Tap("ContactsTab");
    driver.Tap("Contact1");
    driver.WaitFor("Header/BackScreen/Back");
    driver.Seconds(0.5f);
    EXPECT_FALSE(driver.IsVisible("Header/BackApp"));
    EXPECT_FALSE(driver.IsVisible(ByText(Localize::LocalizeManager::Get("PHONE_TAB_2"))));
    Shot("phone_header_call_list_" + tag);
    driver.Tap("Header/BackScreen/Back");
    driver.WaitFor("Header/BackApp");
    driver.Tap("HistoryTab");
    driver.WaitFor("History60200");
    driver.Seconds(0.5f);
    Shot("phone_header_history_" + tag);
    driver.Tap("Header/BackApp");
    driver.WaitUntilGone("Phone");
  }
  PlayIn(kGameLanguages[0]);
}

}  // namespace
