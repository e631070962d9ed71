#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

/// One look of the combo counter: its number and the little jump of each count.
class ComboLevelObject : public Component {
 public:
  void Set(int count);

 private:
  /// The look's own clips; its count's jump plays through `animationCountUp`.
  OptionalRef<Animation> animationMain;
  Ref<Animation> animationCountUp;
  Ref<Text> textCounter;
  FIELDS(ComboLevelObject, animationMain, animationCountUp, textCounter)
};

/// The running combo, in a second, louder look from a long combo on.
class ComboCounterUI : public Component {
 public:
  void SetCount(int count, int lv);
  void FadeOut();
  int currentCount() const { return currentCount_; }
  int currentComboLv() const { return currentComboLv_; }
  bool enableCount() const { return enableCount_; }

 protected:
  void Awake() override;

 private:
  Ref<Animation> animationMain;
  Ref<ComboLevelObject> comboLV1;
  Ref<ComboLevelObject> comboLV2;
  FIELDS(ComboCounterUI, animationMain, comboLV1, comboLV2)

  int currentCount_ = 0;
  int currentComboLv_ = 0;
  bool enableCount_ = false;
  Vec3 initScale{1};
};

}  // namespace TAVRO::RhythmGame::UI
