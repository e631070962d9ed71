#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/http/http_server.h"
#include "devserver/server.h"

/// How far the tests' server clock runs ahead of the machine's: none, but in the last minutes
/// before a game day's border, when a test would cross it in its middle and meet the new day's
/// bonuses and resets, it starts just past the border. One value for the whole process.
TimeSpan TestClockOffset();
/// The offset for a process started at `machineNow`.
TimeSpan ClockOffsetClearOfTheDayBorder(DateTime machineNow);
/// The tests' server time, with that offset.
DateTime TestClockNow();

/// A way for the server to fail.
struct Fault {
  enum class Kind { Reply, Bytes, Http500, NoSpace, Cut, Garbled, Stall, Rewrite };

  /// Answers with that status, without running the operation.
  static Fault Status(TAVRO::Network::AppStatus status);
  /// Answers with that JSON, enciphered, without running the operation.
  static Fault Reply(std::string json) { return {Kind::Reply, std::move(json)}; }
  /// Answers with exactly these bytes, made by something other than the server.
  static Fault Bytes(std::string body) { return {Kind::Bytes, std::move(body)}; }
  static Fault Http500() { return {Kind::Http500}; }
  /// Answers as a server with no room to save, naming the folder it saves in.
  static Fault NoSpace(std::string folder) { return {Kind::NoSpace, std::move(folder)}; }
  /// The operation runs, but only half of its reply arrives.
  static Fault Cut() {
    return {Kind::Cut, {}, [](size_t size) { return size / 2; }};
  }
  /// The operation runs, but only the first `bytes` of its reply arrive.
  static Fault CutAfter(size_t bytes) {
    return {Kind::Cut, {}, [bytes](size_t size) { return std::min(bytes, size); }};
  }
  /// The operation runs, but the last `bytes` of its reply never arrive.
  static Fault CutBeforeEnd(size_t bytes) {
    return {Kind::Cut, {}, [bytes](size_t size) { return size - std::min(bytes, size); }};
  }
  /// The operation runs, but its reply arrives scrambled.
  static Fault Garbled() { return {Kind::Garbled}; }
  /// Nothing happens until TestServer::Recover; then the request is served.
  static Fault Stall() { return {Kind::Stall}; }
  /// The operation runs, and its reply's JSON arrives as `change` makes it.
  static Fault Rewrite(std::function<std::string(std::string)> change) {
    return {Kind::Rewrite, {}, {}, std::move(change)};
  }

  Kind kind;
  /// For Reply the JSON, for Bytes and NoSpace the body.
  std::string json;
  /// For Cut, how many bytes of a reply of that size arrive.
  std::function<size_t(size_t)> keep;
  std::function<std::string(std::string)> change;
};

/// The real server, in this process on a free loopback port, with its accounts in memory.
///
/// Requests are named as the client names them: "user/login" and "cdn/getData" for operations,
/// "assetlist.dat" for content files.
class TestServer {
 public:
  static constexpr int kAlways = std::numeric_limits<int>::max();

  struct Received {
    std::string name;
    std::string query;  ///< With its "?".
    std::string json;   ///< The deciphered body.
    std::string rawBody;
    std::string cookie;
  };

  explicit TestServer(Path packedDir = PackedDir());
  ~TestServer();

  std::string apiUrl() const { return http_.url() + std::string(devserver::Server::kApiFolder); }
  std::string contentUrl() const {
    return http_.url() + std::string(devserver::Server::kContentFolder);
  }
  devserver::Server& game() { return game_; }

  /// Fails `times` requests whose name begins with `prefix`, after letting `skip` of them pass.
  void Fail(std::string prefix, Fault fault, int times = 1, int skip = 0);
  /// Drops every fault and lets the stalled requests go on.
  void Recover();
  /// Calls `look` with the player's id after each operation a player sent, on the server's
  /// thread, before the next operation starts: it sees every state the server passes through,
  /// however close together. An empty `look` ends the watch.
  void WatchOperations(std::function<void(int playerId)> look);

  /// In order of arrival, failed ones included.
  std::vector<Received> received(std::string_view prefix = "");
  int Count(std::string_view prefix) { return static_cast<int>(received(prefix).size()); }
  /// Count("") without copying what arrived: cheap enough to ask every frame.
  int ReceivedCount();
  std::vector<std::string> Names();
  /// The body of the latest `Request`. Throws when there was none.
  template <class Request>
  Request::PostData LastBody() {
    const auto all = received(Request::kPath);
    return *FromJson<typename Request::PostData>(all.at(all.size() - 1).json);
  }
  void ForgetReceived();
  /// Until every request that has arrived is answered, stalled ones aside, or a few seconds have
  /// passed. A game that was shut down may have left requests behind: run after the next game's,
  /// a late login would end the new session.
  void WaitUntilAnswered();
  /// What the server refused, and why.
  std::vector<std::string> log();

 private:
  struct Answering;
  struct Rule {
    std::string prefix;
    Fault fault;
    int times;
    int skip;
  };

  devserver::HttpReply Handle(const devserver::HttpRequest& request);
  std::optional<Fault> Admit(const devserver::HttpRequest& request);
  /// Runs the request on the game server and shows the watch what it did.
  devserver::HttpReply Serve(const devserver::HttpRequest& request);
  void ShowTheWatch(const devserver::HttpRequest& request);

  const std::string passphrase_;
  std::mutex mutex_;
  std::condition_variable recovered_;
  /// Requests that arrived and are not yet answered, and the signal that one was.
  int answering_ = 0;
  std::condition_variable answered_;
  int recoveries_ = 0;
  std::vector<Rule> rules_;
  std::vector<Received> received_;
  std::vector<std::string> log_;
  /// Held through each operation and its look, so that no other operation comes between them.
  std::mutex watchMutex_;
  std::function<void(int)> watch_;
  devserver::Server game_;
  devserver::HttpServer http_;  // Last, so that its threads end first.
};
