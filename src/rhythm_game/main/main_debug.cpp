// The rhythm game's developers' menu and its timing read-out.
#include "core/fade/fade_manager.h"
#include "data/teams/team_data_manager.h"
#include "debug/rhythm_debug_menu_ui.h"
#include "engine/base/preferences.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/main/main_shared.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/notes_hit_line_ui.h"

namespace TAVRO::RhythmGame {

using namespace MainShared;

namespace {

// Opens the menu on test data and turns what was picked there into the launch option a play reads.
// EnterDebugMenu has to come first: LeaveDebugMenu asks the debugMenu it created for the
// characters and takes the chart from loadMusicScoreIndex, which a menu callback sets.
// UpdateDebugTimingUI hands one flag to both the hit line and the notes.
constexpr const char* kDebugMenuLayout = "Debug/RhythmDebugMenu";
constexpr int kDebugMemoryCards[] = {101, 102, 103};
/// Pride twice on the later stages, pride and lust on the first.
constexpr std::array<int, 2> kDebugStageSins = {1, 1};
constexpr std::array<int, 2> kDebugFirstStageSins = {1, 5};

}  // namespace

// The menu hangs under rootDebugMenu if there is one, and under this object otherwise.
void Main::EnterDebugMenu() {
  RhythmGameOption::CreateTestMasterDatas();
  RhythmGameOption::CreateTestCardDatas();
  const Ref<GameObject> panel =
      Instantiate(Resources::Require<GameObject>(kDebugMenuLayout),
                  rootDebugMenu ? Ref<Transform>(rootDebugMenu) : transform());
  debugMenu = panel->GetComponent<DebugMenuUI>();
  std::vector<std::string> charts;
  for (const auto& [id, chart] : RhythmGameOption::MusicScoreValues())
    charts.push_back(fmt::format("{} {}", chart.stageLabel, chart.chartName));
  debugMenu->Initialize({this, [this] { SwitchState(State::GameStart); }},
                        {this, [this](float seconds) { notesManager_->SetMoveNotesTime(seconds); }},
                        {}, std::move(charts),
                        {this, [this](int index) { loadMusicScoreIndex = index; }}, {}, {}, {},
                        {this, [this](bool on) { notesManager_->SetAutoPerformanceFlg(on); }});
  panel->SetActive(true);
  FadeManager::FadeIn(kStartFadeSeconds);
}

// Builds the team by hand in the form of a server reply, so the play reads it like any other.
void Main::LeaveDebugMenu() {
  debugMenu->gameObject()->SetActive(false);
  RhythmGameOption::Option record;
  // The picked list position serves as the chart's id, which holds while the ids run 0, 1, 2 in
  // list order.
  record.musicScoreId = loadMusicScoreIndex;
  record.stageType = Preferences::GetInt(DebugMenuUI::SavedOptionSelectStageKey, 0);
  auto team = MakeShared<Network::Response::Team::List>();
  team->no = 1;
  for (const Slot slot : {Slot::Left, Slot::Center, Slot::Right}) {
    auto row = MakeShared<Network::Response::Team::List::CharaIdList>();
    row->id = debugMenu->GetSelectCharacter(ToInt(slot));
    team->chara_id_list.Add(row);
  }
  for (const int memory : kDebugMemoryCards) {
    auto row = MakeShared<Network::Response::Team::List::MemoryIdList>();
    row->id = memory;
    team->memory_id_list.Add(row);
  }
  team->hp = Preferences::GetInt(DebugMenuUI::SavedOptionPlayerHpKey, DebugMenuUI::DefaultPlayerHp);
  Network::Response::Team teams;
  teams.max_no = 1;
  teams.list.Add(team);
  Data::TeamDataManager::SetTeam(teams);
  // Must match the team's no of 1 set above.
  Data::TeamDataManager::battle().useTeamNo = 1;
  record.team = team;
  record.attributes = {};
  // GameInitializeAsync drops repeats, so the pair {1, 1} yields one attribute and {1, 5} two.
  for (const int sin : record.stageType != 0 ? kDebugStageSins : kDebugFirstStageSins)
    record.attributes.Add(sin);
  record.isCallEndBattleApi = false;
  RhythmGameOption::SetOption(std::move(record));
}

// --- Start-up ---

void Main::UpdateDebugTimingUI() {
  if (debugNotesHitLine) {
    debugNotesHitLine->SetEnableLines(enableDebugNotesTimingUI);
    // The hit zone is set only while the lines are shown.
    if (enableDebugNotesTimingUI) debugNotesHitLine->SetHitZone();
  }
  notesManager_->SetEnableNotesTimingDebug(enableDebugNotesTimingUI);
}

}  // namespace TAVRO::RhythmGame
