/*
 * Checks how a music score turns its rows into a highest combo, an all-perfect score and a result
 * rank, and how number texts are padded and coloured. A row can carry an older integer code and a
 * kind code for each lane, and the two count differently. Charts are built in memory row by row,
 * so each expected sum can be followed from the codes beside it.
 */
#include <gtest/gtest.h>

#include "rhythm_game/music_score/music_score_so.h"
#include "rhythm_game/music_score_util.h"

namespace {

using TAVRO::RhythmGame::MusicScoreSO;
using TAVRO::RhythmGame::MusicScoreUtil;
using NotesType = MusicScoreSO::NotesType;
using Rank = MusicScoreUtil::ResultRank;

// Sets the older codes only and leaves the kind codes at their defaults. The bottom lane gets 0
// unless a code is given.
MusicScoreSO::Param LegacyRow(int top, int bottom = 0) {
  MusicScoreSO::Param row;
  row.topLaneNotesType = top;
  row.bottomLaneNotesType = bottom;
  return row;
}

/// `perfects` notes worth a Perfect each, on the top lane.
MusicScoreSO ChartOfNotes(int perfects) {
  MusicScoreSO chart;
  for (int i = 0; i < perfects; ++i) chart.paramList.Add(LegacyRow(127));
  return chart;
}

// The sums follow the rows in order. The combo takes 2 from the kind code of the first row, then
// 3, then 1. The score takes 500 from the older code of that same row, then 1000, then 500. The
// last row adds 0 to both and is left out of the sums.
TEST(MusicScoreTest, AKindCodeOutweighsTheOlderCodeForTheComboButNotForTheAllPerfectScore) {
  MusicScoreSO chart;
  MusicScoreSO::Param both = LegacyRow(127);
  both.topLaneNotes = NotesType::MultiTapNotes;  // 2 combo units, no all-perfect score
  chart.paramList.Add(both);
  chart.paramList.Add(LegacyRow(40, 52));  // 2 + 1 combo units, 500 + 500
  chart.paramList.Add(LegacyRow(20, 21));  // a barrage: 0 + 1, 500 + 0
  MusicScoreSO::Param kinds;
  kinds.topLaneNotes = NotesType::BossEnemyRushAttack;  // counts 0 where the older rush counts 1
  kinds.bottomLaneNotes = NotesType::SupriseNotes;      // 0
  chart.paramList.Add(kinds);
  EXPECT_EQ(chart.GetMaxCombo(), 2 + 3 + 1);
  EXPECT_EQ(MusicScoreUtil::CalcAllPerfectScore(chart), 500 + 1000 + 500);
}

// The last case casts a number outside the named kinds: an unknown code counts 0.
TEST(MusicScoreTest, ComboCountsOfTheCodes) {
  const std::pair<NotesType, int> cases[] = {
      {NotesType::MultiTap, 2},        {NotesType::MultiTapNotes, 2},
      {NotesType::Normal, 1},          {NotesType::ComboUpNotes, 1},
      {NotesType::BossAttackRush, 1},  {NotesType::BossEnemyRushAttack, 0},
      {NotesType::SupriseNotes, 0},    {NotesType::BeginBarrage, 0},
      {NotesType::Obstacle, 0},        {NotesType::ChangePlayerCharacter, 0},
      {static_cast<NotesType>(999), 0}};
  for (const auto& [kind, count] : cases)
    EXPECT_EQ(MusicScoreSO::GetComboCount(kind), count) << engine::EnumName(kind);
}

TEST(MusicScoreTest, RankBordersAreReachedInSinglePrecision) {
  // Ten notes of 500 each. The borders lie at 0.6, 0.7, 0.8 and 0.9 of the 5000, so 3000 is just
  // enough for C while 2999 stays D, and 4499 is still A. A score above the full one, 9000,
  // remains S.
  const MusicScoreSO tenNotes = ChartOfNotes(10);  // 5000 all perfect
  const std::pair<int, Rank> cases[] = {
      {0, Rank::RankD},    {2999, Rank::RankD}, {3000, Rank::RankC}, {3500, Rank::RankB},
      {4000, Rank::RankA}, {4499, Rank::RankA}, {4500, Rank::RankS}, {9000, Rank::RankS}};
  for (const auto& [score, rank] : cases)
    EXPECT_EQ(MusicScoreUtil::CalcCurrentResultRank(tenNotes, score), rank) << score;
}

// The kind code gives no all-perfect score, so the full score is 0 and there is no proper share to
// take. The ranks expected are those a float division leads to: 0 / 0 reaches no border, 1 / 0
// passes them all.
TEST(MusicScoreTest, AChartInKindCodesAloneRanksAnyPositiveScoreS) {
  MusicScoreSO chart;
  MusicScoreSO::Param row;
  row.topLaneNotes = NotesType::SizeSNotesMoveStraight;
  chart.paramList.Add(row);
  // An assert, because the two ranks below mean something only while the full score is 0.
  ASSERT_EQ(MusicScoreUtil::CalcAllPerfectScore(chart), 0);
  EXPECT_EQ(MusicScoreUtil::CalcCurrentResultRank(chart, 0), Rank::RankD);
  EXPECT_EQ(MusicScoreUtil::CalcCurrentResultRank(chart, 1), Rank::RankS);
}

// The third name must match to its end, since one more character makes it false. In the first two
// names a single character decides.
TEST(MusicScoreTest, BigBossChartsGoByName) {
  const std::pair<const char*, bool> cases[] = {{"20220518_NORMAL大ボス", true},
                                                {"20220518_NORMAL中ボス", false},
                                                {"ボスエネミー確認", true},
                                                {"ボスエネミー確認2", false},
                                                {"score001", false}};
  for (const auto& [name, big] : cases) {
    MusicScoreSO chart;
    chart.name = name;
    EXPECT_EQ(chart.IsBigBoss(), big) << name;
  }
}

}  // namespace

TEST(MusicScoreTest, NumberTextsPadWithAtLeastOneZeroAndColourTheSignificantDigits) {
  struct Case {
    int number;
    int digits;
    // Decides whether a 0 gets a coloured digit of its own: in five digits, true gives four plain
    // zeros and a coloured one, false gives five plain zeros.
    bool firstZero;
    const char* text;
  };
  // The digits are a least width: 42 in 5 gets three zeros, while 123456 in 3 is neither padded
  // nor cut.
  const Case cases[] = {
      {42, 5, false, "000<color=#fff>42</color>"},
      {7, 1, true, "<color=#fff>7</color>"},
      {123456, 3, true, "<color=#fff>123456</color>"},
      {0, 5, true, "0000<color=#fff>0</color>"},
      {0, 5, false, "00000"},
      // A run of zeros always holds one, even where the digits leave it no room.
      {0, 1, true, "0<color=#fff>0</color>"},
      {0, 0, false, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MusicScoreUtil::CreateNumberText(c.number, c.digits, "#fff", c.firstZero), c.text)
        << c.number << " in " << c.digits;
  }
}
