#pragma once

#include "core/ui/ui_base.h"
#include "net/enums/card.h"

namespace TAVRO {

/// The little character mark of a phone call, chat, voice or still reward: the face of the
/// character it belongs to, drawn on the slot of that kind. Every call starts a new picture
/// request and cancels none, so the picture that arrives last wins.
class IconChara : public UIBase {
 public:
  /// Character 0 changes nothing. A character that is neither a main nor a sub one, or any
  /// character before the master data are loaded, shows the "other" face.
  void SetChara(Network::CollectionType type, int charaId);
  /// The "other" face; a kind without a slot hides the whole mark.
  void SetOther(Network::CollectionType type);
  /// The group face on the chat slot, for chats with no single character.
  void SetGroupChat();

 private:
  /// Null for the kinds that have no slot.
  Ref<RawImage> SlotOf(Network::CollectionType type) const;
  void ShowOnlyMark();
  void LoadGeneral(const char* path, Ref<RawImage> slot);

  OptionalRef<RawImage> VoiceIcon;
  OptionalRef<RawImage> PhoneIcon;
  OptionalRef<RawImage> ChatIcon;
  OptionalRef<RawImage> StillIcon;
  FIELDS(IconChara, VoiceIcon, PhoneIcon, ChatIcon, StillIcon)
};

}  // namespace TAVRO
