#pragma once

#include <string>

#include "core/ui/ui_base.h"

namespace TAVRO::Chat::Room {
class Room;
}

namespace TAVRO::Adv {

/// A chat room that opens over a story: the room with its title above it, and a back button that
/// shows once the chat has ended and lets the story go on.
class SnsRoomFrame : public UIBase {
 public:
  const Ref<Chat::Room::Room>& Room() const { return room; }
  void SetTitle(std::string title);
  /// Shows the back button until it is pressed.
  void ShowBack();
  bool IsBackPressed() const { return bBack; }

 protected:
  void Awake() override;

 private:
  Ref<Chat::Room::Room> room;
  Ref<Text> textTitle;
  Ref<Button> buttonBack;
  bool bBack = false;
  FIELDS(SnsRoomFrame, room, textTitle, buttonBack)
};

}  // namespace TAVRO::Adv
