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

  /// The master title of the character; empty without one.
  std::string characterName() const;
};

}  // namespace TAVRO::LoginBonus::Character
