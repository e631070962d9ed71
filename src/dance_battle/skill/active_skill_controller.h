/*
 * Holds the charge of three positions per side and the state of the running activation, and
 * declares the steps that carry it through. Setup hands over a clock and the cut-in callbacks, and
 * saveTime must hold a value before a charge is read or written. The enemy AI polls isUseSkill,
 * isFirstPlayer and canSkill, so these public flags are shared state and the moment they change
 * decides when the enemy may join.
 */
#pragma once

#include <array>
#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "dance_battle/skill/active_skill_use_situation.h"
#include "dance_battle/ui/battle_cut_in_skill_ui.h"
#include "data/cards/card_enums.h"
#include "net/master/master_skill.h"

namespace TAVRO::SceneBattle {

/// The active skills of both sides: their charge, the skills used close together as one
/// activation, its cut-ins one after the other, its score and its result.
class ActiveSkillController : public BehaviourBase {
 public:
  using CutInData = UI::BattleCutInSkillUI::CutInData;
  using WordType = Data::CardEnums::ActiveSkillWordType;

  /// One side's character's skill in an activation.
  struct SkillData {
    Shared<Network::Response::MasterActiveSkill::List> skill;
    int charaNo = 0;
    int charaID = 0;
    bool isPlayer = true;
    void SetData(int CharaNo, bool IsPlayer);
  };
  struct SkillDataCache {
    SkillData skillData;
    int Chain = 0;
    bool IsPassiveExecuted = false;
    int Score = 0;
    int ScoreSkillInfurence = 0;
    int ScoreGauge = 0;
  };
  struct ActiveSkillDataCache {
    Shared<ActiveSkillUseSituation> Situation;
    std::vector<SkillDataCache> FirstSkillDataCache;
    std::vector<SkillDataCache> CounterSkillDataCache;
    int DivisionRatio = 0;
    int DivisionNewScore = 0;
  };

  // Can be empty while the scene is being left, so the enemy AI tests the reference before it
  // reads the flags.
  static Ref<ActiveSkillController> instance();

  void Init();
  void SetTimeFunc(Func<float> func) { getTimeFunc = std::move(func); }
  void SetScoreCutInAnimAction(Func<Ref<UI::BattleCutInSkillUI>, CutInData> SetSkillCutInData,
                               Action<int, int, bool, int, float> SkillCutInScoreAnim,
                               Action<int, int, int> SkillCutInScoreDivisionAnim,
                               Func<bool> IsEndSkillCutInScoreDivisionAnim, Action<> SkillCutinEnd);
  void UseActiveSkill(int charaNo, bool isPlayer);
  void EndPreAnim() { ++endPreAnimNum; }
  WordType GetActiveSkillWordType(int charaNo, bool isPlayer, bool& isCounter) const;
  void SetSkillVoice(int charaNo, int wordType, int voiceNo, bool isPlayer);
  bool IsAlreadyWait(int charaNo, bool isPlayer) const;
  float RemainingRatio(int charaNo, bool isPlayer) const;
  // Has to go on falling below zero once the charge is full: the enemy AI compares it with a
  // negative wait, and a result clamped at zero would hold back a card whose wait is above zero.
  float RemainingTime(int charaNo, bool isPlayer) const;
  void AddSkillTime(bool isPlayer, int charaNo, float time);
  /// Scores the running activation; public for the rules' tests.
  ActiveSkillDataCache PreFirstSkillActivation(bool IsPlayer);

  std::vector<SkillData> executionActiveSkill;
  Func<float> getTimeFunc;
  float countTime = 0;
  int endPreAnimNum = 0;
  int activationCount = 0;
  int myMaxChainNum = 0;
  // Valid indices are 0 to 6, so a larger chain count must be capped before the lookup. Entries 0
  // and 1 are neutral and index 6 gives 1.35.
  std::array<float, 7> chainBonus = {1.0f, 1.0f, 1.1f, 1.2f, 1.25f, 1.3f, 1.35f};
  bool isFirstPlayer = false;
  bool canSkill = false;
  bool isUseSkill = false;
  bool isNotBuffIcon = false;
  bool gameEndFlg = false;
  /// Seconds of charge by side (0 player, 1 enemy) and position; none before Init.
  std::optional<std::array<std::array<float, 3>, 2>> saveTime;
  float lastUpdateTime = 20;
  float cutinTime = 0.6f;
  float cutinMovieTime = 3.53f;
  bool isVoiseWait = false;
  std::vector<std::array<int, 3>> voiseFileName;

 protected:
  void Update() override;

 private:
  Step UseActiveSkillProc();
  Step WaitSkillTime();
  Step FirstSkillActivation(bool IsPlayer);
  Step VoiceProc();
  void Append(int charaNo, bool isPlayer);
  Shared<Network::Response::MasterActiveSkill::List> SkillOf(int charaNo, bool isPlayer) const;
  // Returns a reference into saveTime, so assigning to it changes the stored charge; Charge(false,
  // 2) is row 1, column 2. Neither the optional nor the range 0 to 2 of charaNo is checked here.
  float& Charge(bool isPlayer, int charaNo) { return (*saveTime)[isPlayer ? 0 : 1][charaNo]; }
  float ChargeOf(bool isPlayer, int charaNo) const {
    return (*saveTime)[isPlayer ? 0 : 1][charaNo];
  }

  Func<Ref<UI::BattleCutInSkillUI>, CutInData> setSkillCutInData;
  Action<int, int, bool, int, float> skillCutInScoreAnim;
  Action<int, int, int> skillCutInScoreDivisionAnim;
  Func<bool> isEndSkillCutInScoreDivisionAnim;
  Action<> skillCutInEnd;
};

}  // namespace TAVRO::SceneBattle
