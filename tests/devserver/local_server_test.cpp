#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <future>
#include <thread>

#include "core/crypt/triple_des.h"
#include "devserver/http/http_server.h"
#include "devserver/server.h"
#include "devserver/storage/database.h"
#include "engine/base/settings.h"
#include "net/api/user.h"
#include "tests/support/engine_test.h"
#include "tests/support/full_disk.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::AppStatus;
using ::testing::HasSubstr;
using ::testing::Not;

/// The local server as the game starts it: on a database file in the data folder.
class LocalServerTest : public EngineTest {
 protected:
  std::unique_ptr<devserver::Server> Open() {
    return std::make_unique<devserver::Server>(
        devserver::Server::Options{.database = database().string(),
                                   .packedDir = PackedDir(),
                                   .passphrase = Settings::Get("body_passphrase"),
                                   .log = [](const std::string&) {}});
  }
  Path database() const { return dataDir() / "server.sqlite"; }

  /// The reply's envelope status and the auth code it gives.
  template <class Request>
  typename Request::ResponseData Post(devserver::Server& server,
                                      const typename Request::PostData& body) {
    const std::string passphrase = Settings::Get("body_passphrase");
    const devserver::HttpReply reply =
        server.Handle({.method = "POST",
                       .path = fmt::format("api/{}", Request::kPath),
                       .body = Crypt::TripleDES::Encrypt(passphrase, ToJson(body))});
    return *FromJson<typename Request::ResponseData>(
        Crypt::TripleDES::Decrypt(passphrase, reply.body));
  }

  /// Connects as a device holding `authCode`, and logs in when the server accepts it.
  int SignIn(devserver::Server& server, std::string& authCode) {
    const auto connected = Post<Api::UserConnectPf>(server, {.auth_code = authCode});
    if (connected.api_status.api_status != ToInt(AppStatus::Success)) {
      return connected.api_status.api_status;
    }
    authCode = connected.pf_user->auth_code;
    return Post<Api::UserLogin>(server, {.auth_code = authCode}).api_status.api_status;
  }

  static int ModeOf(const Path& path) {
    return static_cast<int>(std::filesystem::status(path).permissions() &
                            std::filesystem::perms::mask);
  }
};

// The documents are served by their four names only: no other name reaches a file or a page.
TEST_F(LocalServerTest, TheTermsAndThePolicyAreServedByNameInEnglishAndJapanese) {
  const auto server = Open();
  const auto document = [&server](std::string file) {
    return server->Handle(
        {.path = "banner/store.php", .query = {{"f", std::move(file)}, {"env", "prd"}}});
  };
  const std::pair<const char*, const char*> served[] = {
      {"Terms_of_use_Harkwell.txt", "<title>Terms of Use</title>"},
      {"Terms_of_use_Harkwell_japan.txt", "<title>利用規約</title>"},
      {"Privacy_Policy.txt", "<title>Privacy Policy</title>"},
      {"Privacy_Policy_japan.txt", "<title>プライバシーポリシー</title>"},
  };
  for (const auto& [file, title] : served) {
    const devserver::HttpReply reply = document(file);
    EXPECT_EQ(reply.status, devserver::kOk) << file;
    EXPECT_THAT(reply.body, HasSubstr(title)) << file;
  }
  for (const char* file : {"terms", "help", "Privacy_Policy_korea.txt", "../config/settings.ini",
                           "cdn/manifest", ""}) {
    EXPECT_EQ(document(file).status, devserver::kNotFound) << file;
  }
  EXPECT_EQ(server->Handle({.path = "banner/store.php"}).status, devserver::kNotFound);
}

TEST_F(LocalServerTest, ADeviceWhoseAccountIsGoneIsToldSoAndNothingIsMade) {
  std::string device;
  {
    const auto server = Open();
    EXPECT_EQ(SignIn(*server, device), ToInt(AppStatus::Success));
    std::string fresh;
    const auto connected = Post<Api::UserConnectPf>(*server, {.auth_code = fresh});
    fresh = connected.pf_user->auth_code;
    EXPECT_EQ(SignIn(*server, fresh), ToInt(AppStatus::Success))
        << "a code given out but not used yet is known";
  }
  // As someone deleted it.
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(database().string() + suffix);
  const auto server = Open();
  EXPECT_EQ(SignIn(*server, device), ToInt(AppStatus::UserRecreate));
  int accounts = 0;
  server->Edit(0, [&](devserver::Call& call) { accounts = std::ssize(call.accounts.Ids()); });
  EXPECT_EQ(accounts, 0);
}

TEST_F(LocalServerTest, ALoginWithACodeThisServerNeverGaveMakesNoAccount) {
  const auto server = Open();
  const auto accounts = [&server] {
    int count = 0;
    server->Edit(0, [&](devserver::Call& call) { count = std::ssize(call.accounts.Ids()); });
    return count;
  };
  for (const char* code : {"made up", "0123456789abcdef0123456789abcdef"}) {
    EXPECT_EQ(Post<Api::UserLogin>(*server, {.auth_code = code}).api_status.api_status,
              ToInt(AppStatus::UserRecreate))
        << code;
  }
  EXPECT_EQ(accounts(), 0);
  std::string device;
  ASSERT_EQ(SignIn(*server, device), ToInt(AppStatus::Success)) << "a code the server gave";
  ASSERT_EQ(SignIn(*server, device), ToInt(AppStatus::Success)) << "and its account, again";
  EXPECT_EQ(accounts(), 1);
}

TEST_F(LocalServerTest, ADamagedDatabaseIsNamedWithItsCauseAndLeftAsItWas) {
  const std::string garbage(8192, '\x5a');
  WriteFile(database(), garbage);
  EXPECT_THAT([&] { Open(); },
              ::testing::ThrowsMessage<devserver::UnusableDatabase>(HasSubstr("not a database")));
  EXPECT_EQ(ReadFile(database()), garbage);
}

TEST_F(LocalServerTest, AnEmptiedDatabaseIsDamageAndIsLeftAsItWas) {
  { const auto server = Open(); }
  std::filesystem::resize_file(database(), 0);
  for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(database().string() + suffix);
  try {
    Open();
    ADD_FAILURE() << "an emptied file was taken for a new database";
  } catch (const devserver::UnusableDatabase& error) {
    EXPECT_EQ(error.trouble(), devserver::UnusableDatabase::Trouble::Damaged);
    EXPECT_THAT(error.what(), HasSubstr("empty"));
  }
  EXPECT_TRUE(std::filesystem::exists(database()));
}

/// A disk that is full now, or a file that is not this user's, may hold a whole database: it is
/// not damage, which would offer to move it aside.
TEST_F(LocalServerTest, AFullDiskOrAnotherUsersFileIsOutOfReachNotDamage) {
  const auto troubleOf = [&] {
    try {
      Open();
    } catch (const devserver::UnusableDatabase& error) {
      return std::pair(error.trouble(), std::string(error.what()));
    }
    return std::pair(devserver::UnusableDatabase::Trouble::Damaged, std::string("it opened"));
  };
  {
    const auto [trouble, reason] = [&] {
      const FullDisk full;
      return troubleOf();
    }();
    EXPECT_EQ(trouble, devserver::UnusableDatabase::Trouble::OutOfReach) << reason;
    EXPECT_THAT(reason, HasSubstr("File too large"));
  }
  { const auto server = Open(); }
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give the file to another user";
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(chown(database().c_str(), kNobody, kNobody), 0);
  const auto [trouble, reason] = troubleOf();
  EXPECT_EQ(trouble, devserver::UnusableDatabase::Trouble::OutOfReach) << reason;
  EXPECT_THAT(reason, HasSubstr("another user"));
}

/// SQLite calls both a file it cannot open, or a missing one: each is named for what it is.
TEST_F(LocalServerTest, AnUnwritableFolderOrAnOverlongPathIsNamedForWhatItIs) {
  const auto troubleOf = [](const Path& file) {
    try {
      devserver::Database opened(file.string());
    } catch (const devserver::UnusableDatabase& error) {
      return std::pair(error.trouble(), std::string(error.what()));
    }
    return std::pair(devserver::UnusableDatabase::Trouble::Damaged, std::string("it opened"));
  };
  // Longer than SQLite takes, short enough for the folders to be made.
  constexpr size_t kOverlongFolder = 600;
  Path deep = dataDir();
  while (deep.native().size() < kOverlongFolder) deep /= std::string(NAME_MAX / 2, 'd');
  std::filesystem::create_directories(deep);
  const auto [overlong, whyOverlong] = troubleOf(deep / "server.sqlite");
  EXPECT_EQ(overlong, devserver::UnusableDatabase::Trouble::PathTooLong) << whyOverlong;
  EXPECT_THAT(whyOverlong, HasSubstr("characters long"));

  const Path locked = dataDir() / "locked";
  std::filesystem::create_directories(locked);
  std::filesystem::permissions(
      locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The superuser writes anywhere: the folder is tried as a user without that right.
  constexpr uid_t kNobody = 65534;
  const bool asSuperuser = geteuid() == 0;
  if (asSuperuser) ASSERT_EQ(seteuid(kNobody), 0);
  const auto [unwritable, whyUnwritable] = troubleOf(locked / "server.sqlite");
  if (asSuperuser) ASSERT_EQ(seteuid(0), 0);
  EXPECT_EQ(unwritable, devserver::UnusableDatabase::Trouble::NoRight) << whyUnwritable;
  EXPECT_THAT(whyUnwritable, HasSubstr("Permission denied"));
  EXPECT_FALSE(std::filesystem::exists(locked / "server.sqlite"));
}

TEST_F(LocalServerTest, AWriteThatFindsNoRoomIsAnsweredAsSuchWithTheFolderAndKeepsNothing) {
  const auto server = Open();
  const auto signInReply = [&] {
    return server->Handle(
        {.method = "POST",
         .path = fmt::format("api/{}", Api::UserConnectPf::kPath),
         .body = Crypt::TripleDES::Encrypt(Settings::Get("body_passphrase"), "{}")});
  };
  const devserver::HttpReply reply = [&] {
    const FullDisk full;
    return signInReply();
  }();
  EXPECT_EQ(reply.status, devserver::kInsufficientStorage);
  EXPECT_EQ(reply.body, dataDir().string());
  int accounts = -1;
  server->Edit(0, [&](devserver::Call& call) { accounts = std::ssize(call.accounts.Ids()); });
  EXPECT_EQ(accounts, 0);
  EXPECT_EQ(signInReply().status, devserver::kOk) << "once there is room again";
}

TEST_F(LocalServerTest, TheDatabaseAndItsJournalAreForTheUserAlone) {
  umask(022);
  { const auto server = Open(); }
  EXPECT_EQ(ModeOf(database()), 0600);
  std::filesystem::permissions(database(), std::filesystem::perms::all);
  const auto server = Open();
  std::string device;
  SignIn(*server, device);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    EXPECT_EQ(ModeOf(database().string() + suffix), 0600) << suffix;
  }
}

/// A connection to the server on this machine.
class Connection {
 public:
  explicit Connection(const std::string& url) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // "http://127.0.0.1:PORT/"
    const int port = ParseInt(Trim(Replace(Split(url, ':').back(), "/", ""))).value();
    // A server that never takes the connection, or never answers, fails the test, not hangs it.
    const timeval patience{.tv_sec = 10};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, devserver::kLoopback, &address.sin_addr);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~Connection() { close(socket_); }
  Connection(const Connection&) = delete;

  void Send(std::string_view bytes) {
    EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }
  /// False once the server has closed it.
  bool TrySend(std::string_view bytes) {
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }
  /// Until the server closes the connection.
  std::string Reply() {
    std::string reply;
    char buffer[512];
    for (ssize_t count; (count = recv(socket_, buffer, sizeof buffer, 0)) > 0;) {
      reply.append(buffer, count);
    }
    return reply;
  }
  /// Whether the server has closed it, waiting at most `milliseconds` for that. What it says
  /// before it closes is read and dropped.
  bool IsClosed(int milliseconds) const {
    pollfd watched{.fd = socket_, .events = POLLIN};
    while (poll(&watched, 1, milliseconds) > 0) {
      char buffer[256];
      if (recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT) <= 0) return true;
    }
    return false;
  }

 private:
  int socket_;
};

/// The head of a request whose body never comes.
constexpr std::string_view kHalfSent =
    "POST /api/user/login HTTP/1.1\r\nHost: a\r\nContent-Length: 90";

devserver::HttpReply Pong(const devserver::HttpRequest&) { return {devserver::kOk, "pong"}; }

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(LocalServerTest, HalfSentRequestsHoldUpNobodyAndAreDroppedAtTheirLimit) {
  std::vector<std::unique_ptr<Connection>> stalled;
  auto patient = std::make_unique<devserver::HttpServer>(Pong, devserver::kLoopback, 0,
                                                         std::chrono::minutes(1));
  for (int i = 0; i < 40; ++i) {
    stalled.push_back(std::make_unique<Connection>(patient->url()));
    stalled.back()->Send(kHalfSent);
  }
  Connection login(patient->url());
  login.Send("GET /ping HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
  EXPECT_THAT(login.Reply(), HasSubstr("pong"));
  for (const auto& connection : stalled) {
    EXPECT_FALSE(connection->IsClosed(0)) << "answered while every stalled one still waits";
  }
  // Ending, the server waits for none of them.
  const auto ending = std::chrono::steady_clock::now();
  patient.reset();
  EXPECT_LT(SecondsSince(ending), 1);
  EXPECT_TRUE(stalled.front()->IsClosed(1000));

  // The limit is the whole request's: a line now and then does not stretch it.
  const devserver::HttpServer strict(Pong, devserver::kLoopback, 0, std::chrono::milliseconds(300));
  Connection trickling(strict.url());
  trickling.Send("POST /api/user/login HTTP/1.1\r\n");
  const auto start = std::chrono::steady_clock::now();
  while (SecondsSince(start) < 5 && trickling.TrySend("Accept: */*\r\n") &&
         !trickling.IsClosed(100)) {
  }
  EXPECT_LT(SecondsSince(start), 2);
}

TEST_F(LocalServerTest, TheGamesOwnRequestsAreServedHoweverManyStrangersCrowdThePort) {
  const std::string key = "the game's own key";
  // "slow" is answered once the crowd has come. A request reaches the answer only once its head
  // is read, and so once the server knows whether it is the game's.
  std::promise<void> crowded;
  const std::shared_future<void> hasCrowded = crowded.get_future().share();
  std::atomic<int> slowOnes = 0;
  std::promise<void> bothSlowOnesRead;
  const auto answer = [&](const devserver::HttpRequest& request) {
    if (request.path == "slow") {
      if (++slowOnes == 2) bothSlowOnesRead.set_value();
      hasCrowded.wait();
    }
    return Pong(request);
  };
  const devserver::HttpServer http(answer, devserver::kLoopback, 0, std::chrono::minutes(1), key);
  const std::string slow = "GET /slow HTTP/1.1\r\nHost: a\r\nConnection: close\r\n";
  const std::string ownHead = fmt::format("{}: {}\r\n", devserver::kClientKeyHeader, key);
  Connection own(http.url());
  own.Send(slow + ownHead + "\r\n");
  Connection stranger(http.url());
  stranger.Send(slow + "\r\n");
  EXPECT_EQ(bothSlowOnesRead.get_future().wait_for(std::chrono::seconds(10)),
            std::future_status::ready)
      << "the server never read both heads";

  // More than the server serves at once: the oldest strangers are cut off, the game is not.
  constexpr int kStrangers = devserver::HttpServer::kMostConnections + 44;
  std::vector<std::unique_ptr<Connection>> crowd;
  for (int i = 0; i < kStrangers; ++i) {
    crowd.push_back(std::make_unique<Connection>(http.url()));
    crowd.back()->Send(kHalfSent);
  }
  // The first of the crowd is cut off after the stranger before it.
  EXPECT_TRUE(crowd.front()->IsClosed(5000));
  crowded.set_value();
  EXPECT_THAT(own.Reply(), HasSubstr("pong"));
  EXPECT_THAT(stranger.Reply(), Not(HasSubstr("pong")));
  EXPECT_FALSE(crowd.back()->IsClosed(0));

  // A request that comes after the crowd is answered at once, and one with a wrong key as a
  // stranger's, but answered too.
  for (const std::string& head :
       {ownHead, fmt::format("{}: guess\r\n", devserver::kClientKeyHeader)}) {
    const auto start = std::chrono::steady_clock::now();
    Connection late(http.url());
    late.Send("GET /ping HTTP/1.1\r\nHost: a\r\nConnection: close\r\n" + head + "\r\n");
    EXPECT_THAT(late.Reply(), HasSubstr("pong"));
    EXPECT_LT(SecondsSince(start), 1);
  }
}

TEST(SampleAccountTest, APlayerNamesANewAVeteranOrAFirstRunPausedAtAStep) {
  using devserver::SampleAccount;
  const struct {
    std::string_view name;
    std::optional<int> step;
    bool isVeteran;
  } cases[] = {
      {"new", 0, false},
      {"veteran", SampleAccount::kPrologueEnd, true},
      {"step-16", 16, false},
      {"step-0", 0, false},
      {"step-18", 18, false},
      {"step-19", std::nullopt, false},
      {"step--1", std::nullopt, false},
      {"step-", std::nullopt, false},
      {"step-16x", std::nullopt, false},
      {"Veteran", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto account = SampleAccount::Named(c.name);
    ASSERT_EQ(account.has_value(), c.step.has_value()) << c.name;
    if (!account) continue;
    EXPECT_EQ(account->prologueStep, *c.step) << c.name;
    EXPECT_EQ(account->isVeteran, c.isVeteran) << c.name;
  }
}

}  // namespace
