#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"

namespace devserver {

class Database;

/// Everything kept about one player, as JSON documents that each feature defines for itself:
///
///     struct Jobs {
///       static constexpr std::string_view kDocument = "jobs";
///       int finished = 0;
///       FIELDS(Jobs, finished)
///     };
///     ++account.Get<Jobs>().finished;
///
/// Changes are stored when the transaction commits. A document or field that was never stored reads
/// as constructed, so adding one needs no migration.
class Account {
 public:
  Account(Database& database, int id) : database_(database), id_(id) {}

  int id() const { return id_; }

  template <class Document>
  Document& Get() {
    OpenDocument& open = documents_[Document::kDocument];
    if (!open.value) {
      const auto value = std::make_shared<Document>();
      if (const auto json = Read(Document::kDocument)) engine::FromJsonOverwrite(*json, *value);
      open = {value, [value] { return engine::ToJson(*value); }, engine::ToJson(*value)};
    }
    return *static_cast<Document*>(open.value.get());
  }

  /// Makes Accounts::Find(kind, key) give this account, in place of its earlier key of that kind
  /// and of the key's earlier owner. An empty key only removes.
  void SetKey(std::string_view kind, const std::string& key);

  /// Whether this transaction changed a document other than those named.
  bool HasChangesBesides(std::initializer_list<std::string_view> names) const;

 private:
  friend class Accounts;

  struct OpenDocument {
    std::shared_ptr<void> value;
    std::function<std::string()> toJson;
    std::string jsonWhenOpened;

    bool IsChanged() const { return value && toJson() != jsonWhenOpened; }
  };

  std::optional<std::string> Read(std::string_view name) const;
  void WriteChanges();

  Database& database_;
  int id_;
  std::map<std::string_view, OpenDocument> documents_;
};

}  // namespace devserver
