/*
 * Drives the title from launch to the home request against a test server: login, terms, language,
 * name entry, menus, cache clearing and account transfer, with the failures each can meet. A test
 * prepares an account and server faults, reaches the title, taps through the driver, and judges by
 * the requests received, the dialogs shown and the stored player. A fault must be set before the
 * request that should meet it. Request counts survive a relaunch until ForgetReceived clears them.
 */
#include "tests/title/title_test.h"

#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_step.h"
#include "devserver/player/profile.h"
#include "devserver/server.h"
#include "engine/host/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/text/text_locale.h"
#include "net/api/notice.h"
#include "net/api/quest.h"
#include "net/api/shop.h"
#include "net/api/takeover.h"
#include "net/api/user.h"
#include "net/client/network_dialog.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "platform/identity/kov_plugin.h"
#include "scenario/data/call_name.h"
#include "side_apps/post/info_bar.h"
#include "tests/support/sharpness.h"
#include "title/prologue/name_edit.h"
#include "title/prologue/scene_prologue.h"
#include "title/scene/scene_title.h"
#include "title/scene/title_pictures.h"
#include "title/view/title_view_controller.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace {

namespace Net = TAVRO::Network::Api;

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::AppStatus;
using TAVRO::SceneTitle::SceneTitle;
using TAVRO::SceneTitle::TitleViewController;
using ::testing::ElementsAre;

/// A successful reply that holds none of its operation's records.
std::string EnvelopeOnly() {
  Net::ApiResponseBase envelope;
  // The status has to be a success, so that the client accepts the reply and gets as far as the
  // missing records.
  envelope.api_status.api_status = ToInt(AppStatus::Success);
  return ToJson(envelope);
}

TEST_F(TitleTest, ReturningPlayerLogsInLoadsAndGoesHome) {
  ReachTitle(SampleAccount::Veteran());
  EXPECT_EQ(LoadingManager::MaxProgress(), 5);
  EXPECT_THAT(driver.Dump(), ::testing::HasSubstr("1.0.0.107.2"));
  WaitForButtons();
  Shot("title_returning");
  // Loading goes on after the buttons appear, so the requests are counted only once the network is
  // quiet.
  WaitForNetwork();
  EXPECT_EQ(server.Count("cdn/getData"), 1) << "the terms are agreed, so loading begins at once";
  EXPECT_THAT(StepReports(), ::testing::IsEmpty()) << "start-up steps end with the first run";
  driver.Tap("GameStart");
  WaitForHomeRequest();
  const auto names = server.Names();
  // Ends the test when fewer than three requests came, since the slice below would run past the
  // end of the list.
  ASSERT_GE(names.size(), 3u);
  EXPECT_THAT(std::vector(names.begin(), names.begin() + 3),
              ElementsAre("system/getUrl", "user/connectPf", "user/login"));
  EXPECT_TRUE(TAVRO::Adv::Data::CallName::IsLoaded())
      << "the call names load with the start-up tables, before any story";

  // Cleared before the restart, so that the count below covers the second launch alone.
  server.ForgetReceived();
  Relaunch();
  ReachTitle(SampleAccount::Veteran());
  driver.Tap("GameStart");
  WaitForHomeRequest();
  EXPECT_EQ(server.Count("cdn/getData"), 0) << "the second launch reads its cached master data";
}

/// The login's card list with `rows` put before the player's own cards.
Fault WithCards(std::string rows) {
  // The rows are moved into the lambda because it runs when the reply is made, after WithCards has
  // returned.
  return Fault::Rewrite([rows = std::move(rows)](std::string json) {
    const std::string list = R"("chara_card":{"list":[)";
    // The position just behind the list's opening bracket. With rows A an empty list [] becomes
    // [A], and [B] becomes [A,B]: the comma is added only when a card follows. The reply must hold
    // the marker exactly as written, without spaces.
    const size_t at = json.find(list) + list.size();
    return json.insert(at, json[at] == ']' ? rows : rows + ",");
  });
}

// Cards that cannot be read at all take the player back to the title once, never behind a Retry.
TEST_F(TitleTest, ALoginWhoseCardsCannotBeReadGoesBackToTheTitleOnce) {
  // The skill level is passed as raw JSON text, so that a caller can put a value of the wrong type
  // there, such as a quoted "abc", and make the whole card unreadable.
  const auto card = [](int id, int cardId, int level, int cap, std::string_view skill) {
    return fmt::format(R"({{"id":{},"card_id":{},"level":{},"max_level":{},"skill_level":{}}})", id,
                       cardId, level, cap, skill);
  };
  ReachTitle(SampleAccount::Veteran());
  driver.Tap("GameStart");
  WaitForHomeRequest();
  ForgiveMissingHome();

  // Set after the first visit home, so that the relaunch meets it. It answers a single request,
  // which is why the login after the dialog's button gets readable cards and goes home.
  server.Fail("card/get", WithCards(card(900007, 1001, 1, 20, R"("abc")")));
  // The first visit has already asked for cards, so the check below compares with this count and
  // not with a fixed number.
  const int sent = server.Count("card/get");
  Relaunch();
  Launch(SampleAccount::Veteran());
  const auto text = [](std::string_view key) {
    return ByText(LocalizeManager::Get(std::string(key)));
  };
  driver.WaitFor(text(TAVRO::Network::kUnreadableDialog.title));
  // Gives an automatic resend two seconds to show itself before the requests are counted.
  driver.Seconds(2);
  EXPECT_EQ(server.Count("card/get"), sent + 1) << "never resent";
  driver.Tap(text(TAVRO::Network::kUnreadableDialog.button));
  WaitForTitle();
  driver.WaitFor("GameStart");
  driver.Tap("GameStart");
  WaitForHomeRequest();
  ForgiveMissingHome();
}

TEST_F(TitleTest, TheTitleCharacterCallsOutInItsOwnVoiceBeforeTheMusic) {
  Launch(SampleAccount::Veteran());
  // The checks that follow must run while the call still sounds: they ask for the voice now
  // playing and for music that has not begun.
  driver.WaitUntil([] { return Sound::Manager::isPlayVoice(); }, "the title call");
  const auto view = GameObject::Find("TitleView")->GetComponent<TitleViewController>();
  // CharaId counts from zero and the clips from one, written with two digits: character 0 calls
  // out with TitleCall_01.
  const int number = view->CharaId() + 1;
  EXPECT_TRUE(Sound::Manager::IsPlayVoice(fmt::format("TitleCall_{:02}", number)))
      << "the voice plays under its clip's name";
  EXPECT_EQ(Sound::Manager::CurrentVoiceSource()->clip,
            Resources::Load<AudioClip>(fmt::format("Title/TitleCall_{:02}", number)))
      << "the voice is the character's whose animation plays";
  EXPECT_FALSE(view->PlayedBgm()) << "the music waits for the call";
  WaitForButtons();
}

// Every reply holds each of its records, empty when the server left it out: storing that one
// would sign the device out of its account.
TEST_F(TitleTest, AConnectReplyWithoutTheSignInKeepsTheStoredOne) {
  ReachTitle(SampleAccount::Veteran());
  const std::string authCode = OrbisUtil::Pf::KovPlugin::AuthCode();
  const std::string termId = OrbisUtil::Pf::KovPlugin::TermId();
  const int player = TAVRO::Network::NetworkManager::PlayerId();
  // Were nothing stored here, the comparison after the relaunch would hold without proving
  // anything.
  ASSERT_FALSE(authCode.empty());
  // The relaunch's connect gets a success that lacks the sign-in record. The client must take it
  // as nothing to store and go on with what it has.
  server.Fail("user/connectPf", Fault::Reply(EnvelopeOnly()));
  Relaunch();
  ReachTitle(SampleAccount::Veteran());
  EXPECT_EQ(OrbisUtil::Pf::KovPlugin::AuthCode(), authCode);
  EXPECT_EQ(OrbisUtil::Pf::KovPlugin::TermId(), termId);
  EXPECT_EQ(TAVRO::Network::NetworkManager::PlayerId(), player);
}

TEST_F(TitleTest, EveryPictureDecodedAheadOfTheWindowIsShownOnTheFirstScreen) {
  TAVRO::SceneTitle::PrefetchTitlePictures();
  // Checked before the launch as well: the 0 below means something only if four pictures were
  // waiting to be claimed.
  ASSERT_EQ(Texture::UnclaimedPrefetches(), 4u) << "the sky, the logo and the figure's two layers";
  ReachTitle(SampleAccount::Veteran());
  EXPECT_EQ(Texture::UnclaimedPrefetches(), 0u) << "one left would stay decoded for nothing";
}

// The window opens in this colour and keeps it until the title is drawn, so the sky starts in it.
TEST_F(TitleTest, TheSkyBeginsInTheColourThatTheWindowOpensWith) {
  // Two steps of an 8-bit colour channel, about 0.008, which leaves room for rounding between the
  // drawing and the capture.
  constexpr float kTolerance = 2 / 255.0f;
  ReachTitle(SampleAccount::Veteran());
  const Bitmap screen = Renderer::Capture();
  const Color top = screen.GetPixel(screen.width / 2, 2);
  const Color first = TAVRO::SceneTitle::TitleSkyColor();
  EXPECT_NEAR(top.r, first.r, kTolerance);
  EXPECT_NEAR(top.g, first.g, kTolerance);
  EXPECT_NEAR(top.b, first.b, kTolerance);
}

TEST_F(TitleTest, NewPlayerAgreesNamesThemselfAndGoesOnToTheFirstPart) {
  ReachTitle(SampleAccount::New());
  EXPECT_EQ(server.Count("cdn/getData"), 0) << "nothing loads before the terms are agreed";
  driver.Tap("GameStart");
  driver.WaitFor("Modal_TermsOfService/Ok");
  // The button can be found while the dialog is still coming in, so the shot waits for it to
  // settle.
  driver.Seconds(0.5f);
  Shot("title_terms");
  driver.Tap("Modal_TermsOfService/Ok");
  driver.WaitFor("Modal_Language/English");
  driver.Seconds(0.5f);
  Shot("title_language");
  driver.Tap("Modal_Language/English");
  driver.WaitFor("NameEdit/NameField");
  driver.Seconds(0.6f);
  Shot("prologue_name");
  driver.Tap("NameField");
  // The field comes with a name already in it, which has to go before the new one is typed. The
  // exact "Mika" expected in the request below shows that four strokes are enough.
  for (int i = 0; i < 4; ++i) driver.PressKey(Key::Backspace);
  driver.Type("Mika");
  Choose("Month", "1");
  driver.Tap("Day");
  driver.Frames(10);
  Shot("prologue_day_list");
  // Closes the day list without a choice, so the shot leaves the entry as it was.
  driver.Back();
  // The day is chosen while January still allows 31. Changing to February then has to pull it back
  // to the last day there is, which is 29 because the birthday is sent with the year 2000, a leap
  // year.
  Choose("Day", "31");
  Choose("Month", "2");
  EXPECT_EQ(Find<Dropdown>("Day")->value(), 29) << "31 January became the end of February";
  driver.Tap("NameEdit/Ok");
  driver.WaitFor("Modal_Common_S/Positive");
  driver.Seconds(0.5f);
  Shot("prologue_name_confirm");
  driver.Tap("Modal_Common_S/Positive");
  driver.WaitUntilGone("NameEdit");
  // The part begins only after the name is stored, so from here on the body of user/setUserName
  // can be read.
  driver.WaitUntil([&] { return server.Count("quest/startPart") > 0; }, "the first part to begin");
  const auto body = server.LastBody<TAVRO::Network::Api::UserSetUserName>();
  EXPECT_EQ(body.name, "Mika");
  EXPECT_THAT(body.birthday, ::testing::StartsWith("2000-02-29 00:00:00 "));
  WaitForNetwork();
  const auto names = server.Names();
  const auto position = [&](std::string_view name) {
    // The first request of that name counts. One that never came gets the position past the end,
    // which is less than no other, so it fails wherever it stands on the left below.
    return std::ranges::find(names, name) - names.begin();
  };
  EXPECT_LT(position("user/setConfig"), position("user/viewTerm"));
  EXPECT_LT(position("user/viewTerm"), position("system/ngWordCheck"));
  EXPECT_LT(position("system/ngWordCheck"), position("user/setUserName"));
  EXPECT_LT(position("user/setUserName"), position("quest/startPart"));
  EXPECT_LT(position("user/viewTerm"), position("cdn/getData")) << "loading waits for the terms";
  // The whole list is compared in order, so a step reported twice, left out or sent too early
  // fails as well.
  EXPECT_THAT(StepReports(), ElementsAre("21,1", "21,2", "21,3", "21,4", "1,1", "21,5"));

  // The first part's story plays and returns here, which ends the part and goes home.
  SkipStory();
  WaitForHomeRequest();
  const auto endPart = server.LastBody<TAVRO::Network::Api::QuestEndPart>();
  EXPECT_EQ(endPart.tutorial_type, 1);
  EXPECT_EQ(endPart.tutorial_step, 2);
  ForgiveMissingHome();
}

TEST_F(TitleTest, TermsCancelledStayOnTheTitleAndDeclinedLeadToTheOpenTest) {
  ReachTitle(SampleAccount::New());
  driver.Tap("GameStart");
  driver.WaitFor("Modal_TermsOfService/Ok");
  // A tap near the corner falls beside the dialog and closes it without an answer, so no agreement
  // may be sent.
  driver.TapAt({40, 40});
  driver.WaitUntilGone("Modal_TermsOfService");
  EXPECT_EQ(server.Count("user/viewTerm"), 0);
  EXPECT_TRUE(SceneTitle::Current()) << "the title waits for another tap";

  // Asking a second time also shows that the cancelled dialog left the title able to open it
  // again.
  driver.Tap("GameStart");
  driver.Tap("Modal_TermsOfService/No");
  // Declining leads to a second dialog, and its button changes to another title scene. The game
  // must not quit on the way.
  driver.Tap(ByText(LocalizeManager::Get("TITLE_MODAL_DISAGREE_BUTTON")));
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneTitle_QN")); },
                   "the open test's title");
  EXPECT_FALSE(Application::isQuitting());
  EXPECT_EQ(server.Count("user/viewTerm"), 0);
}

TEST_F(TitleTest, WithoutTheTermsTemplateTheTapGoesOnToTheLanguage) {
  ReachTitle(SampleAccount::New());
  const Ref<GameObject> terms = Resources::Require<GameObject>("Modal/Modal_TermsOfService");
  // The template is taken away after the title is up and before the tap, so the title finds none
  // when the tap asks for the terms.
  Resources::Unload(terms);
  Destroy(terms);
  driver.Tap("GameStart");
  driver.WaitFor("Modal_Language/English");
  EXPECT_FALSE(driver.IsVisible("Modal_TermsOfService"));
  driver.Tap("Modal_Language/English");
  driver.WaitFor("NameEdit/NameField");
  // Going on without the dialog still sends the request that agreeing would have sent, and sends
  // it once.
  EXPECT_EQ(server.Count("user/viewTerm"), 1);
}

TEST_F(TitleTest, TheBackKeyAsksBeforeLeavingTheGame) {
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  driver.Back();
  driver.WaitFor(ByText(LocalizeManager::Get("MODAL_QUIT_TEXT")));
  driver.Tap(ByText(LocalizeManager::Get("MODAL_QUIT_NO")));
  driver.WaitUntilGone(ByText(LocalizeManager::Get("MODAL_QUIT_TEXT")));
  EXPECT_FALSE(Application::isQuitting());
  // Answering no has only closed the question, so the back key must be able to bring it up again.
  driver.Back();
  driver.Tap(ByText(LocalizeManager::Get("MODAL_QUIT_YES")));
  driver.WaitUntil(&Application::isQuitting, "the game to end");
}

TEST_F(TitleTest, TheNameEntryAsksTheSameQuestionAndStaysWhenThePlayerDoes) {
  ReachNameEntry();
  driver.Back();
  driver.WaitFor(ByText(LocalizeManager::Get("MODAL_QUIT_TITLE")));
  driver.Tap(ByText(LocalizeManager::Get("MODAL_QUIT_NO")));
  driver.WaitUntilGone(ByText(LocalizeManager::Get("MODAL_QUIT_TEXT")));
  EXPECT_FALSE(Application::isQuitting());
  // The question may be gone before the entry takes input again, so the second press of the back
  // key waits until the field can be tapped.
  driver.WaitUntil([this] { return driver.IsTappable("NameEdit/NameField"); },
                   "the entry to take taps again");
  driver.Back();
  driver.Tap(ByText(LocalizeManager::Get("MODAL_QUIT_YES")));
  driver.WaitUntil(&Application::isQuitting, "the game to end");
}

TEST_F(TitleTest, ADialogBlursTheTitleBehindItAndTheBlurEndsWithIt) {
  // The same patch over the logo is measured three times: before the dialog, behind it and after
  // it.
  const Rect logoCorner{140, 120, 240, 110};
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  const float sharp = Sharpness(logoCorner);
  driver.Back();
  driver.WaitFor(ByText(LocalizeManager::Get("MODAL_QUIT_TEXT")));
  driver.Seconds(0.5f);
  Shot("title_dialog_blur");
  // The dialog must take away more than a quarter of the sharpness, and closing it must restore
  // the value to within 5 percent: from 100 it has to fall below 75 and come back to between 95
  // and 105.
  EXPECT_LT(Sharpness(logoCorner), sharp * 0.75f) << "the logo behind the dialog is blurred";
  driver.Tap(ByText(LocalizeManager::Get("MODAL_QUIT_NO")));
  driver.WaitUntilGone(ByText(LocalizeManager::Get("MODAL_QUIT_TEXT")));
  // Leaves the blur time to clear after the dialog has gone.
  driver.Seconds(0.5f);
  EXPECT_NEAR(Sharpness(logoCorner), sharp, sharp * 0.05f);
}

TEST_F(TitleTest, SupportMenuSwitchesToKoreanAtOnceAndReloadsTheMasterData) {
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  driver.Tap("Support");
  // Found by its English label, because the game speaks English until Korean is chosen below.
  driver.Tap(ByText("Language"));
  driver.Seconds(0.5f);
  Shot("title_support_language");
  driver.Tap("Modal_Language/Korean");
  driver.WaitUntilGone("Modal_Language");
  EXPECT_TRUE(driver.IsVisible(ByText("터치하여 시작"))) << "the title speaks Korean at once";
  EXPECT_TRUE(driver.IsVisible(ByText("캐시 삭제"))) << "and so does the open menu";
  driver.Seconds(0.5f);
  Shot("title_support_korean");
  driver.Tap("Modal_Support/Ok");
  driver.WaitUntilGone("Modal_Support");
  // Earlier requests are waited out and then forgotten, so that a cdn/getData found below belongs
  // to the tap on GameStart.
  WaitForNetwork();
  server.ForgetReceived();
  driver.Tap("GameStart");
  WaitForHomeRequest();
  const auto master = server.received("cdn/getData");
  ASSERT_FALSE(master.empty()) << "the master data are loaded again in the new language";
  EXPECT_THAT(master.back().query, ::testing::HasSubstr("language_id=4"));
}

// New terms for a player whose master data are cached: the language chosen after them must bring
// the master data again in that language, though the cached ones are up to date.
TEST_F(TitleTest, ALanguageChosenAfterNewTermsReloadsTheMasterData) {
  ReachTitle(SampleAccount::Veteran());
  driver.Tap("GameStart");
  WaitForHomeRequest();
  WaitForNetwork();
  // Changed on the server between two starts, so that the next login has terms to show while the
  // master data cached on the device stay as they are.
  OnServer([](devserver::Call& call) { call.Get<devserver::Profile>().user.is_term_view = 1; });
  Relaunch();
  server.ForgetReceived();
  ReachTitle(SampleAccount::Veteran());
  driver.Tap("GameStart");
  driver.Tap("Modal_TermsOfService/Ok");
  driver.Tap("Modal_Language/Korean");
  WaitForHomeRequest();
  const auto master = server.received("cdn/getData");
  ASSERT_FALSE(master.empty()) << "the master data are loaded again in the new language";
  EXPECT_THAT(master.back().query, ::testing::HasSubstr("language_id=4"));
}

TEST_F(TitleTest, ManifestFailingOnceAsksAndTriesAgainWhenClosed) {
  // The fault answers one request. The dialog's button sends the second, which succeeds, and
  // together they make the 2 counted below.
  server.Fail("Android/Android_manifest", Fault::Http500());
  ReachTitle(SampleAccount::Veteran());
  driver.WaitFor(ByText(LocalizeManager::Get("NETWORK_00003")));
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("NETWORK_00001"))));
  driver.Seconds(0.5f);
  Shot("title_manifest_failed");
  driver.Tap(ByText(LocalizeManager::Get("NETWORK_00004")));
  WaitForButtons();
  driver.Tap("GameStart");
  WaitForHomeRequest();
  EXPECT_EQ(server.Count("Android/Android_manifest"), 2);
  EXPECT_GE(server.Count("assetlist.dat"), 1);
}

TEST_F(TitleTest, CacheClearWaitsForTheLoadingKeepsTheTextsAndRestarts) {
  // The stalled request keeps the title loading for as long as the test needs, so that the clear
  // confirmed below has something to wait for.
  server.Fail("quest/getChapter", Fault::Stall());
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  driver.Tap("Support");
  driver.Tap(ByText(LocalizeManager::Get("TITLE_SUPPORT_CACHE_CLEAR")));
  driver.Tap(ByText(LocalizeManager::Get("MODAL_CACHECLEAR_OK")));
  // Within this second a clear that did not wait for the loading would have deleted the bundles.
  driver.Seconds(1);
  const Path cache = AssetBundles::Manager::AssetSavePath();
  // A file anywhere below the folder: a clear leaves the emptied folders behind.
  const auto holds = [&](std::string_view folder) {
    // With an error code the iterator does not throw for a folder that is not there: it starts at
    // its end, and the result is false.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache / folder, missing))
      if (entry.is_regular_file()) return true;
    return false;
  };
  // Both folders must hold files before the clear, or finding one kept and the other empty
  // afterwards would prove nothing.
  ASSERT_TRUE(holds("localize"));
  ASSERT_TRUE(holds("csv"));
  EXPECT_TRUE(SceneTitle::Current()) << "nothing is deleted while the title still loads";
  EXPECT_TRUE(driver.IsVisible("MovieRunning(Clone)")) << "the wait shows that it goes on";
  // Lifts the stall. The loading can now end, and the deletion that waited for it follows.
  server.Recover();
  driver.WaitFor(ByText(LocalizeManager::Get("MODAL_CACHECLEARCOMP_OK")));
  EXPECT_FALSE(driver.IsVisible("MovieRunning(Clone)"));
  EXPECT_TRUE(holds("localize")) << "the texts stay";
  EXPECT_FALSE(holds("csv")) << "the other bundles go";
  driver.Tap(ByText(LocalizeManager::Get("MODAL_CACHECLEARCOMP_OK")));
  // The old title is current until the restart, so a wait for a title alone would end at once. Its
  // disappearance has to be seen first.
  driver.WaitUntil([] { return !SceneTitle::Current(); }, "the restart");
  driver.WaitUntil([] { return static_cast<bool>(SceneTitle::Current()); }, "the title again");
}

TEST_F(TitleTest, TheTitlesMenusTakeNoTapWhileTheyComeIn) {
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  driver.Tap("Support");
  const auto row = ByText(LocalizeManager::Get("TITLE_SUPPORT_PERFORMANCE"));
  // Waits for the row to be visible and not for it to be tappable, which catches the menu while it
  // is still moving.
  driver.WaitUntil([&] { return driver.IsVisible(row); }, "the menu to come");
  EXPECT_FALSE(driver.IsTappable(row)) << "a tap on the menu while it moves";
  driver.WaitUntil([&] { return driver.IsTappable(row); }, "the menu to be in");
  driver.Tap(row);
  driver.WaitFor("Modal_Performance/Ok");
}

TEST_F(TitleTest, FailedLoginIsTriedAgainByTheTapInsteadOfTakingThePlayerForNew) {
  // Only the first login is refused. The title still comes up but loads no data, and the tap sends
  // a second login that succeeds, which makes the 2 counted below.
  server.Fail("user/login", Fault::Status(AppStatus::Ignore));
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  WaitForNetwork();
  EXPECT_EQ(server.Count("cdn/getData") + server.Count("meta/getData"), 0);
  driver.Tap("GameStart");
  WaitForHomeRequest();
  EXPECT_EQ(server.Count("user/login"), 2);
  EXPECT_EQ(server.Count("user/viewTerm"), 0) << "the player is no new one";
}

TEST_F(TitleTest, ServerDownIsToldInADialogAndTheTitleGoesOnWhenItIsBack) {
  server.Fail("system/getUrl", Fault::Http500(), TestServer::kAlways);
  // Launch is used instead of ReachTitle because system/getUrl, the first request of a start,
  // keeps failing and the title cannot come up yet.
  Launch(SampleAccount::Veteran());
  driver.WaitUntil([] { return TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>(); },
                   "the network's dialog");
  driver.Seconds(0.5f);
  Shot("title_server_down");
  // The fault has no end of its own, so it must be lifted before the button is tapped, or the new
  // attempt would fail like the first.
  server.Recover();
  driver.Tap("Positive");
  driver.WaitFor("GameStart");
  driver.Tap("GameStart");
  WaitForHomeRequest();
}

TEST_F(TitleTest, NewsListsTheAnnouncementsAndOpeningOneMarksItRead) {
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  driver.Tap("News");
  driver.WaitFor(ByText("Winter lights event"));
  driver.Seconds(0.5f);
  Shot("title_news");
  EXPECT_EQ(server.Count("info/getTitleInfo"), 1);
  driver.Tap(ByText("Winter lights event"));
  driver.WaitFor(ByText("Collect lanterns"));
  // Opening the notice reports it to the server as viewed, and that report must have arrived
  // before its body is read.
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::InfoViewInfo>().info_id, 2);
  driver.Seconds(0.5f);
  Shot("title_notice");
  driver.Tap("Modal_Notification/Close");
  driver.WaitUntilGone("Modal_Notification");
  driver.Tap("SiteTab");
  // The links are the post box's banners: each shows its picture.
  driver.WaitUntil(
      [] {
        const Ref<GameObject> links = GameObject::Find("SiteList");
        for (const auto& banner :
             links->GetComponentsInChildren<TAVRO::ScenePost::UI::BannerBar>()) {
          const Ref<RawImage> picture = banner->GetComponentInChildren<RawImage>();
          if (picture && picture->texture) return true;
        }
        return false;
      },
      "a link banner's picture");
  driver.Seconds(0.5f);
  Shot("title_links");
}

TEST_F(TitleTest, RestartBetweenTheCallAndThePromptGoesOnWithTheSecondPart) {
  // An account left at this step has the first part behind it: the tap asks for neither terms nor
  // name and goes straight into the second part.
  ReachTitle(SampleAccount::AtStep(ToInt(TAVRO::Tutorial::TutorialStep::PushNotification)));
  WaitForButtons();
  driver.Tap("GameStart");
  driver.WaitUntil([&] { return server.Count("quest/startPart") > 0; }, "the second part to begin");
  SkipStory();
  WaitForHomeRequest();
  ForgiveMissingHome();
  EXPECT_THAT(StepReports(), ::testing::Contains("1,4")) << "the prologue moves the step on itself";
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::QuestEndPart>().tutorial_step, 5);
  const auto part = server.LastBody<TAVRO::Network::Api::QuestStartPart>();
  EXPECT_EQ(part.part_id, TAVRO::ScenePrologue::ScenePrologue::GetSecondPartId());
}

// A status given to every login of a test, and what the tap on the title must then do.
struct LoginStatusCase {
  AppStatus status;
  int loginsAfterTap;     // The tap tries the login again only for maintenance.
  const char* dialogKey;  // What the tap then opens.
};

class TitleLoginStatusTest : public TitleTest,
                             public ::testing::WithParamInterface<LoginStatusCase> {};

TEST_P(TitleLoginStatusTest, ShowsTheTitleWithoutLoadingAndTheTapOpensTheDialog) {
  const LoginStatusCase& c = GetParam();
  // The fault has to last beyond the first login: in the maintenance case the tap logs in again,
  // and a good answer would take the player home instead of opening the dialog.
  server.Fail("user/login", Fault::Status(c.status), TestServer::kAlways);
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  EXPECT_EQ(server.Count("cdn/getData") + server.Count("meta/getData"), 0)
      << "nothing loads while the server says no";
  driver.Tap("GameStart");
  driver.WaitFor(ByText(LocalizeManager::Get(c.dialogKey)));
  driver.Seconds(0.5f);
  // For maintenance the tap sends both requests again, which makes 2 of each. For a due update it
  // sends neither, and each stays at 1.
  EXPECT_EQ(server.Count("user/login"), 1 + c.loginsAfterTap);
  EXPECT_EQ(server.Count("user/connectPf"), 1 + c.loginsAfterTap);
  Shot(fmt::format("title_status_{}", -ToInt(c.status)));
}

// The tap's login finds an update due: without a login the title stays, and the next tap opens the
// update.
TEST_F(TitleTest, MaintenanceOverByTheTapButAnUpdateDueOpensTheUpdateAtTheNextTap) {
  // Faults for the same request are used up in the order they were set: the first login gets the
  // maintenance, the second the update.
  server.Fail("user/login", Fault::Status(AppStatus::Maintenance));
  server.Fail("user/login", Fault::Status(AppStatus::AppUpdate));  // The tap's login.
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  driver.Tap("GameStart");
  // The tap's login must be answered before the next tap, which acts on the status that this
  // answer brought.
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/login"), 2);
  EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get("NETWORK_00012"))));
  driver.Tap("GameStart");
  driver.WaitFor(ByText(LocalizeManager::Get("NETWORK_00012")));
  EXPECT_EQ(server.Count("user/login"), 2) << "no third login";
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, TitleLoginStatusTest,
    ::testing::Values(LoginStatusCase{AppStatus::Maintenance, 1, "MODAL_MAINTENANCES_MSG"},
                      LoginStatusCase{AppStatus::AppUpdate, 0, "NETWORK_00012"}));

TEST_F(TakeoverTest, OtherAccountsCodeOffersBothAndTheSwitchMovesTheAccountHere) {
  const std::string code = SetUpTwoDevices();
  // The device must now belong to another account. Otherwise the wait for firstPlayer below would
  // end at once, whether or not the switch worked.
  ASSERT_NE(TAVRO::Network::NetworkManager::PlayerId(), firstPlayer);
  auto& save = TAVRO::Data::SaveData::Instance();
  // Any value other than the 0.5 expected after the switch would do: a save left in place would
  // then show 0.9.
  save.userData.SetVolumeBGM(0.9f);  // The second account's own setting.
  save.Save();
  EnterCode(code, kPassword);
  driver.WaitFor("Modal_Takeover");
  driver.Seconds(0.5f);
  Shot("title_takeover");
  const std::string keep = LocalizeManager::Get("TITLE_INHERIT_MISSMATCH_CURRENT_BUTTON");
  const std::string change = LocalizeManager::Get("TITLE_INHERIT_MISSMATCH_BACKUP_BUTTON");
  EXPECT_TRUE(driver.IsTappable(ByText(keep)));
  driver.Tap(ByText(change));
  driver.WaitUntil([&] { return TAVRO::Network::NetworkManager::PlayerId() == firstPlayer; },
                   "the restart to sign in as the first account");
  EXPECT_EQ(server.Count("user/inputTakeoverCode"), 1);
  EXPECT_FLOAT_EQ(TAVRO::Data::SaveData::Instance().userData.VolumeBGM(), 0.5f)
      << "the second account's save went with it";
}

/// What the fresh device's own account did before its player gave the code, and whether that
/// account is still there after the switch.
struct InterimUseCase {
  const char* what;
  // Makes the request that counts as a use, and is empty for the account nothing was done with. It
  // is a function so that the request is created while the test runs and not when the cases are
  // listed.
  std::function<Ref<TAVRO::Network::Api::Base>()> use;
  // Whether the interim account must still be on the server after the switch.
  bool kept;
};

class InterimAccountTest : public TakeoverTest,
                           public ::testing::WithParamInterface<InterimUseCase> {
 protected:
  std::vector<int> AccountIds() {
    std::vector<int> ids;
    // The list is a local captured by reference, so this relies on Edit having run the function by
    // the time it returns.
    server.game().Edit(0, [&](devserver::Call& call) { ids = call.accounts.Ids(); });
    return ids;
  }
};

TEST_P(InterimAccountTest, OnlyAnAccountNothingWasDoneWithGoesWithTheSwitch) {
  const InterimUseCase& c = GetParam();
  const std::string code = SetUpTwoDevices();
  // Noted before the switch, because PlayerId gives the first account's number afterwards.
  const int interim = TAVRO::Network::NetworkManager::PlayerId();
  if (c.use) {
    const Ref<TAVRO::Network::Api::Base> request = c.use();
    request->Send(false);
    // The use must be finished on the server before the code is entered, or the account would
    // still count as untouched when the switch is made.
    driver.WaitUntil([&] { return request->IsFinished; }, c.what);
    ASSERT_EQ(request->Status, TAVRO::Network::Status::Success) << c.what;
  }
  EnterCode(code, kPassword);
  driver.Tap(ByText(LocalizeManager::Get("TITLE_INHERIT_MISSMATCH_BACKUP_BUTTON")));
  driver.WaitUntil([&] { return TAVRO::Network::NetworkManager::PlayerId() == firstPlayer; },
                   "the restart to sign in as the first account");
  EXPECT_THAT(AccountIds(), ::testing::Contains(firstPlayer));
  // Value turns the match into a bool, so one line checks both outcomes: a used account must be in
  // the list, the untouched one must not.
  EXPECT_EQ(::testing::Value(AccountIds(), ::testing::Contains(interim)), c.kept) << c.what;
}

// Each of the three uses is tried alone, since any one of them must be enough to keep the account.
INSTANTIATE_TEST_SUITE_P(
    Uses, InterimAccountTest,
    ::testing::Values(InterimUseCase{"nothing", nullptr, false},
                      InterimUseCase{"a name",
                                     [] {
                                       auto name = New<TAVRO::Network::Api::UserSetUserName>();
                                       name->post_data.name = "Mira";
                                       return name;
                                     },
                                     true},
                      InterimUseCase{"a quest part begun",
                                     [] {
                                       auto part = New<TAVRO::Network::Api::QuestStartPart>();
                                       part->post_data.part_id = 1104;
                                       return part;
                                     },
                                     true},
                      InterimUseCase{"an AP refill bought with Nocta",
                                     [] {
                                       auto refill = New<TAVRO::Network::Api::ShopSupply>();
                                       refill->post_data.type = 1;
                                       refill->post_data.quantity = 1;
                                       return refill;
                                     },
                                     true}));

TEST_F(TakeoverTest, ATransferReplyWithoutItsStatusEndsQuietly) {
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  // The reply reports success but holds no transfer status, so the client has neither a failure to
  // tell nor an account to offer.
  server.Fail("user/getTakeoverCodeOther", Fault::Reply(EnvelopeOnly()));
  // The server need not know this code, as its reply is replaced in any case.
  EnterCode("ABCD2345", kPassword);
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/getTakeoverCodeOther"), 1);
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible(ByText(LocalizeManager::Get("TITLE_INHERIT_INHERITFAILED_TEXT"))));
  EXPECT_TRUE(driver.IsVisible("Modal_Code/Ok")) << "the entry stays for another try";
}

TEST_F(TakeoverTest, AReplyWithOnlyTheCodesAccountOffersThatOneAlone) {
  ReachTitle(SampleAccount::Veteran());
  WaitForButtons();
  // Dates are given under other_login alone, for the code's account. Nothing is said of the
  // device's own login, so its row must not appear.
  server.Fail("user/getTakeoverCodeOther", Fault::Reply(R"({"api_status":{"api_status":1},
      "takeover_status":{"status":2,"other_login":{"first":"2026-03-04 09:00:00 +00:00",
      "last":"2026-05-06 09:00:00 +00:00"}}})"));
  EnterCode("ABCD2345", kPassword);
  const std::string backup = LocalizeManager::Get("TITLE_INHERIT_MISSMATCH_BACKUP_BUTTON");
  // Once this row takes taps the dialog has come in, so a row not visible then is absent and not
  // merely late.
  driver.WaitUntil([&] { return driver.IsTappable(ByText(backup)); }, "the code's account");
  EXPECT_FALSE(
      driver.IsVisible(ByText(LocalizeManager::Get("TITLE_INHERIT_MISSMATCH_CURRENT_BUTTON"))))
      << "no row for an account whose dates the reply left out";
}

TEST_F(TakeoverTest, WrongPasswordShowsTheFailureAndKeepsTheAccount) {
  const std::string code = SetUpTwoDevices();
  const int secondPlayer = TAVRO::Network::NetworkManager::PlayerId();
  EnterCode(code, "wrong");
  EXPECT_FALSE(driver.IsVisible(ByText("wrong"))) << "the password is hidden as it is typed";
  driver.WaitFor(ByText(LocalizeManager::Get("TITLE_INHERIT_INHERITFAILED_TEXT")));
  // The refusal comes before user/inputTakeoverCode, the request that would move the account, so
  // none may have been sent.
  EXPECT_EQ(server.Count("user/inputTakeoverCode"), 0);
  EXPECT_EQ(TAVRO::Network::NetworkManager::PlayerId(), secondPlayer);
}

TEST_F(TitleTest, TheSavedLanguageShapesTheLettersFromTheFirstScreen) {
  // Saved before the launch, so that the first texts already use it. The same Han character can be
  // drawn differently in Chinese and Japanese, so the text engine must know the language.
  TAVRO::Data::SaveData::Instance().userData.SetLanguageId(
      TAVRO::Network::LanguageId::ChineseTraditional);
  ReachTitle(SampleAccount::Veteran());
  EXPECT_EQ(TextLocale::language(), TextLanguage::ChineseTraditional);
}

// An entry that must be refused, with the notice that gives the reason.
struct NameCase {
  std::string name;
  bool withBirthday;
  const char* noticeKey;
  int wordChecks;  // Only a name that passes the local checks reaches the server.
};

class NameRefusalTest : public TitleTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameRefusalTest, RefusesAndKeepsTheEntryOpen) {
  const NameCase& c = GetParam();
  ReachNameEntry();
  TypeName(c.name);
  if (c.withBirthday) {
    Choose("Month", "3");
    Choose("Day", "3");
  }
  driver.Tap("NameEdit/Ok");
  // A name that passes the local checks first brings up the confirmation, and agreeing there sends
  // it to the server. "idiot" goes this way, while "a<b" gets its notice at once.
  if (c.wordChecks > 0) driver.Tap("Modal_Common_S/Positive");
  driver.WaitFor(ByText(LocalizeManager::Get(c.noticeKey)));
  EXPECT_EQ(server.Count("system/ngWordCheck"), c.wordChecks);
  EXPECT_EQ(server.Count("user/setUserName"), 0);
  driver.Tap("Modal_Common_S/Positive");
  driver.WaitUntilGone("Modal_Common_S");
  driver.Tap("NameEdit/Ok");  // The entry stays for another try.
  // Which dialog comes now depends on the case: the same notice again, or the confirmation for a
  // name that passes the local checks.
  driver.WaitFor("Modal_Common_S");
}

TEST_F(TitleTest, TapBesideANameNoticeClosesItAndKeepsTheEntry) {
  ReachNameEntry();
  TypeName("");
  driver.Tap("NameEdit/Ok");
  driver.WaitFor(ByText(LocalizeManager::Get("TITLE_NAME_NONAME_TEXT")));
  // A tap near the corner misses the notice and its button, and must do no more than close it.
  driver.TapAt({20, 20});
  driver.WaitUntilGone("Modal_Common_S");
  EXPECT_TRUE(GameObject::Find("NameEdit"));
}

TEST_F(TitleTest, NameThatCouldNotBeStoredKeepsTheEntry) {
  // Only the first store is refused. The second try goes through, which makes the 2 counted below.
  server.Fail("user/setUserName", Fault::Status(AppStatus::Ignore));
  ReachNameEntry();
  // No name is typed, because the entry comes with one filled in: the birthday is all that is
  // missing.
  Choose("Month", "3");
  Choose("Day", "3");
  driver.Tap("NameEdit/Ok");
  driver.Tap("Modal_Common_S/Positive");
  driver.WaitUntil([&] { return server.Count("user/setUserName") == 1; }, "the name to be sent");
  // Time in which an entry that took the refusal for a success would have closed.
  driver.Seconds(1);
  EXPECT_TRUE(GameObject::Find("NameEdit")) << "a failed store is no success";
  driver.Tap("NameEdit/Ok");
  driver.Tap("Modal_Common_S/Positive");
  driver.WaitUntilGone("NameEdit");
  EXPECT_EQ(server.Count("user/setUserName"), 2);
  SkipStory();
  WaitForHomeRequest();
  ForgiveMissingHome();
}

// Four of the cases stop at the local checks and cost no request. "idiot" has no forbidden
// character, so it alone needs one word check on the server. "Mika" is a good name, so its refusal
// is due to the missing birthday.
INSTANTIATE_TEST_SUITE_P(Names, NameRefusalTest,
                         ::testing::Values(NameCase{"", true, "TITLE_NAME_NONAME_TEXT", 0},
                                           NameCase{"Mika", false, "TITLE_NAME_NOBIRTH_TEXT", 0},
                                           NameCase{"a<b", true, "MODAL_NGWORD_TEXT", 0},
                                           NameCase{"a>b", true, "MODAL_NGWORD_TEXT", 0},
                                           NameCase{"idiot", true, "MODAL_NGWORD_TEXT", 1}));

}  // namespace
