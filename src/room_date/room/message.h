#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::RoomDate {

class Main;
class MenuManager;
class RoomDateSerifUI;

/// Drives the text window for one engine: pages a line into windows of three lines and types
/// each, playing the window's entrance once per run of lines by one speaker.
class Message : public Object {
 public:
  Message(Ref<Main> engine, Ref<RoomDateSerifUI> window);

  /// Shows one line; `onMessageStart` hears each page's index as it begins.
  Step PlayMessage(std::string name, std::string text, Action<int> onMessageStart,
                   bool bCloseWindow);
  Step Out();
  void Disable();

  /// "<big>" and "<small>" as size tags a fifth above and below the window's size.
  static std::string ReplaceSizeTag(std::string text);
  /// The window's size, which the size tags scale.
  static inline int messageFontSize = 32;

 private:
  Step ShowPage(std::string name, std::string page, int index, Action<int> onMessageStart,
                bool bCloseWindow);

  Ref<RoomDateSerifUI> messageBox;
  Weak<Main> main;
  bool bIn = false;
};

}  // namespace TAVRO::RoomDate
