/*
 * Switches a title bar between its two back buttons and binds their presses. Both modes pass the
 * action through WithCancelSound, which adds the sound.
 */
#include "ui_common/header/title_base.h"

#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"

namespace TAVRO::Common::Header {
namespace {

// Back buttons sound Cancel, and only when they do something.
Action<> WithCancelSound(Object* owner, Action<> action) {
  return {owner, [action] {
            // Tested at the press and before the sound, so an empty action stays silent.
            if (!action) return;
            Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
            action();
          }};
}

}  // namespace

COMPONENT(TitleBase)

void TitleBase::SetBackAppMode(std::string appName, Action<> action, bool bOneShot) {
  // Each mode sets both roots, so the mode chosen last is the one that shows.
  SetActive(goBackScreenRoot, false);
  SetActive(goBackAppRoot, true);
  SetText(textBackApp, std::move(appName));
  SetButtonListener(buttonBackApp, WithCancelSound(this, std::move(action)), bOneShot);
}

void TitleBase::SetScreenBackMode(Action<> action, bool bOneShot) {
  SetActive(goBackScreenRoot, true);
  SetActive(goBackAppRoot, false);
  SetScreenBackAction({this,
                       [action] {
                         action();
                         // Takes the caller's own action, not the wrapper around it, since that is
                         // what callers pushed.
                         BackButtonManager::DelBackAction(action);
                       }},
                      bOneShot);
}

void TitleBase::SetScreenBackAction(Action<> action, bool bOneShot) {
  SetButtonListener(buttonBackScreen, WithCancelSound(this, std::move(action)), bOneShot);
}

}  // namespace TAVRO::Common::Header
