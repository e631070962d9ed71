/*
 * Runs the game server inside the test process behind a loopback HTTP listener and spoils the
 * replies a test picks. The listener passes each request to Handle: Admit records it and looks for
 * a rule that applies, Serve hands it to the game server, and a fault replaces the reply or alters
 * it afterwards. mutex_ guards the rules, records, log and counts; watchMutex_ lets one API
 * request run at a time. The log callback takes mutex_ while Serve holds watchMutex_, so never ask
 * for them the other way round.
 */
#include "tests/support/test_server.h"

#include <csignal>

#include "core/crypt/triple_des.h"
#include "devserver/api/call.h"
#include "engine/base/settings.h"
#include "engine/reflect/json.h"
#include "net/request/base.h"

using devserver::HttpReply;
using devserver::HttpRequest;

TimeSpan ClockOffsetClearOfTheDayBorder(DateTime machineNow) {
  // Longer than the longest test, under the sanitizers and on a loaded machine.
  const TimeSpan kLongestTest = TimeSpan::FromMinutes(15);
  const DateTime border = devserver::StartOfGameDay(machineNow).AddDays(1);
  const TimeSpan left = border - machineNow;
  // With 10 minutes left the offset is 11, which puts the clock one minute into the new day; with
  // 15 or more left it is zero.
  return left < kLongestTest ? left + TimeSpan::FromMinutes(1) : TimeSpan();
}

TimeSpan TestClockOffset() {
  // Worked out at the first call and kept: asked again nearer the border, the clock could
  // otherwise jump in the middle of a run.
  static const TimeSpan offset = ClockOffsetClearOfTheDayBorder(DateTime::UtcNow());
  return offset;
}

DateTime TestClockNow() { return DateTime::UtcNow() + TestClockOffset(); }

Fault Fault::Status(TAVRO::Network::AppStatus status) {
  return Reply(
      fmt::format(R"({{"api_status":{{"api_status":{}}},"server_time":{{"base_time":"{}"}}}})",
                  ToInt(status), TestClockNow().ToString()));
}

TestServer::TestServer(Path packedDir)
    : passphrase_(engine::Settings::Get("body_passphrase")),
      game_({.packedDir = std::move(packedDir),
             .passphrase = passphrase_,
             .clockOffset = TestClockOffset(),
             .log =
                 [this](const std::string& line) {
                   const std::lock_guard lock(mutex_);
                   log_.push_back(line);
                 }}),
      http_([this](const HttpRequest& request) { return Handle(request); }) {
  // Holds for the whole process: a client that hangs up early then causes a failed write instead
  // of a signal that ends the tests.
  std::signal(SIGPIPE, SIG_IGN);
}

// Wakes requests still held by a Stall, which would otherwise wait on recovered_ for ever and keep
// http_'s threads from ending.
TestServer::~TestServer() { Recover(); }

void TestServer::Fail(std::string prefix, Fault fault, int times, int skip) {
  const std::lock_guard lock(mutex_);
  rules_.push_back({std::move(prefix), std::move(fault), times, skip});
}

void TestServer::Recover() {
  const std::lock_guard lock(mutex_);
  rules_.clear();
  ++recoveries_;
  recovered_.notify_all();
}

void TestServer::WatchOperations(std::function<void(int playerId)> look) {
  // Waits for the operation in progress, so the old look is not called once this returns. A look
  // runs with this mutex held and must not call WatchOperations itself.
  const std::lock_guard lock(watchMutex_);
  watch_ = std::move(look);
}

std::vector<TestServer::Received> TestServer::received(std::string_view prefix) {
  const std::lock_guard lock(mutex_);
  std::vector<Received> matching = received_;
  std::erase_if(matching, [&](const Received& one) { return !one.name.starts_with(prefix); });
  return matching;
}

int TestServer::ReceivedCount() {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(received_.size());
}

std::vector<std::string> TestServer::Names() {
  std::vector<std::string> names;
  for (const Received& one : received()) names.push_back(one.name);
  return names;
}

void TestServer::ForgetReceived() {
  const std::lock_guard lock(mutex_);
  received_.clear();
}

void TestServer::WaitUntilAnswered() {
  constexpr auto kPatience = std::chrono::seconds(10);
  std::unique_lock lock(mutex_);
  answered_.wait_for(lock, kPatience, [this] { return answering_ == 0; });
}

std::vector<std::string> TestServer::log() {
  const std::lock_guard lock(mutex_);
  return log_;
}

std::optional<Fault> TestServer::Admit(const HttpRequest& request) {
  const std::string name = request.path.substr(request.path.find('/') + 1);
  const std::string query =
      request.target.substr(std::min(request.target.find('?'), request.target.size()));
  const std::string json =
      request.body.empty() ? "" : Crypt::TripleDES::Decrypt(passphrase_, request.body);

  std::unique_lock lock(mutex_);
  received_.push_back({name, query, json, request.body, request.cookie});
  ++answering_;
  for (Rule& rule : rules_) {
    // skip goes down only for a request that matches while times is left. With times 1 and skip 2
    // the first two matches pass, the third gets the fault and the fourth finds times at 0. A
    // request passed over here is still tried against the later rules.
    if (!name.starts_with(rule.prefix) || rule.times == 0 || rule.skip-- > 0) continue;
    --rule.times;
    if (rule.fault.kind != Fault::Kind::Stall) return rule.fault;
    // A stalled request waits for the test, not for the server.
    --answering_;
    answered_.notify_all();
    recovered_.wait(lock, [this, before = recoveries_] { return recoveries_ != before; });
    // Counted again, since Handle's Answering takes one off at the end.
    ++answering_;
    // Recover has emptied rules_, so neither rule nor the loop's iterator may be used again.
    break;
  }
  return std::nullopt;
}

HttpReply TestServer::Serve(const HttpRequest& request) {
  if (!request.path.starts_with(devserver::Server::kApiFolder)) return game_.Handle(request);
  const std::lock_guard lock(watchMutex_);
  HttpReply reply = game_.Handle(request);
  if (watch_) ShowTheWatch(request);
  return reply;
}

void TestServer::ShowTheWatch(const HttpRequest& request) {
  if (request.body.empty()) return;
  try {
    const auto head = FromJson<TAVRO::Network::Api::Base::PostBase>(
        Crypt::TripleDES::Decrypt(passphrase_, request.body));
    if (head && head->player_id != 0) watch_(head->player_id);
  } catch (const std::exception&) {
    // A body the game server could not read either: it changed nothing to look at.
  }
}

/// Counts the request as answered when its handling ends, however it ends.
struct TestServer::Answering {
  explicit Answering(TestServer& server) : server(server) {}
  ~Answering() {
    const std::lock_guard lock(server.mutex_);
    --server.answering_;
    server.answered_.notify_all();
  }
  TestServer& server;
};

HttpReply TestServer::Handle(const HttpRequest& request) {
  const std::optional<Fault> fault = Admit(request);
  const Answering answering(*this);
  if (!fault) return Serve(request);
  if (fault->kind == Fault::Kind::Http500) return {devserver::kInternalError};
  if (fault->kind == Fault::Kind::NoSpace) return {devserver::kInsufficientStorage, fault->json};
  if (fault->kind == Fault::Kind::Bytes) return {devserver::kOk, fault->json};
  if (fault->kind == Fault::Kind::Reply) {
    return {devserver::kOk, Crypt::TripleDES::Encrypt(passphrase_, fault->json)};
  }
  // From here on the operation has run and what it changed stays; only the reply is spoilt.
  HttpReply reply = Serve(request);
  if (fault->kind == Fault::Kind::Cut) reply.cutAfter = fault->keep(reply.body.size());
  if (fault->kind == Fault::Kind::Garbled) std::ranges::reverse(reply.body);
  if (fault->kind == Fault::Kind::Rewrite) {
    reply.body = Crypt::TripleDES::Encrypt(
        passphrase_, fault->change(Crypt::TripleDES::Decrypt(passphrase_, reply.body)));
  }
  return reply;
}
