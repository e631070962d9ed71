/*
 * Checks the path of the client's log lines: they pile up in NetworkManager, ride out in the
 * log_text of a later request and go back to the pile if that attempt fails. A pause writes what
 * is undelivered to a file, which the next start reads. The tests decode the log_text the server
 * received and look at which lines came, and in what order.
 */
#include "engine/scene/lifecycle.h"
#include "net/api/user.h"
#include "tests/net/net_test.h"

namespace TAVRO::Network {
namespace {

using NetworkLogTest = NetTest;

TEST_F(NetworkLogTest, UndeliveredLinesAreSavedOnPauseAndSentOnceAfterTheNextStart) {
  const int lines = NetworkLogList::kMostLines + 200;
  for (int i = 1; i <= lines; ++i) NetworkManager::AddNetworkLog(fmt::format("line {};", i));
  engine::Lifecycle::NotifyPause(true);
  ASSERT_TRUE(std::filesystem::exists(NetworkManager::LogPath()));

  Relaunch();
  // Kept until the next pause writes what is then undelivered.
  EXPECT_TRUE(std::filesystem::exists(NetworkManager::LogPath()));
  StartSession();
  // The login goes out without the saved lines, so they are first seen in the request after it.
  EXPECT_EQ(server.LastBody<Api::UserLogin>().log_text, "");
  Send<Api::UserGetConfig>();
  const auto log = FromJson<NetworkLogList>(server.LastBody<Api::UserGetConfig>().log_text);
  // The newest are kept, with the two exchanges of this start after them.
  ASSERT_EQ(log->logs.size(), NetworkLogList::kMostLines);
  EXPECT_EQ(log->logs[0].text, fmt::format("line {};", lines - NetworkLogList::kMostLines + 3));
  EXPECT_TRUE(log->logs.back().text.starts_with("user/login")) << log->logs.back().text;

  Send<Api::UserGetConfig>();
  const auto next = FromJson<NetworkLogList>(server.LastBody<Api::UserGetConfig>().log_text);
  ASSERT_EQ(next->logs.size(), 1);
  EXPECT_TRUE(next->logs[0].text.starts_with("user/getConfig")) << next->logs[0].text;
}

TEST_F(NetworkLogTest, AFailedAttemptGivesItsLinesBackInOrder) {
  StartSession();
  Send<Api::UserGetConfig>();
  server.Fail("user/getConfig", Fault::Http500(), 2);
  Send<Api::UserGetConfig>();
  const auto sent = server.received("user/getConfig");
  // The last body received is the third attempt, the one that got through after two failures.
  const auto delivered =
      FromJson<NetworkLogList>(FromJson<Api::Base::PostBase>(sent.back().json)->log_text);
  // The previous exchange's timing, then the two errors, each once.
  ASSERT_EQ(delivered->logs.size(), 3);
  EXPECT_TRUE(std::ranges::is_sorted(delivered->logs, {}, &NetworkLog::id));
  EXPECT_TRUE(Contains(delivered->logs[1].text, "Error api=user/getConfig"));
  EXPECT_TRUE(Contains(delivered->logs[2].text, "Error api=user/getConfig"));
  TakeErrors();
}

TEST_F(NetworkLogTest, ALogFileThatCannotBeReadGivesNoLines) {
  for (const std::string_view damage : std::vector<std::string_view>{"", "garbage", "12345678"}) {
    WriteFile(NetworkManager::LogPath(), damage);
    Relaunch();
    StartSession();
    Send<Api::UserGetConfig>();
    const auto log = FromJson<NetworkLogList>(server.LastBody<Api::UserGetConfig>().log_text);
    ASSERT_EQ(log->logs.size(), 2) << damage;
    EXPECT_TRUE(log->logs[0].text.starts_with("system/getUrl"));
  }
}

}  // namespace
}  // namespace TAVRO::Network
