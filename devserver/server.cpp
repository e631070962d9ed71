/*
 * Routes each request by its path to game operations, movie streams, content files or web pages,
 * and turns exceptions into HTTP statuses. An operation's body is decrypted, run under the mutex
 * as one transaction and its reply encrypted. A refused operation is still an HTTP success: the
 * refusal travels as a status inside the encrypted envelope. Database access, the clock and the
 * sample settings share that one mutex.
 */
#include "devserver/server.h"

#include "core/crypt/triple_des.h"
#include "devserver/api/operation.h"
#include "devserver/operations/movie_stream.h"
#include "devserver/operations/web_pages.h"
#include "devserver/player/session.h"
#include "devserver/player/tutorials.h"

namespace devserver {
namespace {

// Stored with the accounts' common data, so unchanged content keeps its version over a restart.
struct PublishedContent {
  static constexpr std::string_view kDocument = "content";
  std::string digest;
  int64_t version = 0;
  FIELDS(PublishedContent, digest, version)
};

// The refusal thrown for an unknown path is caught in Answer and sent as an envelope.
const Operation& FindOperation(std::string_view path) {
  for (const Operation* operation : Registered<Operation>()) {
    if (operation->path == path) return *operation;
  }
  throw Refusal("no such operation");
}

/// A content request has no body; its query stands for one.
std::string BodyOfQuery(const HttpRequest& request) {
  const auto language = request.query.find("language_id");
  // A missing or unreadable language becomes 0, giving {"language_id":0}.
  const int id = language == request.query.end() ? 0 : ParseInt(language->second).value_or(0);
  return fmt::format(R"({{"language_id":{}}})", id);
}

}  // namespace

Server::Server(Options options)
    : options_(std::move(options)),
      database_(options_.database),
      clockOffset_(options_.clockOffset),
      world_(options_.packedDir, NowLocked()) {
  // The tables must exist before Edit opens a document. NowLocked could be called above without
  // the lock, as no other thread can know the server yet.
  Accounts::CreateTables(database_);
  Edit(0, [this](Call& call) { UpdateVersion(call); });
}

HttpReply Server::Handle(const HttpRequest& request) {
  try {
    if (request.path.starts_with(kApiFolder)) return HandleOperation(request);
    if (request.path.starts_with(kStreamFolder)) {
      // Streams are served without holding the mutex; Now takes it only for as long as it reads
      // the clock.
      HttpReply reply = ServeMovieStream(world_, request, Now());
      if (reply.status != kOk) options_.log(fmt::format("{:?}: refused", request.path));
      return reply;
    }
    if (request.path.starts_with(kContentFolder)) {
      const std::string name = request.path.substr(kContentFolder.size());
      // Those are streamed only with their cookie.
      auto file = name.starts_with(kProtectedMovieFolder) ? std::nullopt : world_.ContentFile(name);
      // A name that gives no file falls through to the not-found reply at the end.
      if (file) return {kOk, std::move(*file)};
    }
    if (request.path == kDocumentPath) {
      // The lock ends with this block, before the web folder's block takes it again; the mutex is
      // not recursive.
      const std::lock_guard lock(mutex_);
      HttpReply document = ServeDocument(world_, request);
      if (document.status == kOk) return document;
    }
    if (request.path.starts_with(kWebFolder)) {
      const std::lock_guard lock(mutex_);
      HttpReply page = ServeWebPage(world_, request);
      if (page.status == kOk) return page;
    }
    options_.log(fmt::format("{:?}: no such file", request.path));
    return {kNotFound};
  } catch (const DatabaseError& error) {
    options_.log(fmt::format("{:?}: {}", request.path, error.what()));
    if (!error.isOutOfSpace()) return {kInternalError};
    // Nothing was kept of the request: it may be sent again once there is room.
    return {kInsufficientStorage, DatabaseFolder()};
  } catch (const std::exception& error) {
    options_.log(fmt::format("{:?}: {}", request.path, error.what()));
    // An unreadable body or one that cannot be decrypted is answered as a bad request, anything
    // else as an internal error.
    const bool isClientsFault =
        dynamic_cast<const BadBody*>(&error) || dynamic_cast<const Crypt::CipherError*>(&error);
    return {isClientsFault ? kBadRequest : kInternalError};
  }
}

// Empty for a database in memory. A relative path is resolved against the working directory, so
// data/dev.db run from /srv gives /srv/data; if that fails, the path is used as configured.
std::string Server::DatabaseFolder() const {
  if (options_.database == Database::kInMemory) return {};
  std::error_code error;
  const auto absolute = std::filesystem::absolute(options_.database, error);
  return (error ? std::filesystem::path(options_.database) : absolute).parent_path().string();
}

// `work` runs with the mutex held, so it must not call Handle, Edit or the other locking methods.
// If it throws, the commit is skipped and the exception reaches the caller.
void Server::Edit(int playerId, const std::function<void(Call&)>& work) {
  const std::lock_guard lock(mutex_);
  Accounts accounts(database_);
  Call call = StartCall(accounts, "");
  call.player = accounts.Find(playerId);
  work(call);
  accounts.Commit();
}

void Server::SetSample(SampleAccount sample) {
  const std::lock_guard lock(mutex_);
  options_.sample = sample;
}

// Repeated calls add up: two of one day each put the clock two days on.
void Server::AdvanceClock(TimeSpan span) {
  const std::lock_guard lock(mutex_);
  clockOffset_ = clockOffset_ + span;
}

HttpReply Server::HandleOperation(const HttpRequest& request) {
  const std::string path = request.path.substr(kApiFolder.size());
  // Content requests are recognised after the API folder is cut off, so api/cdn/x counts as one.
  // They arrive unencrypted, but their reply is encrypted like the others.
  const std::string json = path.starts_with(kContentFolder)
                               ? BodyOfQuery(request)
                               : Crypt::TripleDES::Decrypt(options_.passphrase, request.body);
  return {kOk, Crypt::TripleDES::Encrypt(options_.passphrase, Answer(path, json, request.origin))};
}

std::string Server::Answer(const std::string& path, const std::string& json,
                           const std::string& origin) {
  const std::lock_guard lock(mutex_);
  Accounts accounts(database_);
  Call call = StartCall(accounts, origin);
  try {
    const Operation& operation = FindOperation(path);
    std::string reply = operation.access == Access::Player ? RunForPlayer(operation, call, json)
                                                           : operation.run(call, json);
    // Comes only after the operation has returned, so a refusal or another exception leaves its
    // changes unstored.
    accounts.Commit();
    return reply;
  } catch (const Refusal& refusal) {
    options_.log(fmt::format("{:?}: {} ({})", path, refusal.what(), EnumName(refusal.status)));
    Api::ApiResponseBase reply;
    StartEnvelope(call, refusal.status, reply);
    return ToJson(reply);
  }
}

// Checks the session first, then answers repeats, and only then runs the operation. A request sent
// again with counter 7 to the same path gets the first reply back without, say, paying twice;
// counter 7 on another path is refused as a duplicate.
std::string Server::RunForPlayer(const Operation& operation, Call& call, const std::string& json) {
  Api::Base::PostBase head;
  ReadBody(json, ValueOf(head));
  call.player = FindBySession(call.accounts, head.player_id, head.session_id);
  if (!call.player) throw Refusal("no such session", AppStatus::SessionExpired);

  const int id = head.player_id;
  if (auto stored = call.accounts.FindReply(id, head.request_counter, operation.path))
    return *stored;
  // Must follow the search for a stored reply, or an honest repeat would be refused too.
  if (call.accounts.IsCounterUsed(id, head.request_counter)) {
    throw Refusal("the request counter was used before", AppStatus::RequestDuplicate);
  }

  if (head.tutorial_type != 0) {
    // Set before the operation runs, so that its reply can already report the new step. It shares
    // the transaction and is lost if the operation is refused.
    call.Get<Tutorials>().Set(TutorialType{head.tutorial_type}, head.tutorial_step);
  }
  std::string reply = operation.run(call, json);
  // The operation may have removed the account, and then there is no one to keep a reply for.
  if (call.accounts.Find(id)) {
    call.accounts.StoreReply(id, head.request_counter, operation.path, reply);
  }
  return reply;
}

// The caller must hold the mutex, since the sample and the clock are read here.
Call Server::StartCall(Accounts& accounts, std::string origin) {
  return {world_, accounts, options_.sample, NowLocked(), std::move(origin)};
}

DateTime Server::NowLocked() const {
  // Going through Unix seconds drops the fraction, so the machine's time enters in whole seconds.
  return DateTime::FromUnixSeconds(DateTime::UtcNow().ToUnixSeconds()) + clockOffset_;
}

DateTime Server::Now() {
  const std::lock_guard lock(mutex_);
  return NowLocked();
}

// A new digest takes the later of the old version plus one and the current Unix time, so versions
// rise even if the clock was set back. An unchanged digest leaves the stored version alone.
void Server::UpdateVersion(Call& call) {
  auto& published = call.accounts.Common().Get<PublishedContent>();
  if (std::string digest = world_.Digest(); digest != published.digest) {
    // The time keeps a fresh database from repeating a version that a client has cached.
    published = {std::move(digest), std::max(published.version + 1, call.now.ToUnixSeconds())};
  }
  // Padded with zeros to ten digits, so 42 would read 0000000042.
  world_.version = fmt::format("{:010}", published.version);
}

}  // namespace devserver
