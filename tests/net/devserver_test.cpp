/*
 * Checks the development server from both sides: through the game's own client, and with bodies
 * enciphered and posted by hand. Tests of refusals let the client send a real request, then repeat
 * or alter its recorded body, so that a single thing is wrong with it. What the server holds
 * afterwards is read from its records through `OnServer`, not only from its replies. A session has
 * to be started or logged in before there is a body to borrow. The restart test stands apart, with
 * servers of its own on a database file.
 */
#include "core/crypt/triple_des.h"
#include "devserver/api/operation.h"
#include "devserver/player/profile.h"
#include "devserver/player/tutorials.h"
#include "devserver/player/wallet.h"
#include "engine/base/settings.h"
#include "engine/reflect/json.h"
#include "net/api/card.h"
#include "net/api/home.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "tests/net/net_test.h"

namespace TAVRO::Network {
namespace {

using devserver::Call;

/// The server as a client that copies the game's bodies would see it.
class DevserverTest : public NetTest {
 protected:
  /// The server's deciphered answer to `json` posted at `path`.
  std::string Post(std::string_view path, const std::string& json) {
    const std::string passphrase = engine::Settings::Get("body_passphrase");
    // Goes straight to the server's handler and past the client, so the client neither counts nor
    // resends what is posted here.
    const devserver::HttpReply reply =
        server.game().Handle({.method = "POST",
                              .path = fmt::format("api/{}", path),
                              .body = Crypt::TripleDES::Encrypt(passphrase, json)});
    // A refusal by the game still comes with this HTTP status; its reason is in the body's
    // `api_status`, which `StatusOf` reads. An ASSERT could not stand here, since the function
    // returns a value.
    EXPECT_EQ(reply.status, devserver::kOk);
    return Crypt::TripleDES::Decrypt(passphrase, reply.body);
  }
  static int StatusOf(const std::string& reply) {
    return FromJson<Api::ApiResponseBase>(reply)->api_status.api_status;
  }
  /// The body of the latest `Request`, as sent.
  template <class Request>
  std::string LastJson() {
    // At least one `Request` must have been sent before, as `back()` of an empty list is
    // undefined.
    return server.received(Request::kPath).back().json;
  }
};

TEST_F(DevserverTest, AnOperationItDoesNotHaveIsRefusedAndLogged) {
  StartSession();
  Send<Api::UserGetConfig>();
  const std::string reply = Post("shop/noSuchThing", LastJson<Api::UserGetConfig>());
  // The borrowed body's counter was already used by getConfig, yet the answer is not
  // RequestDuplicate: an unknown path is settled before the counter is looked at.
  EXPECT_EQ(StatusOf(reply), ToInt(AppStatus::Ignore));
  EXPECT_FALSE(FromJson<Api::ApiResponseBase>(reply)->server_time.base_time.empty());
  EXPECT_THAT(server.log(), ::testing::Contains(HasSubstr("no such operation")));
}

TEST_F(DevserverTest, AResendGetsTheStoredReplyAndAReusedCounterIsRefused) {
  StartSession();
  Send<Api::UserGetConfig>();
  const std::string body = LastJson<Api::UserGetConfig>();
  server.game().AdvanceClock(TimeSpan::FromMinutes(5));
  // The client has sent this body already, so even this first post is a resend.
  const std::string first = Post("user/getConfig", body);
  EXPECT_EQ(Post("user/getConfig", body), first);
  // The same counter under another path is no resend: it must be refused and not answered with
  // getConfig's stored reply.
  EXPECT_EQ(StatusOf(Post("user/getIconList", body)), ToInt(AppStatus::RequestDuplicate));
}

TEST_F(DevserverTest, ARequestThatArrivesTwiceActsOnce) {
  StartSession();
  server.Fail("user/share", Fault::Cut());
  ASSERT_EQ(Send<Api::UserShare>()->Status, Status::Success);
  // One `Send` makes two arrivals, because the client resends by itself after the cut. The count
  // of shares must still be 1.
  ASSERT_EQ(server.Count("user/share"), 2);
  OnServer([](Call& call) { EXPECT_EQ(call.Get<devserver::Profile>().shareCount, 1); });
  TakeErrors();
}

TEST_F(DevserverTest, AWrongSessionOrPlayerIsRefused) {
  StartSession();
  Send<Api::UserGetConfig>();
  auto body = server.LastBody<Api::UserGetConfig>();
  // Moves the counter past those already used, so that a refusal below is due to the session or
  // the player and not to a repeated counter.
  body.request_counter += 100;
  auto otherSession = body;
  otherSession.session_id = std::string(32, 'a');
  auto otherPlayer = body;
  otherPlayer.player_id += 1;
  auto none = body;
  none.session_id.clear();
  for (const auto& wrong : {otherSession, otherPlayer, none}) {
    EXPECT_EQ(StatusOf(Post("user/getConfig", ToJson(wrong))), ToInt(AppStatus::SessionExpired));
  }
  // The body of another operation is not read as this one's.
  const devserver::HttpReply garbled = server.game().Handle(
      {.method = "POST", .path = "api/user/getConfig", .body = "not enciphered"});
  // A body that can't be deciphered is refused by the HTTP status itself, unlike the refusals
  // above.
  EXPECT_EQ(garbled.status, devserver::kBadRequest);
}

TEST_F(DevserverTest, StateIsKeptInTheDatabaseAcrossARestart) {
  const std::string database = (dataDir() / "server.sqlite").string();
  // Each call makes a new server on the same file, so only what reached the database can pass from
  // one to the next.
  const auto start = [&] {
    return std::make_unique<devserver::Server>(
        devserver::Server::Options{.database = database,
                                   .packedDir = PackedDir(),
                                   .passphrase = engine::Settings::Get("body_passphrase"),
                                   .sample = SampleAccount::Veteran(),
                                   .log = [](const std::string&) {}});
  };
  int playerId = 0;
  int coins = 0;
  {
    // The block ends the first server before the second opens the database.
    const auto first = start();
    // There is no player yet to name, hence the 0; the callback creates the account and makes it
    // the call's player before seeding it.
    first->Edit(0, [&](Call& call) {
      call.player = &call.accounts.Create();
      devserver::SeedAccount(call);
      playerId = call.player->id();
    });
    first->Edit(playerId, [&](Call& call) {
      coins = devserver::CountOf(call, devserver::kCoinItemId);
      devserver::Spend(call, devserver::kCoinItemId, 1);
    });
  }
  // With no coins at the start, spending one would prove nothing.
  ASSERT_GT(coins, 0);
  // The temporary server lives until the end of this whole statement, so the edit runs while it
  // still exists.
  start()->Edit(playerId, [&](Call& call) {
    EXPECT_EQ(devserver::CountOf(call, devserver::kCoinItemId), coins - 1);
  });
}

TEST_F(DevserverTest, AVeteranIsPastEveryTutorialWithCardsItemsChatsAndCalls) {
  LogIn(SampleAccount::Veteran());
  const auto home = Send<Api::InfoGetHomeData>();
  ASSERT_EQ(home->Status, Status::Success);
  OnServer([](Call& call) {
    const auto& tutorials = call.Get<devserver::Tutorials>();
    // A tutorial without a row counts as step 0.
    const auto stepOf = [&](TutorialType type) {
      const auto row = tutorials.list.Find([&](auto& row) { return row->type == ToInt(type); });
      return row ? row->step : 0;
    };
    EXPECT_EQ(stepOf(TutorialType::Prologue), 19);
    EXPECT_EQ(stepOf(TutorialType::Quest), 19);
    // The home's lesson ends on step 1, a lower number than the step before it; the test of the
    // home's lesson below shows the order.
    EXPECT_EQ(stepOf(TutorialType::Home), 1);
    EXPECT_EQ(stepOf(TutorialType::HomeExtension), 19);
  });
  EXPECT_THAT(home->response_data->item->list, Not(IsEmpty()));
  // Nothing is under way, which a blank record would not say.
  EXPECT_EQ(home->response_data->part_save->battle_status, -1);
  EXPECT_EQ(home->response_data->suggestion_save->suggestion_status, -1);
  const auto& team = home->response_data->team;
  ASSERT_EQ(team->max_no, 5);
  // The first team has all its character slots filled, while the second team's memory slots are
  // empty, which an id of 0 stands for.
  for (const auto& slot : team->list[0]->chara_id_list) EXPECT_NE(slot->id, 0);
  for (const auto& slot : team->list[1]->memory_id_list) EXPECT_EQ(slot->id, 0);
  EXPECT_THAT(home->response_data->collection->list, Not(IsEmpty()));
  const auto cards = New<Api::CardGet>();
  cards->post_data.page_no = 1;
  Send(cards);
  EXPECT_THAT(cards->response_data->chara_card->list, Not(IsEmpty()));

  const auto chapter = Send<Api::QuestGetChapter>();
  const auto& parts = chapter->response_data->quest->list[0]->chapter[0]->mode[0]->part;
  // Guards the indexing below, which would otherwise run past the end of a shorter list.
  ASSERT_GE(parts.size(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(parts[i]->is_clear, 1) << i;
}

TEST_F(DevserverTest, ANewAccountHoldsTheGlowSticksOfItsFirstRunsSupportItemLesson) {
  constexpr int kRainbowGlowStick = 37;
  LogIn(SampleAccount::New());
  // Nothing is played between the login and this count, so the three come with the account itself.
  EXPECT_EQ(ServerCount(kRainbowGlowStick), 3);
}

TEST_F(DevserverTest, TheHomesLessonEndsAfterItsWayToTheQuestAndALateReportDoesNotReopenIt) {
  // These numbers don't follow the order of play: 2 is reported first and 1 ends the lesson.
  // Keeping the highest step would hold 2 after the second report below, and keeping the latest
  // would hold 2 after the third; both are wrong.
  constexpr int kHomeDone = 1;
  constexpr int kHomeAfterTheQuest = 2;
  LogIn(SampleAccount::AtStep(19));
  // A failed ASSERT in here leaves only the lambda, and the test goes on.
  const auto report = [&](int step) {
    const auto request = New<Api::SystemStepTutorial>();
    request->post_data.tutorial_type = ToInt(TutorialType::Home);
    request->post_data.tutorial_step = step;
    ASSERT_EQ(Send(request)->Status, Status::Success);
  };
  const auto held = [&] {
    int step = 0;
    OnServer([&](Call& call) {
      const auto row = call.Get<devserver::Tutorials>().list.Find(
          [](auto& row) { return row->type == ToInt(TutorialType::Home); });
      step = row ? row->step : 0;
    });
    return step;
  };
  report(kHomeAfterTheQuest);
  EXPECT_EQ(held(), kHomeAfterTheQuest);
  report(kHomeDone);
  EXPECT_EQ(held(), kHomeDone);
  report(kHomeAfterTheQuest);
  EXPECT_EQ(held(), kHomeDone);
}

TEST_F(DevserverTest, ANewAccountCanStartAtAnyTutorialStep) {
  for (const int step : {0, 5, 19}) {
    Relaunch();
    // The sample must be set before the login, which creates the account from it. Each step logs
    // in as a device of its own, so no account from an earlier round is found again.
    server.game().SetSample(SampleAccount::AtStep(step));
    Send<Api::SystemGetUrl>();
    const auto login = New<Api::UserLogin>();
    login->post_data.auth_code = AuthCodeOf(fmt::format("device at step {}", step));
    ASSERT_EQ(Send(login)->Status, Status::Success);
    const auto tutorial = login->response_data->tutorial->list.Find(
        [](auto& row) { return row->type == ToInt(TutorialType::Prologue); });
    // At step 0 there may be no row at all, which counts the same.
    EXPECT_EQ(tutorial ? tutorial->step : 0, step);
  }
}

// The server takes a name or an introduction only as the game's own entry would let it be typed.
TEST_F(DevserverTest, ANameOrAnIntroductionTheEntryWouldRefuseIsRefusedAndNothingChanges) {
  StartSession();
  Send<Api::UserGetConfig>();
  // Keeps only the base part of the sent body: the session, the player and the counter that a
  // valid post needs.
  const Api::Base::PostBase head = server.LastBody<Api::UserGetConfig>();
  int counter = head.request_counter;
  const auto post = [&](std::string_view path, auto body) {
    // Overwrites the base part alone; the name or introduction set by the caller stays.
    static_cast<Api::Base::PostBase&>(body) = head;
    // A fresh counter for each post, after refused ones too, or a text could seem refused when
    // only its counter was repeated.
    body.request_counter = ++counter;
    return StatusOf(Post(path, ToJson(body)));
  };
  const auto setName = [&](std::string name) {
    Api::UserSetUserName::PostData body;
    body.name = std::move(name);
    return post("user/setUserName", body);
  };
  const auto setIntroduction = [&](std::string introduction) {
    Api::UserSetUserIntroduction::PostData body;
    body.introduction = std::move(introduction);
    return post("user/setUserIntroduction", body);
  };
  const auto saved = [&] {
    std::pair<std::string, std::string> texts;
    OnServer([&](Call& call) {
      const auto& user = call.Get<devserver::Profile>().user;
      texts = {user.name, user.introduction};
    });
    return texts;
  };
  // The game's own status, which hides the HTTP status of the same name in `devserver`.
  constexpr int kOk = ToInt(AppStatus::Success);
  // Two kana, a space, four letters, a space and two digits make 10 characters but 14 bytes in
  // UTF-8, so the limit counts characters.
  ASSERT_EQ(setName("ミラ Mira 10"), kOk) << "ten characters";
  ASSERT_EQ(setIntroduction(std::string(24, 'x')), kOk);
  const auto before = saved();
  // The fourth text holds a backslash and an `n`, not a real line break. Each of these fits the
  // introduction's 24 characters, so there it is not the length that is refused.
  for (const std::string bad : {"", "<b>Mira</b>", "a>b", "line\\nbreak", "Mira\U0001F600"}) {
    SCOPED_TRACE(bad);
    EXPECT_NE(setName(bad), kOk);
    EXPECT_NE(setIntroduction(bad), kOk);
  }
  // One character over each limit: 11 for a name, 25 for an introduction.
  EXPECT_NE(setName(std::string(11, 'x')), kOk);
  EXPECT_NE(setIntroduction(std::string(25, 'x')), kOk);
  EXPECT_EQ(saved(), before);
}

}  // namespace
}  // namespace TAVRO::Network
