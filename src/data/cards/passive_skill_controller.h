#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "data/cards/card_data.h"
#include "engine/reflect/enum.h"

namespace TAVRO::SceneBattle {

enum class ScoreGrade : int;
enum class DanceType : int;
struct ActiveSkillUseSituation;

/// What the passive skill row of a side shows of one firing: the skill's icon, the card that fired
/// it and the targets, in the order they were set.
struct BuffSendData {
  struct SendPos {
    bool isPlayer = true;
    int charaPos = 0;
    bool isTeam = false;
  };

  int categoryNo = 0;
  int skillNo = 0;
  /// The number of a resist icon, else 0.
  int iconNo = 0;
  bool isSendPlayer = true;
  bool isChara = true;
  std::string card_code;
  int image_no = 0;
  /// -1, or the card's attribute when it has no picture code.
  int enemyDefault = -1;
  int sendNo = 0;
  std::vector<SendPos> sendPos;

  void SetNo(int category, int no, int IconNo);
  void SetPos(bool isPlayer, int charaNo) { sendPos.push_back({isPlayer, charaNo, charaNo == -1}); }
  void SetCard(bool isPlayer, bool isCharaCard, int charaPos);
  bool isResist() const { return categoryNo == 3 || categoryNo == 4; }
};

/// The passive skills of both teams in a battle: when each fires, whom it reaches, how it joins
/// the effects in force, and what those effects add up to. Its icon numbers and effect names also
/// serve every card screen; the battle's operations are built with the battle
/// (dance_battle/passive/).
class PassiveSkillController : public BehaviourBase {
 public:
  NESTED_ENUM(TieType, chara = 0, memory = 1, activeSkill = 2)
  struct IconNo {
    int categoryNo = 0;
    int skillNo = 0;
    bool operator==(const IconNo&) const = default;
  };
  /// One skill of one card in battle: waiting to fire, or an effect in force on one target. Two
  /// are equal when every field is, the row compared by identity; a copy shares its row.
  struct SkillData {
    Shared<Network::Response::MasterPassiveSkill::List> skill;
    bool isPlayer = true;
    bool isTargetPlayer = true;
    TieType tieType = TieType::chara;
    /// -1 for the whole team.
    int targetCharaNo = 0;
    /// An active skill's own passive skill: whether the active skill attacks.
    bool isAttackType = false;
    /// The owner's position, or its memory slot.
    int charaNo = 0;
    bool isStart = false;
    /// Waiting: when it last fired; in force: the start of its duration.
    float startTime = 0;
    float startTurn = 0;
    int value = 0;
    int probability = 0;
    /// The activation at which it fired; 0 outside activations.
    int beforeNum = 0;
    bool isReflect = false;
    int SkillNo = 0;

    bool operator==(const SkillData&) const = default;
    /// The skill of the card at `CharaNo` (a memory slot for memory skills) of side `IsPlayer`,
    /// with the battle engine's next serial number; no row when the card has no such skill.
    void SetData(int CharaNo, bool IsPlayer, TieType type);
    /// With its own copy of the master row, so that changing it changes no other entry.
    SkillData DataCopy() const;
    bool IsTargetTeamBySelect(bool IsPlayer) const;
    void SetStart() { isStart = true; }
    /// Raises the value or chance by the team and stage the skill finds itself in.
    void PremiseCheak();
    void RiseByPremise(int num);
  };
  /// A buff icon on a character; SetData says whether it shows.
  struct SkillBuffIconData {
    bool isResist = false;
    bool isPlayer = true;
    int categoryNo = 0;
    int skillNo = 0;
    int target = 0;
    int overlapNum = 0;
    int startTurn = 0;
    int iconNo = 0;
    int effectId = 0;
    bool SetData(int category, int skill, int targetNo, int overlap, bool IsPlayer, int turn,
                 int EffectId);
  };
  struct BackupOverwriteSkill {
    SkillData baseSkill;
    SkillData overwriteSkill;
  };
  struct criticalSaveData {
    int turn = 0;
    bool isPlayer = true;
    int charaNo = 0;
    void Set(int Turn, bool IsPlayer, int CharaNo);
  };

  // Icons and names, for every screen.
  static IconNo GetSkillIconNo(const SkillData& skillData);
  /// The icon of a card's skill by tie; without a card of the player's, the card's first level.
  static IconNo GetSkillIconNo(int card_id, int tieType,
                               const Shared<Data::CharaCardData>& chara = nullptr,
                               const Shared<Data::MemoryCardData>& memory = nullptr);
  /// The localised short name of the effect.
  static std::string GetPassiveSkillEffectName(int categoryNo, int skillNo);
  /// The built-in picture "Battle/icon_skill_01_005".
  static std::string IconPath(IconNo icon);

  // The battle's engine.
  /// The battle scene's engine, made and started on first use; null without a battle scene.
  static Ref<PassiveSkillController> instance();
  void Init();
  void SetTimeFunc(Func<float> func) { getTimeFunc = std::move(func); }
  void SetTurnFunc(Func<int> func) { getTurnFunc = std::move(func); }
  void SetIconCreateAct(Action<Shared<SkillBuffIconData>> buffIconAct,
                        Action<Shared<BuffSendData>, bool> passiceIconAction);
  void SetStateAction(Action<bool, int, int> action) { stateAction = std::move(action); }

  void StartTimingCheck();
  void TurnCheak();
  void TimingCheck();
  void TimingScoreByTurnCheck();
  void TimingCheckTime();
  void TimingCheckStatus(ScoreGrade grade, DanceType chara1, DanceType chara2, DanceType chara3,
                         bool isPlayer);
  void TimingCheckActiveSkill(Shared<ActiveSkillUseSituation> situation);
  void TimingCheckActiveSkillAfterResult(Shared<ActiveSkillUseSituation> situation);
  void ActiveSkillEndCheak();
  void ScoreChange(bool isPlayer);
  void ScoreChangeNumUp(bool isPlayer);

  int GetSkillInfluence(int influenceType, bool isPlayer, int skillTarget, int charaNo,
                        bool deleteWait) const;
  int GetImageChangeSkill(bool isPlayer, int charaNo) const;
  std::vector<int> CheckImageChangeSkill() const;
  std::vector<std::array<int, 2>> GetBuffByTarget(bool isPlayerTarget, int charaNo) const;
  int CheckPassiveNumByIcon(const SkillBuffIconData& iconData) const;
  static bool CheakPassiveIconType(const SkillData& skillData, const SkillBuffIconData& iconData);
  bool CheckUseSkillByActiveSkill(int charaNo, bool isPlayer, int num) const;
  bool CheckUseSkillByActiveSkillAfterResult(int charaNo, bool isPlayer,
                                             const Shared<ActiveSkillUseSituation>& situation);
  IconNo GetActiveSkillIconNoByChara(int charaNo, bool isPlayer);

  // Firing and effects in force.
  std::vector<SkillData> SetSelectTarget(const SkillData& data);
  std::vector<SkillData> SetValidSkillData(SkillData data);
  std::vector<SkillData> SetData(const std::vector<SkillData>& datas);
  static void GetDataWhenValidBySkillType(const SkillData& data, bool& isStrengthPriority,
                                          std::vector<int>& higherOrder,
                                          std::vector<int>& overwrite);
  bool CheckSetData(const SkillData& data, const std::vector<int>& higherOrder,
                    const std::vector<int>& overwrite, bool isStrengthPriority);
  bool IsOldStrength(const SkillData& skill, const SkillData& newSkill) const;
  void OverwriteDataRevival(const SkillData& data);
  void InstantlySkill();

  std::vector<SkillData> WaitingSkills;
  std::vector<SkillData> ValidSkills;
  std::vector<SkillData> checkDatas;
  std::vector<SkillData> activeRemoveDatas;
  std::vector<BackupOverwriteSkill> overwriteDatas;
  std::vector<criticalSaveData> criticalSave;
  std::vector<int> canViewIconNo;
  Func<float> getTimeFunc;
  Func<int> getTurnFunc;
  Action<Shared<SkillBuffIconData>> buffAct;
  Action<Shared<BuffSendData>, bool> passvieIconAct;
  Action<bool, int, int> stateAction;
  int scoreChangePlayer = 0;
  int scoreChangeEnemy = 0;
  int iconCounter = 0;
  Shared<ActiveSkillUseSituation> activeSituation;
  bool isTurnStarting = false;
  bool isMemoryForced = false;
  int skillNo = 0;

 private:
  using Test = std::function<bool(const SkillData&)>;

  Step Proc();
  void SetUp();
  void SetWaitData(bool isPlayer);
  void PremiseCheak();
  /// Tests the waiting skills of `triggers` and fires those that pass.
  void CheakSkillValid(const std::vector<int>& triggers, const Test& test, int firingNumber);
  void TimingCheckPassiveSkill(const std::vector<SkillData>& check);
  bool TargetSkillTest(const SkillData& skill) const;
  bool ScoreTest(const SkillData& skill, bool includeWait) const;
  bool ActivationTest(const SkillData& skill, bool afterResult) const;
  bool CanFire(const SkillData& skill) const;
  void TimeCheak();
  void AlwaysCheck();
  void StateSkillAfterTurn();
  void Announce(const SkillData& effect);
  void EndEffects(const std::function<bool(const SkillData&)>& ends);
  float Now() const { return getTimeFunc ? getTimeFunc() : 0; }
  int Turn() const { return getTurnFunc ? getTurnFunc() : 0; }
  int ScoreChanges(bool isPlayer) const { return isPlayer ? scoreChangePlayer : scoreChangeEnemy; }
  float StartStamp(const SkillData& data) const;
  bool Roll(const SkillData& data) const;
  void AddTargetsOfRanked(const SkillData& data, int count, std::vector<SkillData>& targets);

  /// The skills firing now, by owner: a firing never sets itself off again.
  std::vector<std::array<int, 3>> firing;
};

}  // namespace TAVRO::SceneBattle
