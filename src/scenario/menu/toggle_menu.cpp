#include "scenario/menu/toggle_menu.h"

#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"

namespace TAVRO::Adv::Menu {
namespace {

void PlaySelectSound() { Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select); }

void Show(const OptionalRef<Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

COMPONENT(Adv::Menu::ToggleMenu)

void ToggleMenu::Bind(const OptionalRef<Button>& button, Action<> ToggleMenu::*callback) {
  SetButtonListener(button, {this, [this, callback] {
                               PlaySelectSound();
                               if (const Action<>& action = this->*callback) action();
                             }});
}

void ToggleMenu::OnEnable() {
  if (bound) return;
  bound = true;
  SetToggleListener(toggle, {this, &ToggleMenu::OnToggleChanged});
  Bind(buttonLog, &ToggleMenu::OnLog);
  Bind(buttonVolume, &ToggleMenu::OnVolume);
  Bind(buttonSkip, &ToggleMenu::OnSkip);
  Bind(buttonUiDisplay, &ToggleMenu::OnUiDisplay);
  Bind(buttonShare, &ToggleMenu::OnShare);
}

// A menu hidden while open takes its back action with it: left, it would take the next back
// press from the screen behind.
void ToggleMenu::OnDisable() {
  BackButtonManager::DelItemBackAction({this, &ToggleMenu::closeAction});
}

void ToggleMenu::SelectClips(std::string nameIn, std::string nameOut) {
  if (!animInOut) return;
  animInOut->SetAnimationName(std::move(nameIn), std::move(nameOut));
}

// A play that ended with the menu open or folding leaves neither a toggle that cannot be pressed
// nor a back action that would fold a menu already closed.
void ToggleMenu::Init() {
  if (toggle) {
    toggle->SetIsOnWithoutNotify(false);
    toggle->interactable = true;
  }
  BackButtonManager::DelItemBackAction({this, &ToggleMenu::closeAction});
  Show(buttonLog, true);
  Show(buttonSkip, true);
  Show(buttonUiDisplay, true);
  SelectClips("Menu_ADV_In", "Menu_ADV_Out");
  if (animInOut) animInOut->Out(nullptr, true);
}

void ToggleMenu::InitSns() {
  Init();
  Show(buttonLog, false);
  Show(buttonSkip, false);
  SelectClips("Menu_SNS_In", "Menu_SNS_Out");
}

void ToggleMenu::InitPhone() {
  Init();
  Show(buttonUiDisplay, false);
  SelectClips("Menu_Phone_In", "Menu_Phone_Out");
}

void ToggleMenu::OnToggleChanged(bool on) {
  if (!animInOut || animInOut->IsPlaying()) return;
  PlaySelectSound();
  if (toggle) toggle->interactable = false;
  if (on) {
    animInOut->In({this, &ToggleMenu::OnFinishAnimation});
    // The back key waits for the menu to be open before it may fold it.
    BackButtonManager::BackStop(true);
    StartCoroutine(wateAnime());
  } else {
    animInOut->Out({this, &ToggleMenu::OnFinishAnimation});
    BackButtonManager::DelBackAction({this, &ToggleMenu::closeAction});
  }
}

Step ToggleMenu::wateAnime() {
  while (animInOut && animInOut->IsPlaying()) co_await NextFrame();
  BackButtonManager::SetBackAction({this, &ToggleMenu::closeAction});
}

void ToggleMenu::OnFinishAnimation() {
  if (toggle) toggle->interactable = true;
}

void ToggleMenu::closeAction() {
  OnToggleChanged(false);
  if (toggle) toggle->SetIsOnWithoutNotify(false);
}

}  // namespace TAVRO::Adv::Menu
