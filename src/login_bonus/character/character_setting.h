#pragma once

#include <string>

#include "data/dressup/dressup_set_manager.h"

namespace TAVRO::LoginBonus::Message {
class MessageController;
}

namespace TAVRO::LoginBonus::Character {

class CharacterManager;

/// Who speaks in one bonus's presentation, and whether anyone does.
struct CharacterSetting {
  Shared<Data::DressupSetData> dressupSetData;
  Ref<CharacterManager> characterManager;
  Ref<Message::MessageController> messageController;
  bool IsCharacterValid = false;

  /// The master title of the character, as the player knows him; empty when the player's
  /// characters do not hold him.
  std::string characterName() const;
};

}  // namespace TAVRO::LoginBonus::Character
