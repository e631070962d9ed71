// The chat app over a bare home, against the local server and the packed sample chats.
#pragma once

#include "core/scene/scene_id.h"
#include "data/tutorial/tutorial_step.h"
#include "tests/support/game_test.h"

class ChatTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// What the root scene would leave behind, the home, and then that app over it; the prologue
  /// stands at `prologue`, finished by default.
  void OpenApp(SceneId app,
               TAVRO::Tutorial::TutorialStep prologue = TAVRO::Tutorial::TutorialStep::End);
  void OpenChat() { OpenApp(SceneId::SceneChat); }
  /// The chat or the phone, `app`, is covered by the other one; a full-screen scene then takes the
  /// place of both and ends on the other one, which hands the player back to `app`.
  void ComeBackAfterAppTookItsPlace(SceneId app);
  /// Where OpenApp puts the lesson of rooms the player only looks into: given, by default.
  TAVRO::Tutorial::TutorialStep peekChatStep = TAVRO::Tutorial::TutorialStep::End;
  /// Waits until the room list takes taps again: it shows while the room it comes back from fades
  /// away over it, before the list's own sequence runs.
  void WaitForRoomList() { driver.Locate("Room1"); }
  /// Waits until a room tapped on the list has opened: its timeline has faded in whole. A room
  /// entered again holds its last visit's entries, unseen, until its log is drawn afresh.
  void WaitForRoomOpened();
  /// Picks that reply in the reply form and sends it.
  void Reply(const std::string& answer);
  /// The texts of the timeline's entries, top to bottom, as written: without the line breaks that
  /// wrap them to their bubbles.
  std::vector<std::string> Timeline() const;
  /// The reader counts that the read marks of the timeline show, top to bottom; "" for a mark
  /// without a number.
  std::vector<std::string> ReadCounts() const;
};
