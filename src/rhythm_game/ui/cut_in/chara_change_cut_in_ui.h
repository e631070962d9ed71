// The cut-in of a change of runner: the one who leaves, the one who comes, or each of the three
// as they set off together.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class CanvasGroup;
class RawImage;
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

class CharaChangeCutInUI : public Component {
 public:
  /// Hidden until it fades in, in the frame of runner slot `runNumber` (1 to 3).
  void Initialize(int charaId, int runNumber, bool isEntering);
  void SetActiveBase(int number);
  void SetCutInTexture(const Ref<Texture>& texture);
  void FadeIn(Action<> onEnd);
  void FadeOut(Action<> onEnd);
  bool IsEnteringCharacter() const { return isEnteringCharacter; }
  int CharaID() const { return charaId; }

 private:
  Ref<Animation> animationMain;
  Ref<CanvasGroup> canvasGroup;
  Ref<GameObject> rootBase1;
  Ref<GameObject> rootBase2;
  Ref<GameObject> rootBase3;
  Ref<RawImage> imageCutIn;
  FIELDS(CharaChangeCutInUI, animationMain, canvasGroup, rootBase1, rootBase2, rootBase3,
         imageCutIn)

  bool isEnteringCharacter = false;
  int charaId = 0;
};

}  // namespace TAVRO::RhythmGame::UI
