/*
 * Fills a settings row's texts and relays the player's switching of its toggle to OnToggleChange,
 * with a sound.
 */
#include "options/system/common_toggle.h"

#include "content/sound/se_player.h"

namespace TAVRO::Option::System {

COMPONENT(CommonToggle)

void CommonToggle::SetText(std::string title, std::string guide) {
  UIBase::SetText(textTitle, std::move(title));
  UIBase::SetText(textGuide, std::move(guide));
}

void CommonToggle::SetTextOnOff(std::string on, std::string off) {
  UIBase::SetText(textToggleOn, std::move(on));
  UIBase::SetText(textToggleOff, std::move(off));
}

void CommonToggle::SetToggle(bool bOn) {
  if (!toggle) return;
  // Clearing first keeps a single listener however often a panel calls this; a second one would
  // play the sound and report the change twice.
  toggle->onValueChanged.RemoveAllListeners();
  toggle->SetIsOnWithoutNotify(bOn);
  toggle->onValueChanged.AddListener({this, &CommonToggle::ToggleChanged});
}

void CommonToggle::ToggleChanged(bool value) {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  OnToggleChange(value);
}

}  // namespace TAVRO::Option::System
