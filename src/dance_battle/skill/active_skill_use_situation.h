#pragma once

#include <vector>

namespace TAVRO::SceneBattle {

/// One activation of active skills as the passive skill engine sees it; the engine keeps it and
/// the activation adds to it as skills join.
struct ActiveSkillUseSituation {
  struct data {
    int charaNo = 0;
    bool isPlayer = true;
    int value = 0;
  };

  std::vector<data> datas;
  bool isPlayerWin = false;
  int activationCount = 0;

  void SetData(bool IsPlayer, int CharaNo, int Value) {
    datas.push_back({CharaNo, IsPlayer, Value});
  }
  /// The side of the first entry; the situation holds one.
  bool isPlayerFirst() const { return datas.at(0).isPlayer; }
  bool isUseCounter() const;
  int chain() const { return static_cast<int>(datas.size()); }
  /// `charaNo` -1 matches any position of the side.
  bool IsUseSkill(bool isPlayer, int charaNo) const;
  bool IsUseCounter(bool isPlayer, int charaNo) const;
  /// First-side values minus counter-side values; `isPassive` applies each user's skill power.
  int GetScore(bool isPassive) const;
  /// The first side's total when it is greater, else minus the counter side's.
  int GetResultScore() const;

 private:
  static int Adjusted(const data& entry);
};

}  // namespace TAVRO::SceneBattle
