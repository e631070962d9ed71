#pragma once

#include <string_view>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::SceneHome::Modal {

/// The home's wish on the player's birthday, before the birthday movie and screen. The back key
/// asks whether to quit while it shows, as the player is to answer it with its button.
class BirthdayMessageModal : public UIBase {
 public:
  Step Open();
  /// Plays the closing clip and destroys the dialog; a dialog without its player stays.
  Step Close();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  OptionalRef<engine::Button> buttonBackScreen;
  OptionalRef<Animation> animation;
  OptionalRef<Text> textSentence;
  OptionalRef<TAVRO::Modal::Button> buttonBirthDay;
  Action<> quitAction;
  FIELDS(BirthdayMessageModal, buttonBackScreen, animation, textSentence, buttonBirthDay)
};

}  // namespace TAVRO::SceneHome::Modal
