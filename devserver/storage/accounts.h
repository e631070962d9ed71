#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/storage/account.h"

namespace devserver {

/// One transaction over all the accounts. Whatever is not committed is undone.
class Accounts {
 public:
  static void CreateTables(Database& database);

  explicit Accounts(Database& database);
  Accounts(const Accounts&) = delete;
  ~Accounts();

  void Commit();

  Account& Create();
  /// Whether the account was made in this transaction.
  bool IsCreated(int id) const { return created_.contains(id); }
  void Delete(int id);
  /// Null when there is none.
  Account* Find(int id);
  Account* Find(std::string_view kind, const std::string& key);
  std::vector<int> Ids();
  /// Device keys handed out whose account is made at their first login, so that a key this
  /// server never gave is told apart from one whose account is not made yet.
  void AddIssued(const std::string& key);
  bool IsIssued(const std::string& key);
  void ForgetIssued(const std::string& key);
  /// Holds the documents that belong to no single player.
  Account& Common() { return Open(kCommonId); }

  // Replies are kept by the request's counter, so that a resend is answered without acting twice.
  std::optional<std::string> FindReply(int id, int counter, std::string_view path);
  bool IsCounterUsed(int id, int counter);
  void StoreReply(int id, int counter, std::string_view path, const std::string& json);
  void ForgetReplies(int id);

 private:
  static constexpr int kCommonId = 0;

  Account& Open(int id);
  Account* OpenFirst(const std::vector<std::string>& ids);

  Database& database_;
  std::map<int, Account> open_;
  std::set<int> created_;
  bool isCommitted_ = false;
};

}  // namespace devserver
