/*
 * Builds the playing field that the note tests share and feeds it with charts made from short
 * rows. The layout gives the manager two hit points, four paths and six note templates, which wait
 * in an inactive panel so that they do not show themselves. After SetUp a test loads its rows,
 * moves the manager's clock and collects the judgements, which reach the fixture through the
 * manager's beat callback.
 */
#include "tests/rhythm_game/notes_field.h"

namespace rhythm_test {

namespace {

// The hit points stand 1010 units left of the paths' starts: 808 units a second. The swinging
// note is the game's own, hanging from a pivot at its chain's length above the top hit point.
constexpr const char* kField = R"(
<Panel name="Field" anchor="fill">
  <NotesManager notesPrefabList="#plain #surprise #hurdle #hold #pendulum #barrage" hitPointTop="#hitTop" hitPointBottom="#hitBottom"
                notesSpawnRoots="#pathTop #pathBottom #pathMiddle #pathPendulum"/>
  <Panel id="hitTop" name="HitTop" pos="-600 150" size="120 120" clips="HitPoint_Pulse">
    <HitPointMarkUI animationMain="#hitTop" rootHitPoint="#hitTopPoint"/>
    <Panel id="hitTopPoint" name="Point" size="10 10"/>
  </Panel>
  <Panel id="hitBottom" name="HitBottom" pos="-600 -150" size="120 120" clips="HitPoint_Pulse">
    <HitPointMarkUI animationMain="#hitBottom" rootHitPoint="#hitBottomPoint"/>
    <Panel id="hitBottomPoint" name="Point" size="10 10"/>
  </Panel>
  <Panel id="pathTop" name="PathTop">
    <NotesSpawnRoot type="StraightLineToTopLane" start="#topStart" end="#topEnd"/>
    <Panel id="topStart" name="Start" pos="410 150" size="10 10"/>
    <Panel id="topEnd" name="End" pos="-900 150" size="10 10"/>
  </Panel>
  <Panel id="pathBottom" name="PathBottom">
    <NotesSpawnRoot type="StraightLineToBottomLane" start="#bottomStart" end="#bottomEnd"/>
    <Panel id="bottomStart" name="Start" pos="410 -150" size="10 10"/>
    <Panel id="bottomEnd" name="End" pos="-900 -150" size="10 10"/>
  </Panel>
  <Panel id="pathMiddle" name="PathMiddle">
    <NotesSpawnRoot type="StraightLineToMiddleLane" start="#middleStart" end="#middleEnd"/>
    <Panel id="middleStart" name="Start" pos="410 0" size="10 10"/>
    <Panel id="middleEnd" name="End" pos="-900 0" size="10 10"/>
  </Panel>
  <Panel id="pathPendulum" name="PathPendulum">
    <NotesSpawnRoot type="PendulumToTopLane" start="#pendulumStart" end="#pendulumEnd"/>
    <Panel id="pendulumStart" name="Start" pos="-600 570" size="10 10"/>
    <Panel id="pendulumEnd" name="End" pos="-600 150" size="10 10"/>
  </Panel>
  <Panel name="Templates" active="false">
    <Include src="RhythmGame/Pendulum" id="pendulum"/>
    <Include src="RhythmGame/Barrage" id="barrage"/>
    <Panel id="plain" name="Notes100100" size="80 80" color="@sky">
      <NotesObject rootShadow="#plainShadow"/>
      <Panel id="plainShadow" name="Shadow" pos="0 -50" size="60 16" color="@black/0.3"
             sprite="RhythmGame/NoteShadow"/>
    </Panel>
    <Panel id="surprise" name="Notes700100" size="80 80"><NotesObject/></Panel>
    <Panel id="hurdle" name="Hurdle100101" size="80 80">
      <ObstacleNotes collider="#hurdleBox"/>
      <Panel id="hurdleBox" name="HitBox" size="40 80"><ColliderObject/><Collider2D/></Panel>
    </Panel>
    <Panel id="hold" name="Notes400100" size="80 80">
      <LongTapNotes comboUpNotesTemplate="#mark" rootLine="#line" rootTapStartNotes="#startHead"
                    rootTapEndNotes="#endHead" rootComboUpNotes="#marks"/>
      <Panel id="line" name="Line" anchor="left" size="0 20"/>
      <Panel id="startHead" name="StartHead" size="80 80"/>
      <Panel id="endHead" name="EndHead" size="80 80"/>
      <Panel id="marks" name="Marks"/>
    </Panel>
    <Panel id="mark" name="Mark" size="30 30"><ComboUpNotes/></Panel>
  </Panel>
</Panel>)";

}  // namespace

// Makes one chart row for each given row, in the same order. A single option serves both lanes, so
// a test cannot give the lanes different ones. The param is made anew in each round, so nothing
// carries over from the row before.
MusicScoreSO ChartOf(const std::vector<ChartRow>& rows) {
  MusicScoreSO chart;
  for (const ChartRow& row : rows) {
    MusicScoreSO::Param param;
    param.msec = row.msec;
    param.topLaneNotes = row.top;
    param.bottomLaneNotes = row.bottom;
    param.topLaneNotesOption = row.option;
    param.bottomLaneNotesOption = row.option;
    chart.paramList.Add(param);
  }
  return chart;
}

// The layout has to be shown first, since the manager is a component of its root panel and the
// pointer is not set before that.
void NotesFieldTest::SetUp() {
  manager = ShowXml(kField)->GetComponent<NotesManager>();
  // Set before any chart is loaded, so no judgement is missed. The callback holds the fixture's
  // this pointer, so the manager may call it only while the fixture lives.
  manager->onBeatAction = {kNoOwner, [this](OnBeatNotesResult& result) { Record(result); }};
}

// Loads with 0 and an empty attribute list, so tests built on this start from a chart without
// attributes.
void NotesFieldTest::Load(const std::vector<ChartRow>& rows) {
  manager->LoadMusicScore(ChartOf(rows), 0, {});
}

// Hands over the results gathered so far and leaves the list empty in one step. A second call
// therefore returns only what was judged after the first, or nothing if no note was judged in
// between.
std::vector<OnBeatNotesResult> NotesFieldTest::TakeResults() { return std::exchange(results_, {}); }

}  // namespace rhythm_test
