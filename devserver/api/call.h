#pragma once

#include <charconv>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "devserver/storage/accounts.h"
#include "devserver/world.h"
#include "net/enums/request.h"
#include "net/enums/shop.h"

namespace devserver {

/// What a newly created account is given.
struct SampleAccount {
  static constexpr int kPrologueEnd = 19;

  /// Past every tutorial, with cards, items, chats and calls.
  bool isVeteran = false;
  /// How far the first-run tutorial has come.
  int prologueStep = 0;

  static SampleAccount New() { return {}; }
  static SampleAccount AtStep(int prologueStep) { return {false, prologueStep}; }
  static SampleAccount Veteran() { return {true, kPrologueEnd}; }
  /// As a player names it: "new", "veteran", or "step-N" for a first run paused at step N.
  static std::optional<SampleAccount> Named(std::string_view name) {
    if (name == "new") return New();
    if (name == "veteran") return Veteran();
    constexpr std::string_view kStep = "step-";
    if (!name.starts_with(kStep)) return std::nullopt;
    const std::string_view digits = name.substr(kStep.size());
    int step = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), step);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    if (step < 0 || step >= kPrologueEnd) return std::nullopt;
    return AtStep(step);
  }
};

/// Ends an operation with an error status. Everything that it changed is undone.
struct Refusal : std::runtime_error {
  explicit Refusal(const std::string& reason, AppStatus status = AppStatus::Ignore)
      : runtime_error(reason), status(status) {}
  AppStatus status;
};

inline void Require(bool condition, const std::string& reason) {
  if (!condition) throw Refusal(reason);
}

/// What an operation works with.
struct Call {
  World& world;
  Accounts& accounts;
  SampleAccount sample;
  DateTime now;
  /// "http://host:port", as the client names this server.
  std::string origin;
  /// Null unless the body holds a valid session.
  Account* player = nullptr;
  std::set<const void*> keptRecords;
  /// The kinds of surprise sale this call gave occasion for (a battle lost, a level reached, AP
  /// run short, a gacha drawn); a reply that carries surprise offers makes those.
  std::set<SaleType> saleOccasions;
  /// The operation only records what the device is or how it is set (its store's currency, its
  /// push token, the game's settings): nothing the player did with the account.
  bool onlyDescribesDevice = false;

  /// One of the player's documents.
  template <class Document>
  Document& Get() {
    if (!player) throw Refusal("not logged in", AppStatus::SessionExpired);
    return player->Get<Document>();
  }

  LanguageId language();
  Response::MasterTables& master() { return world.Master(language()); }
  template <class Row>
  const std::vector<Row>& Table(const std::string& name) {
    return world.Table<Row>(language(), name);
  }

  /// Marks records of the reply as complete, so that no RecordSource touches them.
  template <class... Records>
  void KeepAsIs(const Shared<Records>&... records) {
    (keptRecords.insert(records.get()), ...);
  }
};

inline constexpr int kBorderHour = 4;

/// Game days change at kBorderHour, universal time.
inline DateTime StartOfGameDay(DateTime time) {
  return time.AddHours(-kBorderHour).Date().AddHours(kBorderHour);
}

/// Documents hold times in the wire form. An empty one reads as the earliest time.
inline DateTime ReadTime(const std::string& text) {
  return DateTime::ParseZoned(text).value_or(DateTime::MinValue());
}

/// The first row whose `key` is `id`, which is added when there is none.
template <class Row, class Owner>
Row& RowFor(Array<Shared<Row>>& rows, int Owner::*key, int id) {
  if (const auto row = rows.Find([&](auto& row) { return (*row).*key == id; })) return *row;
  rows.Add(MakeShared<Row>());
  (*rows.back()).*key = id;
  return *rows.back();
}

}  // namespace devserver
