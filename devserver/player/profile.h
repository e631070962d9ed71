#pragma once

#include "devserver/api/call.h"
#include "net/records/account.h"

namespace devserver {

/// The kind of key under which a friend code finds its account.
inline constexpr std::string_view kFriendCodeKey = "friend_code";

struct Profile {
  static constexpr std::string_view kDocument = "profile";
  using Setting = Response::UserConfig::List;

  Response::User::List user;
  Array<Shared<Setting>> config;
  int ageId = 0;
  /// When the player last told his age: the shop asks again in a later month.
  std::string ageUpdate;
  int shareCount = 0;
  bool hasDeviceToken = false;
  FIELDS(Profile, user, config, ageId, ageUpdate, shareCount, hasDeviceToken)

  int Config(ConfigTypeId id) const {
    const auto row = config.Find([&](auto& row) { return row->id == ToInt(id); });
    return row ? row->value : 0;
  }
  /// Takes the `{id, value}` rows of a body.
  void SetConfig(const auto& rows) {
    for (const auto& row : rows) RowFor(config, &Setting::id, row.id).value = row.value;
  }
  void SetBirthday(const std::string& text);
};

/// The bond with each character.
struct Bonds {
  static constexpr std::string_view kDocument = "bonds";
  struct Bond {
    int characterId = 0;
    int lp = 0;
    FIELDS(Bond, characterId, lp)
  };
  Array<Shared<Bond>> list;
  FIELDS(Bonds, list)

  int& Points(int characterId) { return RowFor(list, &Bond::characterId, characterId).lp; }
};

/// Adds RP to the player, with every rank it reaches.
void GainRp(Call& call, int rp);

/// The bond level the player has reached with a character.
int BondLevelOf(Call& call, int characterId);

/// False for a text with a forbidden word or, with `refusesAddresses`, a web or mail address.
bool IsAcceptableText(const std::string& text, bool refusesAddresses);

/// The most characters the game's own entries take for a name and an introduction.
constexpr size_t kNameLimit = 10;
constexpr size_t kIntroductionLimit = 24;
/// What the game's own entry would let through: not empty, at most `limit` characters, none
/// outside the basic plane (emoji), and none of "<", ">" or a backslash before "n", which the
/// game's screens would read as markup or a line break.
bool IsEnterable(const std::string& text, size_t limit);

}  // namespace devserver
