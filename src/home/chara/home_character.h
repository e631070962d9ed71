#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/button.h"

namespace TAVRO::SceneTouch::UI {
class TouchMessageBoxUI;
}

namespace TAVRO::Home {

/// The character who stands on the home screen and talks: a greeting on entry, a line when
/// tapped, and another when the player has left the phone alone for a while.
class HomeCharacter : public UIBase {
 public:
  static constexpr float kIdleSeconds = 20;
  /// How long a line stays once typed, unless the player taps on.
  static constexpr float kLineHoldSeconds = 3;

  void Initialize();
  /// The home is shown: greets the player, or welcomes them back from an app.
  void Enter(bool fromApp);
  /// The home is left: no more lines.
  void Leave();
  bool IsSpeaking() const { return speaking; }
  /// Says a line of the reaction, breaking off what he was saying.
  void React(std::string reaction);
  /// The same, until the line has been said.
  Step Play(std::string reaction);
  /// The reaction last begun: "login", "returned", "tap_chara", "placed",
  /// "deleted_app" or "reinstall_app".
  const std::string& LastReaction() const { return lastReaction; }

 protected:
  void Update() override;

 private:
  void OnTap();
  Step Speak(std::string line);

  Ref<Button> charaButton;
  Ref<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  bool entered = false;
  bool speaking = false;
  double idleSeconds = 0;
  int lineCounter = 0;
  std::string lastReaction;
  FIELDS(HomeCharacter, charaButton, messageBox)
};

}  // namespace TAVRO::Home
