/*
 * Runs single requests against the test server and checks what is sent, how often it is resent,
 * which dialog comes up and what status the request ends with. A test usually logs in with
 * StartSession, lines up faults for a path with server.Fail, sends, and then reads server.Count or
 * the bodies received. A fault is used up after its number of times, and the next attempt gets the
 * real reply. Send returns a finished request, while Dispatch returns at once so that the test can
 * answer a dialog in between. A restart of the game shows as a PlayerId of 0 and a request that
 * stays unfinished.
 */
#include "core/app/settings.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "data/service/ad_data_manager.h"
#include "engine/base/settings.h"
#include "engine/host/application.h"
#include "net/api/friend.h"
#include "net/api/quest.h"
#include "net/api/shop.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "net/client/network_dialog.h"
#include "net/response_cache.h"
#include "net/server_config.h"
#include "tests/net/net_test.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Network {
namespace {

using OrbisUtil::Scene::SceneManager;

class RequestTest : public NetTest {
 protected:
  // The passphrase the bodies are enciphered with, for handing to the openssl command.
  static std::string Passphrase() { return engine::Settings::Get("body_passphrase"); }
};

// The raw body is deciphered by openssl and compared as text, so a field that is moved, added or
// left out fails the test just as a wrong value does. No session is started first, which is why
// the player is 0, the session is empty and the counter stands at 1.
TEST_F(RequestTest, TheFirstBodyIsTheCommonHeadInOrder) {
  Send<Api::SystemGetUrl>();
  const std::string expected = fmt::format(
      R"({{"player_id":0,"session_id":"","version_id":107,"app_version":{},"local_time":"",)"
      R"("check_sum":"","debug_text":"","log_text":"","request_counter":1,"tutorial_type":0,)"
      R"("tutorial_step":0,"cdn_version":""}})",
      App::Settings::VersionCode);
  EXPECT_EQ(Openssl(true, Passphrase(), server.received("system/getUrl").at(0).rawBody), expected);
}

TEST_F(RequestTest, ALoggedInBodyCarriesTheSessionAndThePendingLog) {
  StartSession();
  Send<Api::UserGetConfig>();
  const auto body = server.LastBody<Api::UserGetConfig>();
  EXPECT_EQ(body.player_id, NetworkManager::PlayerId());
  EXPECT_NE(body.player_id, 0);
  EXPECT_EQ(body.session_id.size(), 32);
  EXPECT_TRUE(body.log_text.starts_with(R"({"logs":[{"id":)")) << body.log_text;
  EXPECT_TRUE(Contains(body.log_text, "user/login")) << body.log_text;
  // StartSession has already sent system/getUrl as 1 and user/login as 2.
  EXPECT_EQ(body.request_counter, 3);

  // Lines go once: the next body carries only what the last exchange added.
  Send<Api::UserGetConfig>();
  EXPECT_FALSE(Contains(server.LastBody<Api::UserGetConfig>().log_text, "user/login"));
}

// The other direction of the first test: here openssl enciphers the reply and the client has to
// decipher it. The value 4 read at the end comes from that text, so a reply made up by the test
// server's own cipher cannot hide a mistake the two sides share.
TEST_F(RequestTest, ARepliesBytesMadeByAnotherCipherAreRead) {
  StartSession();
  const std::string reply =
      R"({"api_status":{"api_status":1},"user_config":{"list":[{"id":1,"value":4}]}})";
  server.Fail("user/getConfig", Fault::Bytes(Openssl(false, Passphrase(), reply)));
  const auto request = Send<Api::UserGetConfig>();
  ASSERT_EQ(request->Status, Status::Success);
  EXPECT_EQ(request->response_data->user_config->list[0]->value, 4);
}

// The loading overlay stays up under the failure dialog, which is answered above it.
TEST_F(RequestTest, AFailingServerIsTriedElevenTimesASecondApartThenAsksThePlayer) {
  using Common::Loading::LoadingManager;
  StartSession();
  LoadingManager::SetSimpleLoading(true, false, true, false);
  // One send and ten resends use up all eleven faults, so the send that follows the player's
  // answer is the twelfth and gets the real reply.
  server.Fail("user/getConfig", Fault::Http500(), 11);
  const float start = Time::time();
  const auto request = Dispatch<Api::UserGetConfig>();
  driver.WaitFor(ByText(Localized("NETWORK_00017")));
  EXPECT_EQ(server.Count("user/getConfig"), 11);
  // Eleven attempts have ten gaps of one second between them. The upper bound leaves two seconds
  // for the exchanges themselves.
  EXPECT_GE(Time::time() - start, 10);
  EXPECT_LT(Time::time() - start, 12);
  // The request stays open while the dialog waits, so whoever sent it is not told of a failure
  // that the player may still resolve.
  EXPECT_FALSE(request->IsFinished);
  EXPECT_TRUE(LoadingManager::IsViewSimple());
  driver.Seconds(1);  // Until it has faded in.
  Shot("net_failure_dialog");

  Answer("NETWORK_00017", "NETWORK_00019");
  WaitUntilFinished(request);
  EXPECT_EQ(request->Status, Status::Success);
  EXPECT_EQ(server.Count("user/getConfig"), 12);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  TakeErrors();
}

TEST_F(RequestTest, AServerWithNoRoomToSaveIsResentLikeAnyFailingServer) {
  StartSession();
  // The fault stands for one attempt, so the automatic resend succeeds and the count ends at 2,
  // well short of the eleven failures that bring up the dialog.
  server.Fail("user/getConfig", Fault::NoSpace("/home/player/.local/share/tavro/new"));
  const auto request = Dispatch<Api::UserGetConfig>();
  WaitUntilFinished(request);
  EXPECT_EQ(request->Status, Status::Success);
  EXPECT_EQ(server.Count("user/getConfig"), 2);
  EXPECT_FALSE(IsDialogShown("NETWORK_00017"));
  TakeErrors();
}

TEST_F(RequestTest, AnAttemptWithoutProgressAsksThePlayerAfterAMinuteAndAResendAfterFive) {
  StartSession();
  // Raised above the longer of the two time-outs waited for below.
  driver.timeLimit = 400;
  host.patience = std::chrono::milliseconds(0);
  server.Fail("user/getConfig", Fault::Stall(), 2);
  // The time-out runs from the game's own send, not from when the server, on a busy machine some
  // frames later, sees it; the margin is for the resend, which leaves as the dialog closes.
  constexpr float kSendMargin = 3;
  float sent = Time::time();
  const auto request = Dispatch<Api::UserGetConfig>();
  driver.WaitUntil([&] { return server.Count("user/getConfig") == 1; });
  // Each round waits out one stalled attempt. The first runs to TimeoutSecFirst and the resend to
  // the longer TimeoutSec; the answer to the second dialog sends a third attempt, which finds no
  // stall left and succeeds.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    driver.WaitFor(ByText(Localized("NETWORK_00014")));
    EXPECT_NEAR(Time::time() - sent,
                attempt == 1 ? NetworkManager::TimeoutSecFirst : NetworkManager::TimeoutSec,
                kSendMargin);
    EXPECT_EQ(server.Count("user/getConfig"), attempt) << "a silent server is not resent unasked";
    Answer("NETWORK_00014", "NETWORK_00016");
    // Taken again at the answer, because the resend has a time-out of its own that does not
    // include the wait before it.
    sent = Time::time();
    driver.WaitUntilGone(ByText(Localized("NETWORK_00014")));
    driver.WaitUntil([&] { return server.Count("user/getConfig") == attempt + 1; });
  }
  WaitUntilFinished(request);
  EXPECT_EQ(request->Status, Status::Success);

  // Without the dialog, the first time-out ends it.
  server.Fail("user/getConfig", Fault::Stall());
  const auto quiet = New<Api::UserGetConfig>();
  quiet->IsDisplayModalIfFailed = false;
  sent = Time::time();
  EXPECT_EQ(Send(quiet)->Status, Status::Timeout);
  EXPECT_NEAR(Time::time() - sent, NetworkManager::TimeoutSecFirst, kSendMargin);

  // One that may not be resent ends with its time-out, though its dialog is on.
  server.Fail("user/getConfig", Fault::Stall());
  const auto once = New<Api::UserGetConfig>();
  once->IsNoRetry = true;
  EXPECT_EQ(Send(once)->Status, Status::Timeout);
  EXPECT_FALSE(IsDialogShown("NETWORK_00014"));
  TakeErrors();
}

TEST_F(RequestTest, ARequestThatMayNotBeResentFinishesWithItsFailure) {
  StartSession();
  // Status tells the two kinds of failure apart. An HTTP error or a reply cut short is a
  // NetworkError; a reply that arrives whole but gives no usable verdict, whether garbled or with
  // an api_status of 0, is a ZeroStatus.
  const std::vector<std::pair<Fault, Status>> cases = {
      {Fault::Http500(), Status::NetworkError},
      {Fault::Garbled(), Status::ZeroStatus},
      {Fault::Reply(R"({"api_status":{"api_status":0}})"), Status::ZeroStatus},
      {Fault::Cut(), Status::NetworkError}};
  for (const auto& [fault, status] : cases) {
    server.Fail("user/getConfig", fault);
    const auto request = New<Api::UserGetConfig>();
    request->IsNoRetry = true;
    EXPECT_EQ(Send(request)->Status, status) << EnumName(status);
  }
  // Four faults, four sends: a resend of any of them would make the count larger.
  EXPECT_EQ(server.Count("user/getConfig"), cases.size());

  // Without the dialog, the eleventh failure ends it.
  server.Fail("user/getConfig", Fault::Http500(), TestServer::kAlways);
  const auto quiet = New<Api::UserGetConfig>();
  quiet->IsDisplayModalIfFailed = false;
  EXPECT_EQ(Send(quiet)->Status, Status::NetworkError);
  EXPECT_EQ(quiet->HttpResponseCode, 500);
  // The 4 sends above, then one send and ten resends, make 15.
  EXPECT_EQ(server.Count("user/getConfig"), cases.size() + 11);
  EXPECT_FALSE(IsDialogShown("NETWORK_00017"));
  TakeErrors();
}

TEST_F(RequestTest, TwoFailingQueuesAskThePlayerOneAfterTheOther) {
  StartSession();
  // Drops the user/login of StartSession, which the count over "user/" below would otherwise
  // include.
  server.ForgetReceived();
  // The prefix matches the paths of both requests, and 22 is eleven failures for each. The two go
  // to different queues, as one is sent with false and the other with true, so both reach their
  // limit without waiting for each other.
  server.Fail("user/", Fault::Http500(), 22);
  const auto first = Dispatch<Api::UserGetConfig>();
  const auto second = New<Api::UserGetIconList>();
  second->Send(true);
  driver.WaitUntil([&] { return server.Count("user/") == 22; });
  driver.Frames(10);
  // The first and the last place of the title are the same, so it is not on screen twice. They
  // would also match if it were missing, but the answers below wait for the dialog and need it to
  // come up two times.
  EXPECT_EQ(driver.Dump().find(Localized("NETWORK_00017")),
            driver.Dump().rfind(Localized("NETWORK_00017")));

  Answer("NETWORK_00017", "NETWORK_00019");
  Answer("NETWORK_00017", "NETWORK_00019");
  WaitUntilFinished(first);
  WaitUntilFinished(second);
  EXPECT_EQ(first->Status, Status::Success);
  EXPECT_EQ(second->Status, Status::Success);
  TakeErrors();
}

TEST_F(RequestTest, EveryBrokenReplyIsSentAgainUntilOneIsRead) {
  StartSession();
  const std::vector<Fault> faults = {Fault::Cut(),
                                     Fault::Garbled(),
                                     Fault::Bytes(""),
                                     Fault::Bytes("not enciphered at all"),
                                     Fault::Bytes(std::string(16 << 20, 'x')),
                                     Fault::Rewrite([](std::string json) { return json + "}"; }),
                                     Fault::Reply(R"({"server_time":{}})")};
  // The faults are used up one per attempt, in this order. Seven of them stay below the eleven
  // failures that would bring up the dialog, so Send ends by itself on the eighth attempt.
  for (const Fault& fault : faults) server.Fail("user/getConfig", fault);
  const auto request = Send<Api::UserGetConfig>();
  EXPECT_EQ(request->Status, Status::Success);
  const auto sent = server.received("user/getConfig");
  ASSERT_EQ(sent.size(), faults.size() + 1);
  // A resend is the same request to the server, which answers it with the reply it stored.
  for (const auto& one : sent) {
    EXPECT_EQ(FromJson<Api::Base::PostBase>(one.json)->request_counter,
              FromJson<Api::Base::PostBase>(sent[0].json)->request_counter);
  }
  TakeErrors();
}

// The server answers a resend with the reply it stored: one that the game cannot take in would
// only come back, so it is never resent. The player is told and taken to the title.
TEST_F(RequestTest, AReplyThatCannotBeTakenInIsToldOnceAndLeadsToTheTitle) {
  // Each of these can be deciphered and parsed as JSON but does not fit the record's types. The
  // second inserts its field just after the opening brace and leaves the rest of the real reply as
  // it was. In the third, 9999999999 is more than 2147483647, the largest signed 32-bit number.
  const std::vector<std::pair<const char*, Fault>> cases = {
      {"a status of the wrong type", Fault::Reply(R"({"api_status":{"api_status":"one"}})")},
      {"a record of the wrong type",
       Fault::Rewrite([](std::string json) { return json.insert(1, R"("user_config":[1],)"); })},
      {"a number past 32 bits",
       Fault::Reply(
           R"({"api_status":{"api_status":1},"user_config":{"list":[{"value":9999999999}]}})")},
  };
  for (const auto& [what, fault] : cases) {
    SCOPED_TRACE(what);
    StartSession();
    // The server's count goes on through all the rounds, so each round compares with the count
    // before its own send.
    const int sent = server.Count("user/getConfig");
    server.Fail("user/getConfig", fault);
    const auto request = Dispatch<Api::UserGetConfig>();
    Answer(kUnreadableDialog.title, kUnreadableDialog.button);
    EXPECT_EQ(server.Count("user/getConfig"), sent + 1) << "never resent";
    // The restart abandons the request instead of finishing it, so code waiting for it does not go
    // on in a game that is back at the title.
    EXPECT_FALSE(request->IsFinished);
    EXPECT_EQ(NetworkManager::PlayerId(), 0);
    EXPECT_EQ(SceneManager::CurrentSceneId(), SceneId::SceneRoot);
    WaitForNetwork();
  }
  TakeErrors();
}

// A sender that takes its failures itself fails as on any reply without a verdict: after its
// attempts run out, with no dialog and no restart.
TEST_F(RequestTest, AReplyThatCannotBeTakenInFailsAQuietSenderAfterItsAttempts) {
  const auto badShop = Fault::Reply(R"({"api_status":{"api_status":1},"shop":{"pay_sum":"one"}})");
  StartSession();
  // The first send and RetryCountMax resends each need a bad reply; with one fewer, the last
  // attempt would succeed.
  server.Fail("shop/getList", badShop, NetworkManager::RetryCountMax + 1);
  const auto quiet = New<Api::ShopGetList>();
  quiet->IsDisplayModalIfFailed = false;
  EXPECT_EQ(Send(quiet)->Status, Status::ZeroStatus);
  EXPECT_EQ(server.Count("shop/getList"), NetworkManager::RetryCountMax + 1);

  // With IsNoRetry set, one bad reply is enough: the request ends after a single send, although
  // its dialog is left on.
  const int sent = server.Count("shop/getList");
  server.Fail("shop/getList", badShop);
  const auto once = New<Api::ShopGetList>();
  once->IsNoRetry = true;
  EXPECT_EQ(Send(once)->Status, Status::ZeroStatus);
  EXPECT_EQ(server.Count("shop/getList"), sent + 1);
  EXPECT_FALSE(IsDialogShown(kUnreadableDialog.title));
  EXPECT_NE(NetworkManager::PlayerId(), 0) << "no restart";
  TakeErrors();
}

// The advert counts are the server's to keep: a reply that leaves one out is taken as it came, not
// refused and sent back to the title.
TEST_F(RequestTest, AChapterReplyThatLeavesOutAnAdvertCountIsTakenAsItCame) {
  StartSession();
  server.Fail("quest/getChapter",
              Fault::Reply(R"({"api_status":{"api_status":1},"ad":{"battle_count":2}})"));
  const auto request = Send<Api::QuestGetChapter>();
  EXPECT_EQ(request->Status, Status::Success);
  EXPECT_EQ(server.Count("quest/getChapter"), 1);
  EXPECT_FALSE(IsDialogShown(kUnreadableDialog.title));
  EXPECT_EQ(Data::AdDataManager::Get()->battle_count, 2);
  // The count that the reply leaves out reads as 0, next to the battle_count of 2 that it did
  // give.
  EXPECT_EQ(Data::AdDataManager::Get()->count, 0);
}

TEST_F(RequestTest, AnUnreadableReplyNeverPassesForAnEarlierSuccess) {
  StartSession();
  const auto request = New<Api::UserGetConfig>();
  request->IsNoRetry = true;
  ASSERT_EQ(Send(request)->Status, Status::Success);
  server.Fail("user/getConfig", Fault::Garbled());
  // The same object is sent twice on purpose. The first send leaves a successful reply in
  // response_data; if that were still there when the garbled reply fails to be read, the old
  // verdict would pass for the new one. The status of 0 below shows that it was cleared.
  EXPECT_EQ(Send(request)->Status, Status::ZeroStatus);
  EXPECT_EQ(request->response_data->api_status.api_status, 0);
  TakeErrors();
}

TEST_F(RequestTest, BusyShowsItsDialogAndSendsTheSameRequestAgain) {
  StartSession();
  server.Fail("user/getConfig", Fault::Status(AppStatus::Retry));
  const auto request = Dispatch<Api::UserGetConfig>();
  Answer("NETWORK_00023", "NETWORK_00025");
  WaitUntilFinished(request);
  EXPECT_EQ(request->Status, Status::Success);
  const auto sent = server.received("user/getConfig");
  // The refused send and the one after the answer. Both carry the same request_counter, so to the
  // server the second is a resend and not a new request.
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(FromJson<Api::Base::PostBase>(sent[1].json)->request_counter,
            FromJson<Api::Base::PostBase>(sent[0].json)->request_counter);
  TakeErrors();
}

// Busy puts the loading overlay aside for its dialog. Whoever shows or hides it meanwhile, such as
// the sender of a request that this one superseded, has the last word: it does not come back.
TEST_F(RequestTest, BusyBringsTheOverlayBackOnlyIfNoOneTookItMeanwhile) {
  using Common::Loading::LoadingManager;
  StartSession();
  for (const bool isTakenMeanwhile : {false, true}) {
    SCOPED_TRACE(isTakenMeanwhile ? "taken meanwhile" : "left alone");
    LoadingManager::SetSimpleLoading(true, false, true, false);
    server.Fail("user/getConfig", Fault::Status(AppStatus::Retry));
    const auto request = Dispatch<Api::UserGetConfig>();
    driver.WaitFor(ByText(Localized("NETWORK_00023")));
    // The overlay is already down while the dialog is up, so hiding it once more below changes
    // nothing that can be seen, yet it has to count as someone taking it over.
    EXPECT_FALSE(LoadingManager::IsViewSimple());
    if (isTakenMeanwhile) LoadingManager::SetSimpleLoading(false, false, true, false);
    Answer("NETWORK_00023", "NETWORK_00025");
    EXPECT_EQ(LoadingManager::IsViewSimple(), !isTakenMeanwhile);
    WaitUntilFinished(request);
    // The dialog must be gone before the next round, which waits for the same title and could
    // otherwise find this one.
    driver.WaitUntilGone(ByText(Localized("NETWORK_00023")));
    LoadingManager::SetSimpleLoading(false, false, true, false);
  }
  TakeErrors();
}

// Whatever covers the whole screen, a screen's dialogs high in the front layer or the loading
// screen of an app that is opening, the network's dialog comes over it and takes the answer.
TEST_F(RequestTest, ItsDialogIsAnsweredOverAScreensOwnDialogsAndOverALoadingScreen) {
  StartSession();
  const std::pair<const char*, const char*> covers[] = {{"ModalFront", "20"}, {"Loading", "5"}};
  for (const auto& [layer, order] : covers) {
    SCOPED_TRACE(layer);
    // The shade is a button that fills the cover. If the network's dialog lay beneath it, the
    // shade would take the tap, the dialog would stay unanswered and the request would not finish.
    const Ref<GameObject> cover = ShowXml(fmt::format(R"(<Panel name="Cover" anchor="fill">
      <Canvas renderMode="ScreenSpaceOverlay" sortingLayerName="{}" sortingOrder="{}"/>
      <Panel name="Shade" anchor="fill" color="@night/0.55"><Button transition="None"/></Panel>
    </Panel>)",
                                                      layer, order));
    server.Fail("user/getConfig", Fault::Status(AppStatus::Retry));
    const auto request = Dispatch<Api::UserGetConfig>();
    Answer("NETWORK_00023", "NETWORK_00025");
    WaitUntilFinished(request);
    EXPECT_EQ(request->Status, Status::Success);
    Destroy(cover);
    driver.Frames();
  }
  TakeErrors();
}

// The back key passes the loading overlay to reach the network's dialog, and only while that
// dialog is up: however it was answered, the overlay holds the key again while the request goes
// on, so the screen underneath is not left mid-load.
TEST_F(RequestTest, TheBackKeyPassesTheLoadingOverlayOnlyWhileItsDialogIsUp) {
  StartSession();
  int screenBacks = 0;
  // Counts the back presses that get through to the screen under the overlay.
  BackButtonManager::SetBackAction({kNoOwner, [&] { ++screenBacks; }});
  Common::Loading::LoadingManager::SetSimpleLoading(true, false, false, false);
  for (const bool byBack : {true, false}) {
    SCOPED_TRACE(byBack ? "answered by back" : "answered by a tap");
    server.Fail("user/getConfig", Fault::Status(AppStatus::Retry));
    const auto request = Dispatch<Api::UserGetConfig>();
    driver.WaitFor(engine::ByText(Localized("NETWORK_00023")));
    if (byBack) {
      driver.Back();
    } else {
      driver.Tap(engine::ByText(Localized("NETWORK_00025")));
    }
    WaitUntilFinished(request);
    // The request can finish while the dialog is still closing, and a back press at that moment
    // would not yet test the overlay.
    driver.WaitUntil([] { return !GameObject::Find("Modal_Common_M"); }, "the dialog to go");
    ASSERT_TRUE(Common::Loading::LoadingManager::IsViewSimple());
    driver.Back();
    // Still 0 after both rounds: the dialog took the back press that answered it, and the overlay
    // held the one after.
    EXPECT_EQ(screenBacks, 0);
  }
  Common::Loading::LoadingManager::SetSimpleLoading(false, false, false, false);
  // With the overlay gone the same action is reached, so the zeros above came from the overlay and
  // not from an action that had been lost.
  driver.Back();
  EXPECT_EQ(screenBacks, 1);
  TakeErrors();
}

TEST_F(RequestTest, AnExpiredSessionRestartsTheGameWithTheCounterBackAtOne) {
  StartSession();
  server.Fail("user/getConfig", Fault::Status(AppStatus::SessionExpired));
  const auto request = Dispatch<Api::UserGetConfig>();
  Answer("NETWORK_00005", "NETWORK_00007");
  EXPECT_FALSE(request->IsFinished);
  EXPECT_EQ(NetworkManager::PlayerId(), 0);
  EXPECT_EQ(SceneManager::CurrentSceneId(), SceneId::SceneRoot);

  WaitForNetwork();
  server.ForgetReceived();
  // Three requests went out before the restart, two from StartSession and the refused one, so a
  // counter carried over would read 4 here.
  Send<Api::SystemGetUrl>();
  EXPECT_EQ(server.LastBody<Api::SystemGetUrl>().request_counter, 1);
  TakeErrors();
}

TEST_F(RequestTest, EveryRestartingStatusShowsItsDialogFirst) {
  const std::pair<AppStatus, NetworkDialog> cases[] = {{AppStatus::Reboot, kRebootDialog},
                                                       {AppStatus::RequestDuplicate, kRebootDialog},
                                                       {AppStatus::BanTarget, kBannedDialog}};
  for (const auto& [status, dialog] : cases) {
    // The restart of the round before dropped the player, so each round logs in anew; otherwise
    // the PlayerId of 0 checked at the end would prove nothing.
    StartSession();
    server.Fail("user/getConfig", Fault::Status(status));
    const auto request = Dispatch<Api::UserGetConfig>();
    Answer(dialog.title, dialog.button);
    EXPECT_FALSE(request->IsFinished) << EnumName(status);
    EXPECT_EQ(NetworkManager::PlayerId(), 0) << EnumName(status);
  }
  TakeErrors();
}

TEST_F(RequestTest, AnUpdateOpensTheStorePageAfterItsDialogButNothingElse) {
  StartSession();
  // Answers one request with status -5, which brings up the update dialog, and with a store page
  // at the given address. It then taps the button and logs in again, so that the next call starts
  // from a running session.
  const auto updateTo = [&](std::string_view url) {
    server.Fail(
        "user/getConfig",
        Fault::Reply(fmt::format(
            R"({{"api_status":{{"api_status":-5}},"store_url":{{"list":[{{"platform_id":2,"url":"{}"}}]}}}})",
            url)));
    Dispatch<Api::UserGetConfig>();
    Answer(kAppUpdateDialog.title, kAppUpdateDialog.button);
    WaitForNetwork();
    StartSession();
  };
  updateTo("https://store.example/tavro");
  EXPECT_THAT(Application::openedUrls(), ElementsAre("https://store.example/tavro"));
  updateTo("file:///etc/passwd");
  updateTo("javascript:alert(1)");
  // The list is unchanged: the file and javascript addresses went through the same dialog and tap,
  // but neither was opened.
  EXPECT_THAT(Application::openedUrls(), ElementsAre("https://store.example/tavro"));
  TakeErrors();
}

TEST_F(RequestTest, MaintenanceShowsItsDialogUnlessTheSenderChecksForIt) {
  StartSession();
  // One refusal for the sender that checks for maintenance itself and one for the sender that
  // leaves it to the dialog.
  server.Fail("user/getConfig", Fault::Status(AppStatus::Maintenance), 2);
  const auto checked = New<Api::UserGetConfig>();
  checked->IsSkipMaintenanceAndAppUpdate = true;
  EXPECT_EQ(Send(checked)->Status, Status::ApiError);
  EXPECT_FALSE(IsDialogShown("MODAL_MAINTENANCES_TITLE"));

  const auto request = Dispatch<Api::UserGetConfig>();
  driver.WaitFor(ByText(Localized("MODAL_MAINTENANCES_TITLE")));
  driver.Seconds(1);
  Shot("net_maintenance_dialog");
  Answer("MODAL_MAINTENANCES_TITLE", "MODAL_MAINTENANCES_BUTTON");
  EXPECT_FALSE(request->IsFinished);
  EXPECT_EQ(NetworkManager::PlayerId(), 0);
  TakeErrors();
}

TEST_F(RequestTest, OtherRefusalsFinishAsErrorsWithoutADialog) {
  StartSession();
  for (const AppStatus status :
       {AppStatus::UserRecreate, AppStatus::ShopRefresh, AppStatus::Ignore, AppStatus::OverPay}) {
    server.Fail("user/getConfig", Fault::Status(status));
    const auto request = Send<Api::UserGetConfig>();
    EXPECT_EQ(request->Status, Status::ApiError) << EnumName(status);
    // The refusal's own status stays readable in the reply, since ApiError alone does not tell the
    // sender which of them it was.
    EXPECT_EQ(request->response_data->api_status.api_status, ToInt(status));
  }
  // One send for each of the four statuses: a refusal is a verdict, so it is not resent.
  EXPECT_EQ(server.Count("user/getConfig"), 4);
  TakeErrors();
}

TEST_F(RequestTest, OnlyASuccessIsKeptAndAppliesItsEnvelope) {
  StartSession();
  const auto answer = [&](AppStatus status, std::string_view version) {
    server.Fail("user/getConfig", Fault::Reply(fmt::format(
                                      R"({{"api_status":{{"api_status":{}}},"cdn_version":"{}"}})",
                                      ToInt(status), version)));
    return Send<Api::UserGetConfig>();
  };
  const auto kept = answer(AppStatus::Success, "0000000042");
  EXPECT_EQ(ServerConfig::Version(), "0000000042");

  // A refusal carries a version too, but neither that version nor the reply itself may replace
  // what the last success left.
  answer(AppStatus::OverPay, "0000000043");
  EXPECT_EQ(ServerConfig::Version(), "0000000042");
  EXPECT_EQ(ResponseCache::Get<Api::UserGetConfig>(), kept->response_data);

  // A success with an empty version replaces the kept reply and leaves the version at 0000000042.
  const auto later = answer(AppStatus::Success, "");
  EXPECT_EQ(ServerConfig::Version(), "0000000042");
  EXPECT_EQ(ResponseCache::Get<Api::UserGetConfig>(), later->response_data);
  TakeErrors();
}

TEST_F(RequestTest, AQueueSendsOneRequestAtATimeWhileTheOthersGoOn) {
  StartSession();
  // The stall keeps the first request at the head of its queue, with the second waiting behind it.
  // The other two are sent through other queues and can finish meanwhile.
  server.Fail("user/getConfig", Fault::Stall());
  const auto first = Dispatch<Api::UserGetConfig>();
  const auto second = Dispatch<Api::UserGetIconList>();
  const auto less = New<Api::UserGetIconList>();
  less->Send(QueueType::Less);
  const auto async = New<Api::UserGetIconList>();
  async->Send(true);
  WaitUntilFinished(less);
  WaitUntilFinished(async);
  // These are the requests named less and async; the second one has not been sent yet. It is also
  // why ExistQueue still finds a UserGetIconList below.
  EXPECT_EQ(server.Count("user/getIconList"), 2);
  EXPECT_FALSE(second->IsFinished);
  EXPECT_TRUE(NetworkManager::ExistQueue<Api::UserGetConfig>());
  EXPECT_TRUE(NetworkManager::ExistQueue<Api::UserGetIconList>());
  EXPECT_FALSE(NetworkManager::ExistQueue<Api::UserGetFriendList>());
  EXPECT_TRUE(NetworkManager::IsConnecting());

  server.Recover();
  WaitUntilFinished(second);
  EXPECT_TRUE(first->IsFinished);
  EXPECT_FALSE(NetworkManager::ExistQueue<Api::UserGetConfig>());
  EXPECT_FALSE(NetworkManager::IsConnecting());
  const auto counters = server.received("user/");
  EXPECT_LT(FromJson<Api::Base::PostBase>(counters.front().json)->request_counter,
            FromJson<Api::Base::PostBase>(counters.back().json)->request_counter);
}

TEST_F(RequestTest, ClearingAQueueReleasesItsWaitersAndLetsTheExchangeUnderWayFinish) {
  StartSession();
  server.Fail("user/getConfig", Fault::Stall());
  const auto underWay = Dispatch<Api::UserGetConfig>();
  const auto waiting = Dispatch<Api::UserGetIconList>();
  // Makes sure that the first request has reached the server. Cleared any earlier, it might still
  // be waiting in the queue like the second.
  driver.WaitUntil([&] { return server.Count("user/getConfig") == 1; });
  NetworkManager::ClearQueue(false);
  driver.Frames();
  EXPECT_TRUE(waiting->IsFinished);
  // A request released without being sent finishes with Status::None, so a waiter must not take
  // IsFinished alone for a success.
  EXPECT_EQ(waiting->Status, Status::None);
  EXPECT_FALSE(underWay->IsFinished);

  server.Recover();
  WaitUntilFinished(underWay);
  EXPECT_EQ(underWay->Status, Status::Success);
  EXPECT_EQ(server.Count("user/getIconList"), 0);
  // The exchange under way ended with the one send it had: clearing the queue neither broke it off
  // nor caused a resend.
  EXPECT_EQ(server.Count("user/getConfig"), 1);
}

TEST_F(RequestTest, ASupersededListRequestIsReleasedWhenItsSuccessorEnds) {
  StartSession();
  server.Fail("quest/getChapter", Fault::Stall());
  const auto first = Dispatch<Api::QuestGetChapter>();
  driver.WaitUntil([&] { return server.Count("quest/getChapter") == 1; });
  // Sent while the first is still held by the stall, so it takes the first one's place. The first
  // gets no verdict of its own and ends with Status::None.
  const auto second = Dispatch<Api::QuestGetChapter>();
  server.Recover();
  WaitUntilFinished(second);
  EXPECT_TRUE(first->IsFinished);
  EXPECT_EQ(first->Status, Status::None);
  EXPECT_EQ(second->Status, Status::Success);
}

TEST_F(RequestTest, ACancelledRequestIsReleasedWithoutItsCallback) {
  StartSession();
  server.Fail("user/getConfig", Fault::Stall());
  const auto request = Dispatch<Api::UserGetConfig>();
  bool isCalledBack = false;
  // Set after the send but before the driver runs another frame.
  request->OnRequestFinish = {kNoOwner, [&](Ref<Api::Base>) { isCalledBack = true; }};
  driver.WaitUntil([&] { return server.Count("user/getConfig") == 1; });
  request->Cancel();
  WaitUntilFinished(request);
  // The stall is lifted after the cancel, and the network is given time to settle, so the checks
  // below also cover an answer that comes in late.
  server.Recover();
  WaitForNetwork();
  EXPECT_EQ(request->Status, Status::None);
  EXPECT_FALSE(isCalledBack);
}

}  // namespace
}  // namespace TAVRO::Network
