/*
 * Keeps accounts, their lookup keys and stored replies in SQLite, inside one transaction that
 * spans the object's life. Look-ups go through OpenFirst to Open, which caches one Account per id
 * in `open_`. Changes held by those objects reach the database only in Commit, while deletions,
 * issued keys and replies are written by their statements at once. Without a successful Commit the
 * destructor rolls everything back.
 */
#include "devserver/storage/accounts.h"

#include "devserver/storage/database.h"

namespace devserver {
namespace {

constexpr char kIssuedKind[] = "issued";

// A queue that is being retried can fall this far behind the others. Older counters stay marked.
constexpr int kRepliesKept = 256;

}  // namespace

void Accounts::CreateTables(Database& database) {
  database.Run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS documents"
      " (account INTEGER, name TEXT, json TEXT, PRIMARY KEY (account, name))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS keys"
      " (kind TEXT, key TEXT, account INTEGER, PRIMARY KEY (kind, key))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS replies"
      " (account INTEGER, counter INTEGER, path TEXT, json TEXT, PRIMARY KEY (account, counter))");
}

// IMMEDIATE takes the write lock here, so a competing writer waits at its own BEGIN instead of
// failing halfway through its work.
Accounts::Accounts(Database& database) : database_(database) { database_.Run("BEGIN IMMEDIATE"); }

Accounts::~Accounts() {
  if (isCommitted_) return;
  try {
    database_.Run("ROLLBACK");
  } catch (const std::exception&) {
    // SQLite has rolled back by itself, as it does when the disk is full.
  }
}

void Accounts::Commit() {
  for (auto& [id, account] : open_) account.WriteChanges();
  database_.Run("COMMIT");
  // Set last: if a write or the COMMIT throws, the destructor still rolls back.
  isCommitted_ = true;
}

Account& Accounts::Create() {
  Account& made = *OpenFirst(database_.Run("INSERT INTO accounts DEFAULT VALUES RETURNING id"));
  created_.insert(made.id());
  return made;
}

void Accounts::Delete(int id) {
  // Dropped first, or Commit would still call WriteChanges on the deleted account. References to
  // it end here.
  open_.erase(id);
  database_.Run("DELETE FROM accounts WHERE id = ?", {id});
  database_.Run("DELETE FROM documents WHERE account = ?", {id});
  database_.Run("DELETE FROM keys WHERE account = ?", {id});
  ForgetReplies(id);
}

Account* Accounts::Find(int id) {
  return OpenFirst(database_.Run("SELECT id FROM accounts WHERE id = ?", {id}));
}

Account* Accounts::Find(std::string_view kind, const std::string& key) {
  return OpenFirst(database_.Run("SELECT account FROM keys WHERE kind = ? AND key = ?",
                                 {std::string(kind), key}));
}

void Accounts::AddIssued(const std::string& key) {
  // No account exists yet, so the key is filed under id 0, which AUTOINCREMENT does not hand out.
  // REPLACE lets the same key be added twice.
  database_.Run("REPLACE INTO keys VALUES (?, ?, ?)", {kIssuedKind, key, kCommonId});
}

bool Accounts::IsIssued(const std::string& key) {
  return !database_.Run("SELECT 1 FROM keys WHERE kind = ? AND key = ?", {kIssuedKind, key})
              .empty();
}

void Accounts::ForgetIssued(const std::string& key) {
  database_.Run("DELETE FROM keys WHERE kind = ? AND key = ?", {kIssuedKind, key});
}

std::vector<int> Accounts::Ids() {
  std::vector<int> ids;
  for (const auto& id : database_.Run("SELECT id FROM accounts ORDER BY id")) {
    ids.push_back(std::stoi(id));
  }
  return ids;
}

std::optional<std::string> Accounts::FindReply(int id, int counter, std::string_view path) {
  // Run turns NULL into an empty string, so without NOTNULL a dropped reply would come back as an
  // empty one.
  auto rows = database_.Run(
      "SELECT json FROM replies WHERE account = ? AND counter = ? AND path = ? AND json NOTNULL",
      {id, counter, std::string(path)});
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

bool Accounts::IsCounterUsed(int id, int counter) {
  return !database_.Run("SELECT 1 FROM replies WHERE account = ? AND counter = ?", {id, counter})
              .empty();
}

void Accounts::StoreReply(int id, int counter, std::string_view path, const std::string& json) {
  // A plain INSERT: storing a counter twice for one account breaks the primary key and throws.
  database_.Run("INSERT INTO replies VALUES (?, ?, ?, ?)", {id, counter, std::string(path), json});
  // Storing counter 300 clears the json of counters below 44. Their rows remain, so IsCounterUsed
  // still says true where FindReply finds nothing. Widening to 64 bits keeps the subtraction from
  // overflowing.
  database_.Run("UPDATE replies SET json = NULL WHERE account = ? AND counter < ? AND json NOTNULL",
                {id, int64_t{counter} - kRepliesKept});
}

void Accounts::ForgetReplies(int id) {
  database_.Run("DELETE FROM replies WHERE account = ?", {id});
}

// Map nodes do not move, so the reference outlasts later insertions. The id is not checked against
// the table.
Account& Accounts::Open(int id) { return open_.try_emplace(id, database_, id).first->second; }

Account* Accounts::OpenFirst(const std::vector<std::string>& ids) {
  return ids.empty() ? nullptr : &Open(std::stoi(ids.front()));
}

}  // namespace devserver
