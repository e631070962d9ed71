#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "gacha/animation/gacha_clip_players.h"
#include "gacha/direction/direction_data.h"

namespace TAVRO::Gacha::Direction {

/// One character of the board, lit in the colour of a rarity by two sets of lights.
class DirectionText : public UIBase {
 public:
  void PlaySelectText(Action<> onFinished, bool isImmediate);
  /// Lights the entry of that index in each set; an index equal to a set's size puts it out, a
  /// negative one or one beyond changes nothing.
  void SetLight(DirectionData::RareEffectType effectType);
  void StopAnimation();
  bool IsPlayingAnim() const { return anim && anim->IsPlaying(); }

 private:
  OptionalRef<Animation::DirectionTextAnimation> anim;
  std::vector<Ref<GameObject>> light1Objs;
  std::vector<Ref<GameObject>> light2Objs;
  FIELDS(DirectionText, anim, light1Objs, light2Objs)
};

/// The characters of the board: 26 letters and the digits '1' and '2'. A letter lit a second time
/// in one reveal is lit on a copy beside it.
class VillaTexts : public UIBase {
 public:
  void PlayTextSelect(char c, DirectionData::RareEffectType effectType, bool isDuplicate);
  bool IsPlayingAnim() const;
  /// Forgets the lit characters and destroys the copies.
  void Clear();
  /// Stops every lit character, then clears.
  void Skip();
  /// The copies made this reveal.
  const std::vector<Ref<GameObject>>& CloneObjs() const { return cloneObjs; }

 private:
  void Light(const Ref<DirectionText>& text, DirectionData::RareEffectType effectType);

  std::vector<Ref<DirectionText>> dirTexts;
  std::vector<Ref<DirectionText>> specificDirTexts;
  std::vector<Weak<DirectionText>> playingAnimationTexts;
  std::vector<Ref<GameObject>> cloneObjs;
  FIELDS(VillaTexts, dirTexts, specificDirTexts)
};

}  // namespace TAVRO::Gacha::Direction
