#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::RoomDate {

/// The date's text window: a name, a body typed out unit by unit, and its clips "Serif_Win_In"
/// and "Serif_Win_Out". It takes no taps; waiting for one is a row of its own.
class RoomDateSerifUI : public UIBase {
 public:
  static constexpr int kLineCount = 3;

  void Initialize();
  void DrawName(std::string name);
  Step In();
  Step Out();
  /// The room's controller opens or closes the window around dates.
  Step SetActive(bool isActive);
  /// Starts typing `msg`, hosted by the sound manager; an empty one closes the window.
  void DrawMessage(std::string msg);
  /// Types `msg`, one UTF-16 unit a frame at most and one per `msgTime`.
  Step DrawMessageProc(std::string msg);
  void StopTyping();

  Ref<Text> MessageLabel() const { return messageText; }
  int MessageFontSize() const { return messageText ? messageText->fontSize : 0; }
  Vec2 MessageLabelSize;
  int MessageLineCount = kLineCount;
  /// The body begins with the name, as the call screen writes its lines.
  bool isTextAddName = false;
  float msgTime = 0.02f;

 private:
  Step PlayClip(std::string clip);

  OptionalRef<Text> messageText;
  OptionalRef<Text> nameText;
  OptionalRef<Animation> anim;
  OptionalRef<Transform> size;
  std::string nameStr;
  Coroutine msgCoroutine;
  FIELDS(RoomDateSerifUI, messageText, nameText, anim, size, isTextAddName, msgTime)
};

}  // namespace TAVRO::RoomDate
