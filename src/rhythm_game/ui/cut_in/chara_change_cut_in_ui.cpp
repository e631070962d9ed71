/*
 * Fills a runner's cut-in and plays it in and out. Initialize comes first, since its `isEntering`
 * chooses the clip pair for both fades; the waits run as coroutines on this component.
 */
#include "rhythm_game/ui/cut_in/chara_change_cut_in_ui.h"

#include "engine/anim/animation.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "rhythm_game/ui/cut_in/cut_in_clip.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(CharaChangeCutInUI)

void CharaChangeCutInUI::Initialize(int id, int runNumber, bool isEntering) {
  charaId = id;
  // Alpha hides the picture while the object stays active.
  canvasGroup->alpha = 0;
  SetActiveBase(runNumber);
  isEnteringCharacter = isEntering;
}

void CharaChangeCutInUI::SetActiveBase(int number) {
  // A number outside 1 to 3 hides all three frames.
  rootBase1->SetActive(number == 1);
  rootBase2->SetActive(number == 2);
  rootBase3->SetActive(number == 3);
}

void CharaChangeCutInUI::SetCutInTexture(const Ref<Texture>& texture) {
  imageCutIn->texture = texture;
}

void CharaChangeCutInUI::FadeIn(Action<> onEnd) {
  // The last argument delays the first look at the clip to the frame's end, so it is not taken for
  // finished too early.
  StartCoroutine(PlayClipAndWait(
      animationMain, isEnteringCharacter ? "CharaChange_Cutin01_In" : "CharaChange_Cutin02_In",
      std::move(onEnd), true));
}

void CharaChangeCutInUI::FadeOut(Action<> onEnd) {
  StartCoroutine(PlayClipAndWait(
      animationMain, isEnteringCharacter ? "CharaChange_Cutin01_Out" : "CharaChange_Cutin02_Out",
      std::move(onEnd), true));
}

}  // namespace TAVRO::RhythmGame::UI
