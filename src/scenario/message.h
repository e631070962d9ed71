#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "scenario/data/chapter.h"
#include "scenario/frame_type.h"
#include "touch/message_box/touch_message_box_ui.h"

namespace TAVRO::Adv {

class Main;
class MenuManager;
ENUM(AutoPlayType, Off = 0, Normal = 1, Fast = 2)

/// The story's text window over the shared message box, and the text rules of every script text:
/// U+001F separates lines, a backslash and n breaks one, "オナマエ" stands for the player's name,
/// a text in parentheses is inner voice, and <big> and <small> scale the type.
class Message : public Object {
 public:
  using SpriteKind = SceneTouch::UI::TouchMessageBoxUI::SpriteKind;

  Message(Ref<Main> main, Ref<SceneTouch::UI::TouchMessageBoxUI> box);
  ~Message() override;

  /// Shows one text, page by page, and waits for the reader after each page.
  Step PlayMessage(std::string name, std::string text, Action<int> onMessageStart,
                   Action<> onMessageFinish, bool bWaitVoice, bool bNextSelect, bool bPlayTapSe,
                   bool bCloseWindow);
  Step Out();
  void Disable();
  void SetFrameType(FrameType frameType, CharaDisplayPos pos);
  void SetFrameType(FrameType frameType, SpriteKind kind);
  void OnChangeAuto(AutoPlayType type);
  bool IsIn() const { return bIn; }

  static std::vector<std::string> SplitMessage(const std::string& text);
  /// The player's chosen name; "" before login.
  static std::string ReplaceName(std::string text);
  /// The name that character `charaNo` calls the player at the current bond points, if any.
  static std::string ReplaceCallName(int charaNo, std::string text);
  static std::string ChangePsychological(std::string text, FrameType& frameType);
  static std::string ReplaceSizeTag(std::string text);
  /// The same for a window whose type is `fontSize` large.
  static std::string ReplaceSizeTag(std::string text, int fontSize);
  /// The pages `text` takes in a window's label of that size and count of lines; the label keeps
  /// its type size as it is fitted afresh. One page without a label.
  static std::vector<std::string> Pages(const std::string& text, const Ref<Text>& label,
                                        Vec2 labelSize, int lineCount);

  /// The size that the size tags scale: that of the last box a window was made on.
  static inline int messageFontSize = 32;

 private:
  Step _PlayMessage(std::string name, std::string page, int index, Action<int> onMessageStart,
                    Action<> onMessageFinish, bool bWaitVoice, bool bNextSelect, bool bPlayTapSe,
                    bool bCloseWindow);
  Step WaitForReader(bool bWaitVoice);
  bool IsGoNext();

  Ref<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  Weak<Main> main;
  Ref<MenuManager> menu;
  bool bIn = false;
};

}  // namespace TAVRO::Adv
