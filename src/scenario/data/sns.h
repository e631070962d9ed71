#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

namespace TAVRO::Adv {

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
