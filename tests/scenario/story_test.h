// Plays the packed sample stories in the story scene, against the local server.
#pragma once

#include "scenario/manager.h"
#include "scenario/menu/menu_manager.h"
#include "tests/support/game_test.h"
#include "touch/message_box/touch_message_box_ui.h"

class StoryTest : public GameTest {
 protected:
  using PlaySetting = TAVRO::Adv::PlaySetting;

  void SetUp() override;
  void TearDown() override;

  /// Starts a story in the story scene and waits until its first page is being typed.
  Ref<PlaySetting> Play(const std::string& code, bool fromQuest = false);
  /// Until the play has ended.
  void WaitForEnd(const Ref<PlaySetting>& setting);

  /// The story's message box, also while the window is closed.
  Ref<TAVRO::SceneTouch::UI::TouchMessageBoxUI> Box() const { return box_; }
  Ref<TAVRO::Adv::MenuManager> Menu() const;
  /// The page on show, as far as it is typed.
  std::string Shown() const;
  /// Opens the fold-out menu when it is shut, and taps one of its buttons.
  void TapMenu(const std::string& button);
  /// Taps the story where nothing else is.
  void TapStory() { driver.TapAt({960, 620}); }
  /// Until a page is typed out and waits for the reader.
  void WaitForPageEnd();
  /// Until the page shows `text`, tapping whenever one waits for the reader.
  void ReadUntil(const std::string& text);

 private:
  Ref<TAVRO::SceneTouch::UI::TouchMessageBoxUI> box_;
};
