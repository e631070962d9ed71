#pragma once

#include <string>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/emoji_text.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "scenario/frame_type.h"

namespace TAVRO::SceneTouch::UI {

// The speech window, which types queued messages page by page. Initialize it once; then queue
// text, set the name, fade in, await DrawMessageProc and fade out.
class TouchMessageBoxUI : public UIBase {
 public:
  // Where the speaker stands.
  NESTED_ENUM(SpriteKind, Center = 0, Right = 1, Left = 2, Multi = 3, Outside = 4)

  void Initialize();

  // Both add to the queue. A backslash followed by 'n' becomes a line feed.
  void DrawMessage(std::string_view message);
  void DrawMessages(const std::vector<std::string>& messages);
  const std::vector<std::string>& DrawMessages() const { return drawMessages; }
  // An empty name hides the name plate.
  void DrawName(std::string name);

  // Types the whole queue and leaves it as it is. It does not wait after the last page.
  // `msgBeginEvent[i]` runs before each page of message i.
  Step DrawMessageProc(bool bAutoNewPage, std::vector<Action<>> msgBeginEvent, bool bDrawEndMark,
                       bool bDrawLastEndMark);
  // Clears what is shown.
  void ResetMessage();
  // Clears the queue too.
  void ResetDrawMessages();

  Step FadeInMessageBox(float speed = 1);
  Step FadeOutMessageBox(float speed = 1);

  void SetFrameType(Adv::FrameType frameType, SpriteKind spriteKind);
  void SetHomeFrameType(bool isMovieStillHome);

  // True in the frame in which the touch ends.
  static bool IsGoNextMessage_Default();

  int MessageFontSize() const { return messageLabel ? messageLabel->fontSize : 0; }
  Ref<Text> MessageLabel() const { return messageLabel; }

  Func<bool> IsTouch;  // Whether the reader asks to go on; asked once a frame.
  Action<> EnterProc;
  Action<> ExitProc;
  Action<> buttonMessageAction;

  int charsPerSecond = 60;
  bool AutoMessageReset = true;  // Being disabled empties the box.
  float WaitTimeToAutoNextMessageDefault = 3;
  int MessageLineCount = 0;
  Vec2 MessageLabelSize{0};
  bool IsPlayTapSound = false;
  bool IsPlayMessageSound = false;  // For the box's users; it does not read this itself.
  bool IsAutoNextMessage = false;
  float WaitTimeToAutoNextMessage = 0;
  bool IsEndVoiceNextMessage = false;
  bool IsStopDrawMessageCoroutine = false;  // Holds the page, and the next begin event.

  bool IsMessaging = false;    // A page is being typed.
  bool IsPlayMessage = false;  // DrawMessageProc has begun and not reached its end.

  OptionalRef<::UI::EmojiText> messageLabel;
  OptionalRef<Transform> messageRect;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Step TypePage(std::string page);
  void AdvanceTyping(int drawIndexMax);
  Step LeavePage(bool bDrawEndMark);
  bool KeepsWaiting(float& timer);
  Step WaitWhileHeld();

  void RefreshNamePlate();
  void ShowEndMark(bool shown);
  void PlayTapSound() const;
  Ref<Sprite> FrameIcon(Adv::FrameType frameType, SpriteKind spriteKind) const;

  OptionalRef<GameObject> nameObj;
  OptionalRef<Text> nameLabel;
  OptionalRef<GameObject> messageEndMark;
  OptionalRef<Image> imageEndMark;
  OptionalRef<Text> imageEndMarkText;
  OptionalRef<Image> WidMessage;
  OptionalRef<Image> iconMessage;
  OptionalRef<Button> buttonMessage;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animationInOut;
  std::vector<OptionalRef<Sprite>> messageHomeSprites;  // Normal, then over a movie.
  // By SpriteKind.
  std::vector<OptionalRef<Sprite>> messageNormalSprites;
  std::vector<OptionalRef<Sprite>> messagePsychologicalSprites;
  std::vector<OptionalRef<Sprite>> messageShoutSprites;
  OptionalRef<Sprite> messageMessageDirectionSprite;

  std::vector<std::string> drawMessages;
  std::string drawName;
  int drawIndexCount = -1;
  double drawTimeCount = 0;  // When the next character is due, in unscaled seconds.
  Color messageTextColorOrig;
  Color endMarkColorOrig;

  FIELDS(TouchMessageBoxUI, messageLabel, nameObj, nameLabel, messageEndMark, imageEndMark,
         imageEndMarkText, WidMessage, iconMessage, buttonMessage, animationInOut, messageRect,
         messageHomeSprites, messageNormalSprites, messagePsychologicalSprites, messageShoutSprites,
         messageMessageDirectionSprite, charsPerSecond, AutoMessageReset,
         WaitTimeToAutoNextMessageDefault, IsTouch, EnterProc, ExitProc, buttonMessageAction)
};

}  // namespace TAVRO::SceneTouch::UI
