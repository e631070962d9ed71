#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "devserver/api/call.h"
#include "devserver/http/message.h"
#include "devserver/storage/database.h"

namespace devserver {

struct Operation;

/// The game server under "api/" and the content server under "cdn/". Any thread may call it;
/// operations run one at a time, each as one transaction.
class Server {
 public:
  static constexpr std::string_view kApiFolder = "api/";
  static constexpr std::string_view kContentFolder = "cdn/";

  struct Options {
    std::string database = Database::kInMemory;
    Path packedDir;
    std::string passphrase;
    SampleAccount sample;
    /// How far the clock starts from the machine's: a server started on another day.
    TimeSpan clockOffset;
    /// Told of everything that is refused or goes wrong. Never given a body.
    std::function<void(const std::string&)> log;
  };

  explicit Server(Options options);

  HttpReply Handle(const HttpRequest& request);

  /// Runs `work` as a transaction of its own, for the player with that id if there is one.
  void Edit(int playerId, const std::function<void(Call&)>& work);
  void SetSample(SampleAccount sample);
  /// Moves the clock alone: the world's dates stay where they were seen at the start.
  void AdvanceClock(TimeSpan span);
  /// How the sample's dates are seen.
  const SampleCalendar& calendar() const { return world_.calendar(); }

 private:
  HttpReply HandleOperation(const HttpRequest& request);
  std::string Answer(const std::string& path, const std::string& json, const std::string& origin);
  std::string RunForPlayer(const Operation& operation, Call& call, const std::string& json);
  Call StartCall(Accounts& accounts, std::string origin);
  /// The server's clock, which tests may have moved on; the first form takes the lock.
  DateTime Now();
  DateTime NowLocked() const;
  void UpdateVersion(Call& call);
  /// Where the accounts are kept, as the player would look for it.
  std::string DatabaseFolder() const;

  std::mutex mutex_;
  Options options_;
  Database database_;
  TimeSpan clockOffset_;
  // After the clock: the world's dates are seen on the day the server starts.
  World world_;
};

}  // namespace devserver
