/*
 * Shows one of two buttons according to the type and sends a press on either to the same handler,
 * which plays a sound and runs OnPressAction if one is set.
 */
#include "home/ui/skinship_icon_ui.h"

#include "content/sound/se_player.h"

namespace TAVRO::SceneHome::UI {

COMPONENT(SkinshipIconUI)

void SkinshipIconUI::Awake() {
  UIBase::Awake();
  SetButtonListener(button, {this, &SkinshipIconUI::OnPressButton});
  SetButtonListener(button2, {this, &SkinshipIconUI::OnPressButton});
  SetButtonType(kStandingType);
}

void SkinshipIconUI::SetButtonType(int type) {
  // Any other type hides both buttons.
  button->gameObject()->SetActive(type == kStandingType);
  button2->gameObject()->SetActive(type == kMovieStillType);
}

void SkinshipIconUI::OnPressButton() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBig);
  if (OnPressAction) OnPressAction();
}

}  // namespace TAVRO::SceneHome::UI
