/*
 * Stores an account's lookup keys and its JSON documents. Changes are found by comparing a
 * document's present JSON with the JSON taken when it was opened, so features edit documents
 * freely and only altered ones are written.
 */
#include "devserver/storage/account.h"

#include <algorithm>

#include "devserver/storage/database.h"

namespace devserver {

void Account::SetKey(std::string_view kind, const std::string& key) {
  // Removes the account's earlier key of this kind, which the REPLACE below would not find under a
  // different key.
  database_.Run("DELETE FROM keys WHERE account = ? AND kind = ?", {id_, std::string(kind)});
  if (key.empty()) return;
  database_.Run("REPLACE INTO keys VALUES (?, ?, ?)", {std::string(kind), key, id_});
}

std::optional<std::string> Account::Read(std::string_view name) const {
  auto rows = database_.Run("SELECT json FROM documents WHERE account = ? AND name = ?",
                            {id_, std::string(name)});
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

// Looks only at documents opened in this transaction, as no other can have changed.
bool Account::HasChangesBesides(std::initializer_list<std::string_view> names) const {
  return std::ranges::any_of(documents_, [&](const auto& entry) {
    return std::ranges::find(names, entry.first) == names.end() && entry.second.IsChanged();
  });
}

void Account::WriteChanges() {
  for (const auto& [name, document] : documents_) {
    if (!document.IsChanged()) continue;
    database_.Run("REPLACE INTO documents VALUES (?, ?, ?)",
                  {id_, std::string(name), document.toJson()});
  }
}

}  // namespace devserver
