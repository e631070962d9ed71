/*
 * Runs the sound panel as a dialog for one use: Awake binds it, Open waits until Decide or
 * OnCancel sets bFinished, then plays the closing clip, reports and destroys the object.
 */
#include "options/sound/sound_modal.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/ui/canvas_extension.h"

namespace TAVRO::Option::Sound {
namespace {

constexpr int kSortingOrder = 10;

}  // namespace

COMPONENT(SoundModal)

void SoundModal::Awake() {
  // Called here because this class's OnEnable replaces the base one, which would have done it.
  Init();
  if (canvas) {
    CanvasExtension::SetCanvasCamera(canvas);
    canvas->sortingLayerName = "Modal";
    canvas->sortingOrder = kSortingOrder;
  }
  if (buttonCancel) {
    buttonCancel->seId = Util::Sound::SeId::Cancel;
    buttonCancel->Init(Localize::LocalizeManager::Get("OPTION_SOUND_RETURN"),
                       {this, &SoundModal::OnCancel});
  }
  if (anmInOut) SetActive(anmInOut->gameObject(), false);
  // Kept as a member so that Open can remove the same action it pushed.
  backAction = {this, &SoundModal::OnCancel};
}

// Until Open pushes its own back action, the back key must not reach the screen below.
void SoundModal::OnEnable() { BackButtonManager::BackStop(true); }

Step SoundModal::Open() {
  SaveCurrentValue();
  if (anmInOut) {
    SetActive(anmInOut->gameObject(), true);
    co_await anmInOut->In();
  }
  BackButtonManager::SetBackAction(backAction);
  co_await Until([this] { return bFinished; });
  // Removed before the closing clip, so the back key no longer runs OnCancel while it plays.
  BackButtonManager::DelItemBackAction(backAction);
  if (anmInOut) co_await anmInOut->Out();
  DidFinish();
  Destroy(gameObject());
}

void SoundModal::OnCancel() {
  RevertSaveValue();
  bFinished = true;
}

}  // namespace TAVRO::Option::Sound
