// After the rhythm game: the result screens, the battle's end on the server, the high scores and
// the play log.
#include <fmt/chrono.h>

#include "content/localize/localize_manager.h"
#include "content/sound/cue/cri_sound_manager.h"
#include "core/animation/animation_in_out.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/entry.h"
#include "data/cards/card_data_manager.h"
#include "data/service/user_manager.h"
#include "data/teams/team_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/base/preferences.h"
#include "net/api/system.h"
#include "platform/identity/kov_plugin.h"
#include "quest/entry.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/main/main_shared.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/score_gauge_ui.h"
#include "title/entry.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::RhythmGame {

using namespace MainShared;

namespace {

constexpr int kQuestWon = 1;
constexpr int kQuestLost = 2;
constexpr const char* kResultMusic = "bgm010";
constexpr const char* kQuestLossNote = "RHYTHM_RESULT_QUEST_LOSS";
/// The practice chart's play-count key, or none.
const char* PlayCountKey(int scoreNumber) {
  switch (scoreNumber) {
    case 0:
      return Main::PlayCountKeyOnMusicScoreVeryHard;
    case 1:
      return Main::PlayCountKeyOnMusicScoreHard1;
    case 2:
      return Main::PlayCountKeyOnMusicScoreHard2;
    case 3:
      return Main::PlayCountKeyOnMusicScoreNormal1;
    case 4:
      return Main::PlayCountKeyOnMusicScoreNormal2;
    default:
      return nullptr;
  }
}
std::string DifficultyName(int musicScoreId) {
  const auto& charts = RhythmGameOption::MusicScoreValues();
  const auto chart = charts.find(musicScoreId);
  if (chart == charts.end()) return "";
  switch (chart->second.difficulty) {
    case MusicScoreUtil::DifficultyType::Normal:
      return "NORMAL";
    case MusicScoreUtil::DifficultyType::Hard:
      return "HARD";
    case MusicScoreUtil::DifficultyType::VeryHard:
      return "VERYHARD";
  }
  return "";
}
std::string LocalNow() {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:%Y/%m/%d %H:%M:%S}", local);
}

}  // namespace

std::vector<Shared<Data::CharaCardData>> Main::TeamCharaCards() const {
  std::vector<Shared<Data::CharaCardData>> cards;
  // A battle preparation that found no team launches without one, and the server's team list
  // may hold a null row: either read would throw and leave the song without its result.
  const auto& team = RhythmGameOption::option().team;
  if (!team) return cards;
  for (const auto& slot : team->chara_id_list) {
    if (!slot) continue;
    if (auto card = Data::CardDataManager::GetCharaCardByCardID(slot->id)) cards.push_back(card);
  }
  return cards;
}

UI::ResultUI::InitilaizeResultParam Main::CreateResultParamForOpenTest() {
  UI::ResultUI::InitilaizeResultParam param;
  param.score = scoreGauge->m_score;
  param.highScore = UpdateHighScore(
      fmt::format("{}{}", HighScoreKeyPrefix, RhythmGameOption::option().musicScoreId));
  param.comboCount = arrivalComboCount_;
  param.timingCounts = beatResults_;
  param.isFullCombo = IsFullCombo();
  param.charaCards = TeamCharaCards();
  param.musicScoreSO = loadedMusicScore;
  return param;
}

Step Main::ShowResultForOpenTestAsync(UI::ResultUI::InitilaizeResultParam resultParam) {
  co_await SendPlayLogAsync(OutputRhythmGameResultLog(true));
  co_await ShowResult(std::move(resultParam));
}

Step Main::ShowResult(UI::ResultUI::InitilaizeResultParam resultParam) {
  const bool cleared = resultParam.IsClearedGame();
  const Ref<UI::ResultUI> result = cleared ? resultSuccess : resultFailed;
  ShowQuestLossNote(!cleared && RhythmGameOption::option().IsQuestLaunch());
  shownResult = result;
  bool closed = false;
  resultParam.onEndResults = {this, [&closed] { closed = true; }};
  result->gameObject()->SetActive(true);
  result->Initialize(std::move(resultParam));
  result->Enter();
  blurObject->In();
  const Ref<SoundSource> music = CRISoundManager::BGM();
  music->StopAll();
  music->Source()->loop = true;
  music->Source()->startTime = 0;
  music->Play(kResultMusic);
  while (!closed) co_await NextFrame();
  blurObject->Out();
}

Step Main::ShowGameEndMenuAsync(E_Display type,
                                std::optional<UI::ResultUI::InitilaizeResultParam> resultParam) {
  modalTutorial->SetActive(true);
  co_await NextFrame();
  SceneTitle_QN::ShowTutorialMenu(
      modalTutorial, type,
      resultParam ? std::optional(OutputRhythmGameResultLog(true)) : std::nullopt);
}

Step Main::ShowWebviewAsync(std::string sendLogStr) {
  co_await SceneTitle_QN::ShowQuestionnaire(modalWebView, std::move(sendLogStr));
}

StepOf<Shared<Network::Api::QuestEndBattle::ResponseData>> Main::CallBattleEndApiAsync(
    bool isRetired, bool playSuggestion) {
  const RhythmGameOption::Option& launch = RhythmGameOption::option();
  const MusicScoreUtil::ResultRank rank =
      MusicScoreUtil::CalcCurrentResultRank(*loadedMusicScore, score_);
  // A game over is lost however far the score had come: reported by its rank, a song that ran out
  // of life past rank C would count as won.
  const bool lost = isRetired || isGameOver_ || rank == MusicScoreUtil::ResultRank::RankD;
  const auto request = New<Network::Api::QuestEndBattle>();
  auto& body = request->post_data;
  body.part_id = launch.battleStage->id;
  body.result_type = lost ? kQuestLost : kQuestWon;
  body.score = score_;
  body.battle_cut = 0;
  body.star = ToInt(rank) + 1;
  body.is_fullcombo = IsFullCombo() ? 1 : 0;
  if (launch.team) body.total_parameter = Data::TeamData(launch.team).TotalPowers();
  body.combo = arrivalComboCount_;
  body.is_suggestion = playSuggestion ? 1 : 0;
  // Before the prologue's team lesson the battle's end moves the prologue on to its touch lesson,
  // in this request.
  if (Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                Tutorial::TutorialStep::TeamEdit2)) {
    body.tutorial_type = ToInt(Network::TutorialType::Prologue);
    body.tutorial_step = ToInt(Tutorial::TutorialStep::Touch);
    Tutorial::TutorialManager::SetTutorialStep(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::Touch, false);
  }
  co_await request->Send(false);
  if (request->Status != Network::Status::Success) co_return nullptr;
  co_return request->response_data;
}

Step Main::ShowResultAysnc(Shared<Network::Api::QuestEndBattle::ResponseData> resultData,
                           Shared<Network::Response::Team::List> team,
                           Shared<Network::Response::User::List> user) {
  const RhythmGameOption::Option& launch = RhythmGameOption::option();
  UI::ResultUI::InitilaizeResultParam param;
  param.timingCounts = beatResults_;
  param.score = scoreGauge->m_score;
  param.comboCount = arrivalComboCount_;
  param.isFullCombo = IsFullCombo();
  param.musicScoreSO = loadedMusicScore;
  param.isGameOver = isGameOver_;
  // A quest's chart keeps a best of its own, as a practice chart does; a fixed figure in its
  // place would show a best no play made. As in practice, a song played to its end may set it and
  // a game over leaves it alone.
  const std::string bestKey =
      fmt::format("{}{}", QuestHighScoreKeyPrefix, launch.musicScore->music_score_id);
  param.mayRecordBest = !isGameOver_;
  param.highScore = param.mayRecordBest ? UpdateHighScore(bestKey) : Preferences::GetInt(bestKey);
  param.endBattleData = std::move(resultData);
  param.prevTeamData = std::move(team);
  param.prevUserData = std::move(user);
  param.vipTargetCharacter = launch.vipCharacterTarget;
  param.musicScore = launch.musicScore;
  param.music = launch.Music();
  param.part = launch.part;
  param.charaCards = TeamCharaCards();
  co_await ShowResult(std::move(param));
}

StepOf<bool> Main::ReportAndShowQuestResultAsync() {
  // The user as it was, for the result's experience gauges.
  const auto user = Data::UserManager::GetCurrentUser();
  const auto before = user ? MakeShared<Network::Response::User::List>(*user) : nullptr;
  const auto reply = co_await CallBattleEndApiAsync(false, false);
  if (!reply) co_return false;
  co_await ShowResultAysnc(reply, RhythmGameOption::option().team, before);
  co_return true;
}

void Main::ShowQuestLossNote(bool shown) {
  if (!questLossNote) return;
  questLossNote->gameObject()->SetActive(shown);
  const auto& stage = RhythmGameOption::option().battleStage;
  if (shown && stage)
    questLossNote->text = Format(Localize::LocalizeManager::Get(kQuestLossNote), stage->cost_ap);
}

// Without its chart there is nothing to play: back to where the play was chosen. An empty play
// would end at once on a result of no notes, played to whatever cue sheet the music source still
// held: a practice play would post the log of a finished song no note of which was played, and a
// quest launch would send that to the server as the battle's outcome.
Step Main::LeaveWithoutChartAsync() {
  if (RhythmGameOption::option().IsQuestLaunch()) {
    co_await ReturnToQuestAsync(false);
  } else {
    co_await ShowGameEndMenuAsync(E_Display::DifficultySelect, std::nullopt);
  }
}

Step Main::ReturnToQuestAsync(bool won) {
  SceneBattle::CurrentOption().IsWin = won;
  if (won) co_await Quest::QuestSystem::EndPart_Battle();
  OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneQuest, false, false);
}

// --- Play log and practice statistics ---

void Main::CountUpPlayMusicScore(int scoreNumber) {
  const char* key = PlayCountKey(scoreNumber);
  if (!key) return;
  Preferences::SetInt(key, Preferences::GetInt(key) + 1);
}

int Main::HighScore(int musicScoreId) {
  return Preferences::GetInt(fmt::format("{}{}", HighScoreKeyPrefix, musicScoreId));
}

int Main::UpdateHighScore(const std::string& key) {
  const int before = Preferences::GetInt(key);
  if (scoreGauge->m_score > before) Preferences::SetInt(key, scoreGauge->m_score);
  return before;
}

std::string Main::GameOverTime(int msec) {
  return fmt::format("{:02}:{:02}:{:02}", msec / 60000, msec / 1000 % 60, msec % 1000);
}

std::string Main::OutputRhythmGameResultLog(bool cleared) const {
  const RhythmGameOption::Option& launch = RhythmGameOption::option();
  std::string tap;
  if (launch.tapSettingForOpenTest == 0) tap = "LeftRight";
  if (launch.tapSettingForOpenTest == 1) tap = "TopBottom";
  std::string counts = "PlayCount:";
  for (const char* key : {PlayCountKeyOnMusicScoreNormal1, PlayCountKeyOnMusicScoreNormal2,
                          PlayCountKeyOnMusicScoreHard1, PlayCountKeyOnMusicScoreHard2,
                          PlayCountKeyOnMusicScoreVeryHard})
    counts += fmt::format("{}:{} ", key, Preferences::GetInt(key));
  std::string timings = "NotesTapTimings:";
  for (const PlayLogEntry& entry : playLogDataList) {
    if (!entry.notes) continue;
    timings += fmt::format("{{mesc:{} timing:{}}} ", static_cast<int>(entry.notes->time * 1000),
                           EnumName(entry.timing));
  }
  std::string gameOver = "GameOver:";
  if (!cleared) {
    // The last counted note's time; before any note was counted there is no last entry to read,
    // and the play's start stands in for it.
    const bool counted = !playLogDataList.empty() && playLogDataList.back().notes;
    const int msec = counted ? static_cast<int>(playLogDataList.back().notes->time * 1000) : 0;
    gameOver += GameOverTime(msec);
  }
  const std::vector<std::string> fields = {fmt::format("PlayTime:{}", LocalNow()),
                                           "Difficulty:" + DifficultyName(launch.musicScoreId),
                                           "TapScreen:" + tap,
                                           counts,
                                           fmt::format("Score:{}", scoreGauge->m_score),
                                           timings,
                                           fmt::format("Health:{}/{}", playerHP_, initPlayerHP_),
                                           fmt::format("Combo:{}", arrivalComboCount_),
                                           gameOver};
  return Join(fields, "\t");
}

Step Main::SendPlayLogAsync(std::string log) {
  using Common::Loading::LoadingManager;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::TestPostLog>();
  request->post_data.debug_text = log;
  request->post_data.device_uuid = OrbisUtil::Pf::KovPlugin::UUID();
  request->post_data.term_id = OrbisUtil::Pf::KovPlugin::TermId();
  co_await request->Send(false);
  LoadingManager::SetSimpleLoading(false, false, true, false);
}

}  // namespace TAVRO::RhythmGame
