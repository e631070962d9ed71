/*
 * Keeps the members of a chat room, one per character ID, and counts those who talk to the player.
 * The count prefers the cached master row and falls back on the members.
 */
#include "data/scenario/sns.h"

#include <algorithm>

#include "net/response_cache.h"

namespace TAVRO::Adv::Data {

SnsReadSpeedType Sns::ReadSpeedOf(int value) { return static_cast<SnsReadSpeedType>(value); }

void Sns::SetUser(int charaId, std::string profileImage, SnsReadSpeedType readSpeed) {
  auto user = std::ranges::find(users, charaId, &User::charaId);
  if (user == users.end()) user = users.insert(users.end(), User{.charaId = charaId});
  user->profileImage = std::move(profileImage);
  user->readSpeed = readSpeed;
}

// The pointer goes stale once SetUser adds a member.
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
  // A nonzero right side is taken to be one of the members: three members give 2 opponents, or 3
  // if the player is on the right.
  return rightCharaId != 0 ? members - 1 : members;
}

std::string Sns::RoomUserCountString() const {
  const int opponents = GetOpponentCount();
  // Two opponents give "(3)".
  return opponents >= 2 ? fmt::format("({})", opponents + 1) : "";
}

}  // namespace TAVRO::Adv::Data
