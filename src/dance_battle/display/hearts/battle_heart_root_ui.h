#pragma once

#include <array>
#include <vector>

#include "core/ui/ui_base.h"
#include "core/util/object_pool.h"

namespace TAVRO::SceneBattle {

class BattleHeartUI;

/// The player's bonus score, offered as hearts that pop up at points of the screen for a short
/// while: each one touched adds its share, each one left alone is lost.
class BattleHeartRootUI : public UIBase {
 public:
  NESTED_ENUM(patternType, randOne = 1, randTwo = 2, randThree = 3, randFour = 4, dense = 5)

  /// Pools: the ordinary heart, the special one, then the fever colours.
  static constexpr int kOrdinaryPool = 0;
  static constexpr int kSpecialPool = 1;
  static constexpr int kFirstFeverPool = 2;
  static constexpr int kFeverColours = 4;
  /// The clock must show at least this many seconds for an offer.
  static constexpr float kLeastSeconds = 2;

  void Init();
  void SetTimeFunc(Func<float> func) { getTimeFunc = std::move(func); }
  /// Offers `score` as hearts of a pattern; false, and nothing shown, when refused.
  bool SetHeart(int score, int pattern);
  /// The hearts on display, of every battle.
  static int heartNum();
  static const std::vector<Weak<BattleHeartUI>>& Hearts();

  std::vector<Ref<Transform>> randPa;
  std::vector<Ref<Transform>> type2_1, type2_2, type2_3, type2_4, type2_5, type2_6, type2_7,
      type2_8, type2_9, type2_10, type2_11, type2_12, type2_13, type2_14;
  Ref<GameObject> normalPrefab;
  Ref<GameObject> spPrefab;
  std::vector<Ref<GameObject>> feverPrefab;
  float viewTime = 2;
  float heartNextTime = 0.02f;
  int spRate = 10;
  FIELDS(BattleHeartRootUI, randPa, type2_1, type2_2, type2_3, type2_4, type2_5, type2_6, type2_7,
         type2_8, type2_9, type2_10, type2_11, type2_12, type2_13, type2_14, normalPrefab, spPrefab,
         feverPrefab, viewTime, heartNextTime, spRate)

 protected:
  void OnDestroy() override;

 private:
  using Pool = OrbisUtil::ObjectPool<BattleHeartUI>;

  Step HeartCreate(int score, int pattern);
  Step GetBackHeart();
  std::vector<Ref<Transform>> Points(int pattern) const;
  const std::vector<Ref<Transform>>& DenseLayout(int index) const;
  void CollectUnder(Vec2 screenPoint);

  Func<float> getTimeFunc;
  std::vector<Pool> poolHeart;
};

}  // namespace TAVRO::SceneBattle
