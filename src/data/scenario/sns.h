#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

namespace TAVRO::Adv {

class ScriptData;

/// How soon a member of a chat room marks messages read.
ENUM(SnsReadSpeedType, Normal = 0, Slow = 1, Fast = 2, Nothing = 3)

namespace Data {

/// The room in which a chat scenario plays.
struct Sns {
  struct User {
    int charaId = 0;
    std::string profileImage;
    SnsReadSpeedType readSpeed = SnsReadSpeedType::Normal;
    /// The timeline's item count when this member last marked messages read.
    int lastReaded = 0;
    FIELDS(User, charaId, profileImage, readSpeed, lastReaded)
  };

  /// A script's reading speed as written; a number outside the four never marks anything read.
  static SnsReadSpeedType ReadSpeedOf(int value);
  /// The members as the script declares them, and whose bubbles sit on the right.
  void SetUsersFromScript(const ScriptData& script);
  /// Adds the member, or gives an existing one this picture and reading speed.
  void SetUser(int charaId, std::string profileImage, SnsReadSpeedType readSpeed);
  const User* GetUser(int charaId) const;
  /// Who talk to the player in this room: its master row's left side, else the members but the
  /// one on the right.
  int GetOpponentCount() const;
  /// "(N)" with the player counted, once two or more talk to the player; "" before.
  std::string RoomUserCountString() const;

  std::string scenarioCode;
  std::string headerName;
  /// Whose bubbles are drawn on the right; 0 is the player.
  int rightCharaId = 0;
  std::string bgImage;
  bool bVisible = false;
  std::vector<User> users;
  FIELDS(Sns, scenarioCode, headerName, rightCharaId, bgImage, bVisible, users)
};

}  // namespace Data
}  // namespace TAVRO::Adv
