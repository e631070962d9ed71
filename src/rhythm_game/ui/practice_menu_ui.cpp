/*
 * Lets the player pick a practice chart and a tap layout, then fades out and loads either the play
 * scene or the title. `Open` restores the last choices from the preferences and shows one of two
 * pages; the select methods keep the current choice and its marks in step. Both start buttons
 * share `OnStart` and both leave buttons share `OnLeave`. `isLeaving` is the common lock: once
 * either way out has begun, those buttons and the questionnaire do nothing.
 */
#include "rhythm_game/ui/practice_menu_ui.h"

#include "content/sound/cue/cri_sound_manager.h"
#include "core/fade/fade_manager.h"
#include "core/ui/button_extention.h"
#include "engine/base/preferences.h"
#include "engine/scene/scenes.h"
#include "rhythm_game/rhythm_game_option.h"

namespace TAVRO::RhythmGame {

COMPONENT(PracticeMenuUI)

namespace {

constexpr int kButtonCue = 20;
constexpr float kFadeSeconds = 0.5f;
constexpr const char* kRhythmGameScene = "SceneRhythmGame";
/// Without the practice title of its own, leaving goes back to the game's title.
constexpr const char* kLeaveScene = "SceneTitle";
constexpr const char* kLastDifficultyKey = "RhythmGamePracticeDifficulty";
constexpr const char* kLastTapTypeKey = "RhythmGamePracticeTapType";

}  // namespace

void PracticeMenuUI::Awake() {
  // A button's place in the array is the difficulty it selects; `i` is captured by value, so each
  // listener keeps its own number.
  for (int i = 0; i < static_cast<int>(buttonDifficulties.size()); ++i)
    buttonDifficulties[i]->onClick.AddListener({this, [this, i] { SelectDifficulty(i); }});
  for (int i = 0; i < static_cast<int>(buttonTapTypes.size()); ++i)
    buttonTapTypes[i]->onClick.AddListener({this, [this, i] { SelectTapType(i); }});
  buttonStart->onClick.AddListener({this, &PracticeMenuUI::OnStart});
  buttonAgain->onClick.AddListener({this, &PracticeMenuUI::OnStart});
  buttonLeave->onClick.AddListener({this, &PracticeMenuUI::OnLeave});
  buttonWindowLeave->onClick.AddListener({this, &PracticeMenuUI::OnLeave});
  buttonQuestionnaire->onClick.AddListener({this, [this] {
                                              if (isLeaving || !onQuestionnaire) return;
                                              CRISoundManager::SE()->Play(kButtonCue);
                                              onQuestionnaire();
                                            }});
}

void PracticeMenuUI::Open(bool onDifficulty, std::string resultData) {
  m_ResultData = std::move(resultData);
  const auto& charts = RhythmGameOption::MusicScoreValues();
  const int last = Preferences::GetInt(kLastDifficultyKey, m_CurrentDifficulty);
  // A stored difficulty counts only if there is a chart for it; otherwise the current one stays,
  // which is 4 until something else is chosen.
  SelectDifficulty(charts.contains(last) ? last : m_CurrentDifficulty);
  SelectTapType(
      Preferences::GetInt(kLastTapTypeKey, RhythmGameOption::option().tapSettingForOpenTest));
  gameObject()->SetActive(true);
  ShowPage(onDifficulty);
  // Set last, so `IsOpen` does not turn true on the first opening until the choices and the page
  // are in place.
  isOpen = true;
}

void PracticeMenuUI::ShowPage(bool onDifficulty) {
  rootDifficultySelect->SetActive(onDifficulty);
  rootWindowSelect->SetActive(!onDifficulty);
}

void PracticeMenuUI::SelectDifficulty(int difficulty) {
  m_CurrentDifficulty = difficulty;
  for (int i = 0; i < static_cast<int>(markDifficulties.size()); ++i)
    markDifficulties[i]->SetActive(i == difficulty);
}

void PracticeMenuUI::SelectTapType(int tap) {
  // Only 1 is kept as it is; a stored 2 or -1 becomes 0, so the value can be compared with a
  // mark's index.
  m_CurrentTapType = tap == 1 ? 1 : 0;
  for (int i = 0; i < static_cast<int>(markTapTypes.size()); ++i)
    markTapTypes[i]->SetActive(i == m_CurrentTapType);
}

void PracticeMenuUI::OnStart() {
  if (isLeaving) return;
  CRISoundManager::SE()->Play(kButtonCue);
  // Set before the coroutine starts, so a second press during the fade cannot load a scene twice.
  isLeaving = true;
  StartCoroutine(StartAsync());
}

void PracticeMenuUI::OnLeave() {
  if (isLeaving) return;
  CRISoundManager::SE()->Play(kButtonCue);
  isLeaving = true;
  StartCoroutine(LeaveAsync());
}

Step PracticeMenuUI::StartAsync() {
  // Choices are stored only when a play starts; leaving does not save them.
  Preferences::SetInt(kLastDifficultyKey, m_CurrentDifficulty);
  Preferences::SetInt(kLastTapTypeKey, m_CurrentTapType);
  RhythmGameOption::SetOptionForOpenTest(m_CurrentDifficulty, m_CurrentTapType);
  bool faded = false;
  // The wait applies only when `FadeOut` returns true. `faded` lives in the coroutine's frame, so
  // the captured reference stays valid across the frames spent waiting.
  if (FadeManager::FadeOut(kFadeSeconds, {this, [&faded] { faded = true; }}))
    while (!faded) co_await NextFrame();
  Scenes::Load(kRhythmGameScene);
}

Step PracticeMenuUI::LeaveAsync() {
  bool faded = false;
  if (FadeManager::FadeOut(kFadeSeconds, {this, [&faded] { faded = true; }}))
    while (!faded) co_await NextFrame();
  Scenes::Load(kLeaveScene);
}

}  // namespace TAVRO::RhythmGame
