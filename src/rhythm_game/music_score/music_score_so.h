#pragma once

#include <string>

#include "engine/base/array.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

namespace TAVRO::RhythmGame {

/// A chart: row by row, what reaches the runners' hit points on the top and the bottom lane, and
/// when. Charts are written as text and stored as the JSON of this record; the asset's name is
/// the chart's identity.
class MusicScoreSO {
 public:
  /// The code of one lane cell. Codes up to 127 are the older encoding, which brings its own
  /// movement, speed and picture columns; codes from 10000 up say all of that by themselves.
  NESTED_ENUM(NotesType, None = 0, BeginLongTap = 10, EndLongTap = 11, ComboUp = 12,
              BeginBarrage = 20, EndBarrage = 21, Obstacle = 30, Healing = 31, ScoreUp = 32,
              MultiTap = 40, BossEntering = 50, BossNormal = 51, BossAttackRush = 52,
              BeginBossAttackBarrage = 53, EndBossAttackBarrage = 54, BossExiting = 59,
              ChangePlayerCharacter_Old = 60, Normal = 127, SizeSNotesMoveStraight = 10000,
              SizeSNotesMoveCurveUp = 10010, SizeSNotesMoveCurveDown = 10020,
              SizeSNotesMoveBound = 10030, SizeMNotesMoveStraight = 11000,
              SizeMNotesMoveCurveUp = 11010, SizeMNotesMoveCurveDown = 11020,
              SizeMNotesMoveBound = 11030, SupriseNotes = 12000, MultiTapNotes = 12010,
              LongTapNotesStart = 12020, LongTapNotesEnd = 12030, BarrageNotesStart = 12040,
              BarrageNotesEnd = 12050, ObstacleNotes = 13000, HealingNotes = 13010,
              ScoreUpNotes = 13020, ComboUpNotes = 13030, BossEnemyEntering = 20000,
              BossEnemyMoveStraightNotes = 20010, BossEnemyMoveCurveUpNotes = 20020,
              BossEnemyMoveCurveDownNotes = 20030, BossEnemyMoveBoundNotes = 20040,
              BossEnemyRushAttack = 20050, BossEnemyBarrageAttackStart = 20060,
              BossEnemyBarrageAttackEnd = 20070, BossEnemyExiting = 29990,
              ChangePlayerCharacter = 30000)
  /// The sins a note may carry, as the stage's attributes name them.
  NESTED_ENUM(NotesAttribute, None = 0, Pride, Greed, Envy, Wrath, Lust, Gluttony, Sloth)
  /// The older encoding's picture of a note; None takes the picture-number column instead.
  NESTED_ENUM(VelocityNotesType, None = 0, BossEnter = 1, CharaChange = 5, LongStart = 10,
              LongStartBottom = 15, LongEnd = 20, LongEndBottom = 25, BoundSizeM2 = 36,
              CurveFromBottomSizeM2 = 37, CurveFromTopSizeM2 = 38, ScoreUp = 40, BoundSizeM1 = 46,
              CurveFromBottomSizeM1 = 47, CurveFromTopSizeM1 = 48, ComboUp = 45, Healing = 50,
              BoundSizeS2 = 56, CurveFromBottomSizeS2 = 57, CurveFromTopSizeS2 = 58,
              BoundSizeS1 = 66, CurveFromBottomSizeS1 = 67, CurveFromTopSizeS1 = 68,
              BarrageStart = 80, BarrageEnd = 85, BossBarrageStart = 90, BossBarrageEnd = 95,
              NormalSizeM2 = 97, Obstacle = 100, BossBoundNotes = 105, NormalSizeM1 = 107,
              BossNormalNotes = 110, BossCurveNotes = 115, NormalSizeS2 = 117, BossRushAttack = 120,
              NormalSizeS1 = 127, Surprise1 = 130, Surprise2 = 140)

  /// The numbers the note templates' names are built on. Pictures that several kinds share have
  /// one number under several names.
  enum class NotesPrefabBaseNumber : int {
    NormalNotesS = 100000,
    NormalNotesM = 200000,
    MidBossNotes = 200400,
    BossNotes = 300000,
    LongTapNotes = 400100,
    MultiTapNotes = 400200,
    BarrageNotes = 908,
    SurpriseNotes = 700100,
    ComboUpNotes = 400301,
    ObstacleNotes = 100101,
    ScorePlusNotes = 100101,
    HealingNotes = 100201,
    BossCharacter = 908,
  };

  /// The kind codes start here; a smaller code is of the older encoding.
  static constexpr int kFirstKindCode = 10000;

  /// One row. The field names are those of the stored chart.
  struct Param {
    int msec = 0;
    int topLaneNotesType = 0;
    int topLaneNotesMoveType = 0;
    int topLaneNotesPrefabID = 0;
    float topLaneNotesSpeed = 0;
    int topLaneNotesAttrbute = 0;
    int bottomLaneNotesType = 0;
    int bottomLaneNotesMoveType = 0;
    int bottomLaneNotesPrefabID = 0;
    float bottomLaneNotesSpeed = 0;
    int bottomLaneNotesAttribute = 0;
    int barrageCount = 0;
    NotesType topLaneNotes = NotesType::None;
    int topLaneNotesOption = 0;
    int topLaneNotesAttributeType = 0;
    NotesType bottomLaneNotes = NotesType::None;
    int bottomLaneNotesOption = 0;
    int bottomLaneNotesAttributeType = 0;
    VelocityNotesType topLaneNotesVelocity = VelocityNotesType::None;
    VelocityNotesType bottomLaneNotesVelocity = VelocityNotesType::None;
    FIELDS(Param, msec, topLaneNotesType, topLaneNotesMoveType, topLaneNotesPrefabID,
           topLaneNotesSpeed, topLaneNotesAttrbute, bottomLaneNotesType, bottomLaneNotesMoveType,
           bottomLaneNotesPrefabID, bottomLaneNotesSpeed, bottomLaneNotesAttribute, barrageCount,
           topLaneNotes, topLaneNotesOption, topLaneNotesAttributeType, bottomLaneNotes,
           bottomLaneNotesOption, bottomLaneNotesAttributeType, topLaneNotesVelocity,
           bottomLaneNotesVelocity)
  };

  /// The asset's name.
  std::string name;
  /// The music, a key of `RhythmGameOption::MusicSheetNames`.
  int soundID = 0;
  /// In the order they are read: a start comes before its end.
  engine::Array<Param> paramList;

  /// The largest combo the chart allows.
  int GetMaxCombo() const;
  /// How much one cell raises the combo when it is judged well.
  static int GetComboCount(NotesType kind);
  /// A big-boss chart brings the big boss's pictures and behaviour.
  bool IsBigBoss() const;

  FIELDS(MusicScoreSO, name, soundID, paramList)
};

}  // namespace TAVRO::RhythmGame
