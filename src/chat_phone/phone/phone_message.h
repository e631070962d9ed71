#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/image.h"
#include "touch/message_box/touch_message_box_ui.h"

namespace TAVRO::Adv {
class Main;
class Message;
}  // namespace TAVRO::Adv

namespace TAVRO::Phone {

/// One subtitle line of the call screen: the character's or the player's. The scenario's text
/// driver types into its box; the sound wave moves while a voice plays.
class Message : public UIBase {
 public:
  /// Binds the line to the scenario that speaks through it.
  void Init(Ref<Adv::Main> main);
  void DeleteAdvMessage();
  /// Shows the line and types `text`, waiting for the reader as the story's window does.
  Step StartMessage(std::string text, bool bNextSelect, bool bPlayTapSe);
  void Hide();

 protected:
  void OnDisable() override;

 private:
  Step SoundWave();
  void SetSoundWave(bool on);

  Ref<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  OptionalRef<GameObject> goSoundWaveOn;
  OptionalRef<GameObject> goSoundWaveOff;
  OptionalRef<GameObject> goNext;
  Ref<Adv::Message> advMessage;
  Coroutine coSoundWave;
  FIELDS(Message, messageBox, goSoundWaveOn, goSoundWaveOff, goNext)
};

}  // namespace TAVRO::Phone
