/*
 * Hands the player's choice to one action and shows or hides the dialog with clips whose end
 * `Update` polls for. `Enter` and `Exit` both go through `Play`, which records the clip's name,
 * and that name tells `Update` whether to hide the dialog.
 */
#include "rhythm_game/ui/modal_battle_revival.h"

#include "core/ui/button_extention.h"
#include "engine/anim/animation.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(ModalBattleRevival)

void ModalBattleRevival::Initialize(Action<bool> onSelected) {
  // Without an answer to hear, the buttons keep the answers they were given before.
  if (!onSelected) return;
  // The old answers go first, or a second `Initialize` would make one press answer twice.
  buttonOk->onClick.RemoveAllListeners();
  buttonCancel->onClick.RemoveAllListeners();
  buttonOk->onClick.AddListener({this, [onSelected] { onSelected(true); }});
  buttonCancel->onClick.AddListener({this, [onSelected] { onSelected(false); }});
}

void ModalBattleRevival::Enter() { Play(ModalInAnimation); }

void ModalBattleRevival::Exit() { Play(ModalOutAnimation); }

void ModalBattleRevival::Play(const char* clip) {
  gameObject()->SetActive(true);
  animation->Play(clip);
  currentPlayAnimation = clip;
}

void ModalBattleRevival::Update() {
  if (currentPlayAnimation.empty() || animation->IsPlaying(currentPlayAnimation)) return;
  if (currentPlayAnimation == ModalOutAnimation) gameObject()->SetActive(false);
  currentPlayAnimation.clear();
}

}  // namespace TAVRO::RhythmGame::UI
