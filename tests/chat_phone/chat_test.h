// The chat app over a bare home, against the local server and the packed sample chats.
#pragma once

#include "tests/support/game_test.h"

class ChatTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// What the root scene would leave behind, the home, and then the chat app on its room list.
  void OpenChat();
  /// Until no scene loads and no app opens or closes.
  void Settle();
  /// The texts of the timeline's entries, top to bottom.
  std::vector<std::string> Timeline() const;
};
