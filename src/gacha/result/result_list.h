#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "gacha/animation/gacha_clip_players.h"
#include "gacha/direction/direction_data.h"

namespace TAVRO::Gacha::Result {

/// One rune of the word list: lit in the rarity its prize shows first, it opens into the prize's
/// sin or item icon and, for a fake-out, changes its light to the true rarity.
class ResultText : public UIBase {
 public:
  void Init(char c, const Direction::DirectionData& directionData, Action<> onResultWordSE);
  void SetEffectType(Direction::DirectionData::RareEffectType effectType);
  void PlayTextOpen(Action<> onFinished, bool isImmediate);
  void PlayTextChange(Action<> onFinished, bool isImmediate);
  void OnResultTextOpen();
  void OnResultTextChange();
  bool IsPlayingAnimation() const { return anim && anim->IsPlaying(); }

 private:
  OptionalRef<Animation::ResultTextAnimation> anim;
  OptionalRef<Image> textImage;
  std::vector<Ref<GameObject>> lightObjs;
  OptionalRef<GameObject> changeRareObj;
  Direction::DirectionData directionData;
  Action<> onResultWordSE;
  FIELDS(ResultText, anim, textImage, lightObjs, changeRareObj)
};

/// The runes of a draw, in prize order, in a grid.
class ResultList : public UIBase {
 public:
  /// Only the first rune plays `onResultWordSE` as it opens.
  void Init(const std::string& villaText,
            const std::vector<Direction::DirectionData>& directionData, Action<> onResultWordSE);
  void PlayResultOpen();
  void PlayResultChange();
  bool IsPlayingAnimations() const;
  void Clear();
  void Skip() { Clear(); }
  const std::vector<Ref<ResultText>>& ResultTexts() const { return resultTexts; }

 private:
  void CreateResultText(char c, const Direction::DirectionData& directionData, int no,
                        Action<> onResultWordSE);

  /// The grid the runes are laid out in.
  Ref<GameObject> layoutGroup;
  Ref<ResultText> resultTextPrefab;
  std::vector<Ref<ResultText>> resultTexts;
  FIELDS(ResultList, layoutGroup, resultTextPrefab)
};

}  // namespace TAVRO::Gacha::Result
