// The phone app over a bare home, and the call screen's lines as a reader sees them.
#pragma once

#include "tests/chat_phone/chat_test.h"
#include "touch/message_box/touch_message_box_ui.h"

class PhoneTest : public ChatTest {
 protected:
  /// Reads the call on, a tap whenever a line waits for the reader, until `text` shows.
  void ReadUntil(const std::string& text) {
    driver.WaitUntil(
        [&] {
          if (driver.IsVisible(ByText(text)) && !AnyLineTyping()) return true;
          if (!AnyLineTyping()) driver.TapAt({200, 540});
          return false;
        },
        "the line \"" + text + "\"");
  }

  /// Reads the call on until its screen has closed.
  void HearToTheEnd() {
    driver.WaitUntil(
        [&] {
          const Ref<GameObject> call = GameObject::Find("Phone_Call_Root");
          if (!call || !call->activeInHierarchy()) return true;
          if (!AnyLineTyping()) driver.TapAt({200, 540});
          return false;
        },
        "the call to end");
  }

  static bool AnyLineTyping() {
    using TAVRO::SceneTouch::UI::TouchMessageBoxUI;
    const Ref<GameObject> call = GameObject::Find("Phone_Call_Root");
    if (!call) return false;
    for (const Ref<TouchMessageBoxUI>& box : call->GetComponentsInChildren<TouchMessageBoxUI>()) {
      if (box->IsMessaging) return true;
    }
    return false;
  }
};
