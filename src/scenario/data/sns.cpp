/*
 * Builds a chat room's member list from a script's rows and counts the people opposite the
 * right-hand side. Members are unique by character id and stay in the order they were added. The
 * count prefers the master data for the room's scenario code and falls back on the member list.
 */
#include "scenario/data/sns.h"

#include <algorithm>
#include <cstdlib>

#include "net/response_cache.h"
#include "scenario/script/script_args.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv::Data {
namespace {

/// The chat icon of a character, when the script names none.
std::string DefaultIcon(int charaId) {
  const auto character = Network::ResponseCache::GetMasterCharacterFromId(charaId);
  return character ? character->SnsIconPath() : "";
}

}  // namespace

SnsReadSpeedType Sns::ReadSpeedOf(int value) {
  return value >= 0 && value <= 3 ? static_cast<SnsReadSpeedType>(value) : SnsReadSpeedType::Normal;
}

void Sns::SetUsersFromScript(const ScriptData& script) {
  users.clear();
  for (const Command& row : script.commands) {
    if (row.commandName == "sns_start") {
      // Without a valid number the earlier right-hand character stays.
      if (const auto right = ParseInt(row.args[1])) rightCharaId = *right;
    }
    if (row.commandName != "sns_add_user") continue;
    const int charaId = ParseInt(row.args[0]).value_or(0);
    SetUser(charaId, row.args[1].empty() ? DefaultIcon(charaId) : row.args[1],
            ReadSpeedOf(ParseInt(row.args[2]).value_or(0)));
  }
}

void Sns::SetUser(int charaId, std::string profileImage, SnsReadSpeedType readSpeed) {
  // A known id is updated in place, which keeps its position in the list and its `lastReaded`.
  auto user = std::ranges::find(users, charaId, &User::charaId);
  if (user == users.end()) user = users.insert(users.end(), User{.charaId = charaId});
  user->profileImage = std::move(profileImage);
  user->readSpeed = readSpeed;
}

// The pointer leads into `users`, so adding or clearing members can invalidate it.
const Sns::User* Sns::GetUser(int charaId) const {
  const auto user = std::ranges::find(users, charaId, &User::charaId);
  return user == users.end() ? nullptr : &*user;
}

int Sns::GetOpponentCount() const {
  if (const auto room = Network::ResponseCache::Tables().GetSnsRoomByScenarioCode(scenarioCode)) {
    int count = 0;
    for (const auto& member : room->character) {
      if (member->character_id != 0 && member->is_right == 0) ++count;
    }
    return count;
  }
  const int members = static_cast<int>(users.size());
  // With 5 on the right and members 5, 6 and 7, this gives 2.
  return rightCharaId != 0 ? members - 1 : members;
}

// Two opponents give "(3)", counting the right-hand side; fewer give "".
std::string Sns::RoomUserCountString() const {
  const int opponents = GetOpponentCount();
  return opponents >= 2 ? fmt::format("({})", opponents + 1) : "";
}

}  // namespace TAVRO::Adv::Data
