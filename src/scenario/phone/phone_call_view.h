#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/button.h"

namespace TAVRO::Adv {

class Main;
class MenuManager;

ENUM(PhoneType, Incoming = 0, Call = 1)

/// The call screen of a story call: it rings until the player answers, then shows the call's
/// lines as subtitles, the partner's above and the player's below.
class PhoneCallView : public UIBase {
 public:
  /// Rings, or dials, and ends when the player has answered. A story call cannot be declined.
  StepOf<bool> Ring(PhoneType type, std::string callerName);
  void StartMessage(Ref<Main> runner);
  /// Shows one line and waits for the reader, as the message window does.
  Step SetMessage(int charaNo, std::string text, bool bNextSelect, bool bPlayTapSe);
  Step Close();

  bool IsIgnore = false;
  Action<> OnIgnore;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<GameObject> ringing;
  Ref<GameObject> talking;
  Ref<Text> callerName;
  Ref<Text> ringLabel;
  Ref<Button> answerButton;
  Ref<Text> partnerLine;
  Ref<Text> playerLine;
  Ref<GameObject> partnerBubble;
  Ref<GameObject> playerBubble;
  Ref<Text> timerLabel;

  Weak<Main> main;
  bool answered = false;
  float callStartedAt = 0;
  FIELDS(PhoneCallView, ringing, talking, callerName, ringLabel, answerButton, partnerLine,
         playerLine, partnerBubble, playerBubble, timerLabel)
};

}  // namespace TAVRO::Adv
