/*
 * Compiles small charts written as text and checks the rows that come out, then the errors for
 * faulty ones. A good chart covers times, lane options and defaults; each faulty one must throw a
 * SourceError that carries a message, the file and the line.
 */
#include "tools/pack/rhythm/chart_compiler.h"

#include <gmock/gmock.h>

#include "tools/pack/diagnostics.h"

namespace {

using pack::SourceError;
using pack::rhythm::CompileChart;
using TAVRO::RhythmGame::MusicScoreSO;
using NotesType = MusicScoreSO::NotesType;
using Velocity = MusicScoreSO::VelocityNotesType;

TEST(ChartCompilerTest, ReadsBothEncodingsAndGivesTheOlderCodesTheirUsualPictures) {
  const auto compiled = CompileChart("test", R"(# a practice chart
sound 0
  1.000 | Normal attr=2             | -
1:02.25 | BeginBarrage count=20     | BossNormal move=Curve speed=1.5
  62.25 | SupriseNotes speed=1.75   | ObstacleNotes
  62.25 | -                         | Normal look=None picture=100105
)",
                                     "t.chart");
  EXPECT_EQ(compiled.sheet, "NotesBGM_001");
  EXPECT_EQ(compiled.soundLine, 2);
  const auto& rows = compiled.chart.paramList;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].msec, 1000);
  EXPECT_EQ(rows[0].topLaneNotesType, 127);
  EXPECT_EQ(rows[0].topLaneNotesAttrbute, 2);
  EXPECT_EQ(rows[0].topLaneNotesVelocity, Velocity::NormalSizeS1);
  // No speed was written for this note, so it gets 1.
  EXPECT_FLOAT_EQ(rows[0].topLaneNotesSpeed, 1);
  EXPECT_EQ(rows[1].msec, 62250);
  EXPECT_EQ(rows[1].barrageCount, 20);
  EXPECT_EQ(rows[1].topLaneNotesVelocity, Velocity::BarrageStart);
  EXPECT_EQ(rows[1].bottomLaneNotesMoveType, 10);
  EXPECT_FLOAT_EQ(rows[1].bottomLaneNotesSpeed, 1.5f);
  EXPECT_EQ(rows[2].topLaneNotes, NotesType::SupriseNotes);
  // The speed goes into the option field as a whole percentage: 1.75 becomes 175.
  EXPECT_EQ(rows[2].topLaneNotesOption, 175) << "a surprise note's speed in percent";
  EXPECT_EQ(rows[2].bottomLaneNotes, NotesType::ObstacleNotes);
  EXPECT_EQ(rows[3].bottomLaneNotesVelocity, Velocity::None);
  EXPECT_EQ(rows[3].bottomLaneNotesPrefabID, 100105);
}

TEST(ChartCompilerTest, MistakesAreNamedWithTheirLine) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"sound 0\n1.0 | Normal | Nromal\n", "no note code \"Nromal\"", 2},
      {"sound 0\n2.0 | Normal |\n1.5 | Normal |\n", "this row comes before the one above it", 3},
      {"sound 7\n", "the sound id 7 has no cue sheet", 1},
      {"sound 0\n1.0 | Normal wobble=1 |\n", "no option \"wobble=1\"", 2},
      {"sound 0\n1.0 | SizeSNotesMoveStraight move=Curve |\n", "a kind code brings its own", 2},
      {"sound 0\nsoon | Normal |\n", "\"soon\" is not a time", 2}};
  for (const auto& [text, message, line] : cases) {
    try {
      CompileChart("test", text, "t.chart");
      // Reached only when the compiler accepts the faulty chart; without it such a case would pass
      // unnoticed.
      ADD_FAILURE() << text;
    } catch (const SourceError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(message));
      EXPECT_EQ(error.where.file, "t.chart");
      EXPECT_EQ(error.where.line, line) << text;
    }
  }
}

TEST(ChartCompilerTest, AChartWithoutMusicIsRefused) {
  EXPECT_THROW(CompileChart("test", "1.0 | Normal |\n", "t.chart"), SourceError);
}

}  // namespace
