#pragma once

#include "core/prelude.h"
#include "net/master/master_skill.h"
#include "rhythm_game/notes/notes_types.h"

namespace TAVRO::Data {
class CharaCardData;
class MemoryCardData;
}  // namespace TAVRO::Data
namespace TAVRO::RhythmGame::Character {
class PlayerCharacter;
}  // namespace TAVRO::RhythmGame::Character

namespace TAVRO::RhythmGame {

/// One card's passive skill during one play: it watches the play, switches itself on and off by
/// its trigger and, while on, answers the scoring step by its effect after a chance draw.
class SkillParameter {
 public:
  NESTED_ENUM(SkillTriggerType, StartGame = 0, ElapsedTime, AchievedCombos, AchievedPerfects,
              LostHealth, FeverTime)
  NESTED_ENUM(SkillEffectType, NotesScoreUpAtAllNotes = 0, ScorePlus, AllPerfectJudges, Invincible,
              MaxHealthUp, NotesScoreUpAtNiceOrMore, NotesScoreUpAtGreatOrMore,
              NotesScoreUpAtPerfectOrMore, ChangeTimingNiceAndGreatToPerfect,
              ChangeTimingGreatToPerfect, ChangeTimingNiceToGreat, ChangeTimingMissToNice,
              NotesScoreUpAtNice, NotesScoreUpAtGreat, NotesScoreUpAtPerfect,
              NotesScoreUpAtCurrentPlayerAttribute, NotesAttributeBonus, ScoreUpAtComboBonus)
  using ActiveAction = Action<SkillParameter*, int, bool>;

  void Initialize(int charaId, Shared<Data::CharaCardData> chara);
  void Initialize(Shared<Data::MemoryCardData> memory);
  /// A skill of that row alone, for no card.
  void Initialize(Shared<Network::Response::MasterPassiveSkill::List> row);

  void UpdateTime(float elapsed);
  void UpdateCombo(int combo);
  void UpdatePerfectCount(int perfect);
  void UpdateCurrentHP(int hp);
  void UpdateMaxHP(int hp);
  void UpdateFever(bool isFever);
  /// Towards the next activation, 0 to 1, for the skill gauge.
  float Progress() const;
  bool LotteryActiveSkill() const;

  bool CheckTimingAssistSkills(TimingType& timing) const;
  bool CheckScoreUpSkills(const Character::PlayerCharacter* currentPlayer, const NotesData& notes,
                          TimingType timing, float& value) const;
  bool CheckComboBonusUpSkills(float& value) const;
  bool CheckDamageCutSkills(int& damage) const;
  bool CheckGameStartTriggerSkills() const;

  const Shared<Network::Response::MasterPassiveSkill::List>& MasterSkillData() const {
    return master;
  }
  SkillTriggerType TriggerType() const;
  SkillEffectType EffectType() const;
  bool IsActive() const { return isActive; }
  int CharaID() const { return charaID; }
  const Shared<Data::CharaCardData>& charaCard() const { return chara_; }
  const Shared<Data::MemoryCardData>& memoryCard() const { return memory_; }

  ActiveAction OnChangedActiveStatus;

 private:
  void Reset();
  void SetActiveSkill(bool active);
  /// Active, and its draw passed.
  bool Fires() const { return isActive && LotteryActiveSkill(); }
  /// The share of its trigger value that a timed skill has waited since its last switch.
  float WaitedShare() const;

  int charaID = -1;
  Shared<Data::CharaCardData> chara_;
  Shared<Data::MemoryCardData> memory_;
  Shared<Network::Response::MasterPassiveSkill::List> master;
  float timer = 0;
  float checkedTime = 0;
  int comboCount = 0;
  int perfectCount = 0;
  int checkedCount = 0;
  int maxHp = 0;
  int currentHp = 0;
  bool isActive = false;
};

}  // namespace TAVRO::RhythmGame
