#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace TAVRO::SceneTouch::UI {
class TouchMessageBoxUI;
}

namespace TAVRO::LoginBonus::Message {

/// Drives the speech window of one bonus view: two lines a page, typed, with its own end mark;
/// the wait for the player's tap is the caller's.
class MessageController : public Object {
 public:
  using MessageBox = SceneTouch::UI::TouchMessageBoxUI;
  static constexpr int messageLineMax = 2;

  /// Without a box the controller does nothing.
  void Initialize(const Ref<MessageBox>& box);
  /// Ends once the texts are typed.
  Step PlayMessage(std::vector<std::string> messages);
  Step DrawMessages(bool autoPage, Action<> enterProc, Action<> exitProc);
  Step PlayMessageBoxFadeIn();
  Step PlayMessageBoxFadeOut();
  void SetMessageBoxText(const std::vector<std::string>& messages);
  /// An empty name hides the name plate.
  void SetMessageBoxName(std::string name);
  void ResetMessage();
  bool IsExistMessageBox() const { return static_cast<bool>(messageBox); }

 private:
  Weak<MessageBox> messageBox;
  bool isPlaying = false;
};

}  // namespace TAVRO::LoginBonus::Message
