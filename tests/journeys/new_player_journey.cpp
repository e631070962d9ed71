#include "tests/journeys/new_player_journey.h"

#include "core/scene/scene_manager.h"
#include "dance_battle/display/hearts/battle_heart_root_ui.h"
#include "dance_battle/display/hearts/battle_heart_ui.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/profile.h"
#include "devserver/player/tutorials.h"
#include "engine/render/screen.h"
#include "engine/step/time.h"
#include "engine/ui/graphics/screen_space.h"
#include "home/ui/home_ui.h"
#include "net/master/master_quest_data_manager.h"
#include "net/network_manager.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma_data_manager.h"
#include "tests/touch/touch_parts.h"
#include "touch/scene/scene_touch.h"
#include "touch/sequence/sequence_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace NewPlayerJourney {
namespace {

using TAVRO::Network::TutorialType;

/// A point of a 16:9 screen where the screen has another shape: the screens keep their middle, and
/// their corners at the window's corners.
Vec2 Centred(Vec2 at) { return {at.x + (Screen::width() - 1920) / 2.0f, at.y}; }
Vec2 TheCorner() { return {Screen::width() - 120.0f, 60}; }
constexpr Vec2 kScreenMiddle{960, 540};
/// Where a tap turns the visit's speech window on, below the character.
constexpr Vec2 kBelowTheCharacter{960, 1000};
/// What the player taps to go on, wherever it is there, before anything else.
constexpr const char* kGoingOn[] = {"Modal_TermsOfService/Ok", "Modal_Common_S/Positive",
                                    "Positive", "GameStart"};
/// What the player taps in a story, after anything else: the first answer, and the page for the
/// next line.
constexpr const char* kReading[] = {"Choices/List/Choice1", "InputForm/Texts/Rows/Answer1",
                                    "InputForm/Stamps/Rows/Answer1", "TapCatcher",
                                    "Phone_Call_Root/TapLines"};
/// What goes on at a tap anywhere: the draw's board and each card's cut-in, the lessons' messages
/// (while the UI itself is locked) and a battle's result.
constexpr const char* kAnywhere[] = {"Board", "Cutin_Card_UI/Info", "Message_Tutorial/Box",
                                     "ResultScreen/Rewards"};
constexpr const char* kTheDark[] = {"Attention_Tutorial/Dark"};
/// The battle's dancers, whose tap plays a skill once its gauge is full.
constexpr std::pair<const char*, const char*> kTeam[] = {
    {"PlayerTeam/PlayerCentre", "PlayerTeam/GaugeCentre/SkillGauge/Full/Tap"},
    {"PlayerTeam/PlayerLeft", "PlayerTeam/GaugeLeft/SkillGauge/Full/Tap"},
    {"PlayerTeam/PlayerRight", "PlayerTeam/GaugeRight/SkillGauge/Full/Tap"}};
/// The home page lesson's sweep, from the arrow's side of the screen towards the other.
constexpr Vec2 kSweepFrom{1500, 600};
constexpr Vec2 kSweepTo{900, 600};
/// How long a player watches what a tap anywhere did before the next one.
constexpr float kSecondsAfterATapAnywhere = 0.3f;

/// The visit waits for the player's next action.
bool IsWaitingForATouch() {
  using TAVRO::SceneTouch::SceneTouch;
  using TAVRO::SceneTouch::Sequence::SequenceType;
  const auto visit = SceneTouch::Instance();
  return visit && visit->SeqMng() &&
         visit->SeqMng()->CurrentSequence == static_cast<int>(SequenceType::MAIN) &&
         !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
}

/// The start-up's and the tutorials' steps in the player's rows; a kind without a row is not
/// started.
Steps StepsOf(devserver::Call& call) {
  Steps steps;
  for (const auto& row : call.Get<devserver::Tutorials>().list) {
    const auto step = TutorialStep(row->step);
    switch (TutorialType(row->type)) {
      case TutorialType::Startup:
        steps.startUp = step;
        break;
      case TutorialType::Prologue:
        steps.prologue = step;
        break;
      case TutorialType::Quest:
        steps.quest = step;
        break;
      case TutorialType::Home:
        steps.home = step;
        break;
      default:
        break;
    }
  }
  return steps;
}

}  // namespace

FirstRunPlayer::FirstRunPlayer() {
  server.WatchOperations([this](int playerId) { NoteStepsOf(playerId); });
}

FirstRunPlayer::~FirstRunPlayer() { server.WatchOperations(nullptr); }

void FirstRunPlayer::Play(const Stretch& stretch, bool killAtEachStep) {
  const int64_t start = engine::Time::frameCount();
  while (engine::Time::frameCount() - start < stretch.frames) {
    if (stretch.reached()) {
      // The stretch's last report lands before the steps are read, unless a restart is to
      // follow it: then the next stretch kills for it.
      if (!killAtEachStep) WaitForNetwork();
      RecordProperty(stretch.goal, std::to_string(engine::Time::frameCount() - start) + " frames");
      return;
    }
    if (killAtEachStep && KillIfTheStepsMoved()) continue;
    OnLook();
    if (HasFailure()) return;
    if (!Move(stretch.targets)) driver.Frames();
    if (HasFailure()) return;
  }
  FAIL() << Situation(stretch.goal);
}

bool FirstRunPlayer::KillIfTheStepsMoved() {
  Steps steps;
  {
    const std::lock_guard lock(stepsMutex_);
    if (stepChanges_ == stepChangesKilledFor_) return false;
    stepChangesKilledFor_ = stepChanges_;
    steps = stepsHeld_.back();
  }
  Relaunch();
  Launch(account_);
  taps_.push_back(fmt::format("a restart at steps {},{},{},{}", EnumName(steps.startUp),
                              EnumName(steps.prologue), EnumName(steps.quest),
                              EnumName(steps.home)));
  return true;
}

void FirstRunPlayer::NoteStepsOf(int playerId) {
  std::optional<Steps> steps;
  server.game().Edit(playerId, [&](devserver::Call& call) {
    if (call.player) steps = StepsOf(call);
  });
  // A new account before its first report holds nothing worth a restart.
  if (!steps || *steps == Steps{}) return;
  const std::lock_guard lock(stepsMutex_);
  if (!stepsHeld_.empty() && *steps == stepsHeld_.back()) return;
  stepsHeld_.push_back(*steps);
  ++stepChanges_;
}

std::optional<Steps> FirstRunPlayer::StepsOnTheServer() {
  if (TAVRO::Network::NetworkManager::PlayerId() == 0) return std::nullopt;
  Steps steps;
  OnServer([&](devserver::Call& call) { steps = StepsOf(call); });
  return steps;
}

std::vector<Steps> FirstRunPlayer::HeldSteps() const {
  const std::lock_guard lock(stepsMutex_);
  return stepsHeld_;
}

std::set<TutorialStep> FirstRunPlayer::StepsHeld(TutorialStep Steps::*tutorial) const {
  std::set<TutorialStep> held;
  for (const Steps& steps : HeldSteps()) held.insert(steps.*tutorial);
  return held;
}

std::ptrdiff_t FirstRunPlayer::FirstHeld(TutorialStep Steps::*tutorial, TutorialStep step) const {
  const std::vector<Steps> held = HeldSteps();
  const auto found =
      std::ranges::find_if(held, [&](const Steps& steps) { return steps.*tutorial == step; });
  return found == held.end() ? -1 : found - held.begin();
}

void FirstRunPlayer::ForgetEarlierSteps() {
  const std::lock_guard lock(stepsMutex_);
  if (!stepsHeld_.empty()) stepsHeld_.erase(stepsHeld_.begin(), stepsHeld_.end() - 1);
}

std::string FirstRunPlayer::NameOnTheServer() {
  std::string name;
  OnServer([&](devserver::Call& call) { name = call.Get<devserver::Profile>().user.name; });
  return name;
}

bool FirstRunPlayer::Move(std::span<const char* const> targets) {
  const engine::ScreenSurvey screen;
  if (screen.TapPoint("NameEdit/NameField")) {
    EnterNameAndBirthday();
    return true;
  }
  if (TapFirstOf(screen, std::span(&language_, 1)) || TapFirstOf(screen, kGoingOn) ||
      TapFirstOf(screen, targets) || TapFirstOf(screen, kReading))
    return true;
  if (const std::string panel = LessonPanel(screen); !panel.empty()) {
    driver.Tap(panel);
    taps_.push_back(panel);
    return true;
  }
  if (MoveInTheVisit(screen) || MoveInTheBattle(screen) || MoveInThePreparation(screen) ||
      MoveOnTheHomesPages(screen))
    return true;
  for (const char* anywhere : kAnywhere) {
    if (!screen.IsVisible(anywhere)) continue;
    driver.TapAt(Centred(kScreenMiddle));
    taps_.emplace_back(anywhere);
    driver.Seconds(kSecondsAfterATapAnywhere);
    return true;
  }
  // A lesson that darkens the screen without a word waits for a tap on the dark.
  if (TapFirstOf(screen, kTheDark)) {
    driver.Seconds(kSecondsAfterATapAnywhere);
    return true;
  }
  return false;
}

bool FirstRunPlayer::MoveOnTheHomesPages(const engine::ScreenSurvey& screen) {
  using TAVRO::SceneHome::UI::HomeUI;
  using TAVRO::Tutorial::TutorialManager;
  const auto home = HomeUI::Instance();
  if (!home || home->IsPlayingUIAnimation() || !screen.IsVisible("Arrow_Tutorial") ||
      !TutorialManager::IsTutorial(TutorialType::Home, TutorialStep::EndIntroTutorial) ||
      !TutorialManager::IsTutorial(TutorialType::HomeExtension, TutorialStep::Start))
    return false;
  driver.Press(Centred(kSweepFrom));
  driver.MoveTo(Centred(kSweepTo));
  driver.Release();
  taps_.emplace_back("a sweep to the next page");
  return true;
}

bool FirstRunPlayer::TapFirstOf(const engine::ScreenSurvey& screen,
                                std::span<const char* const> targets) {
  for (const char* target : targets) {
    if (!screen.TapPoint(target)) continue;
    if (TapNow(target)) taps_.emplace_back(target);
    return true;
  }
  return false;
}

void FirstRunPlayer::EnterNameAndBirthday() {
  // Until the first story begins the server still asks for the name, even if it has one.
  EXPECT_LT(StepsOnTheServer().value_or(Steps{}).prologue, TutorialStep::AdvPrologue)
      << "the name is asked for again after the first story began";
  constexpr int kLongestSuggestedName = 12;
  driver.Tap("NameField");
  for (int letter = 0; letter < kLongestSuggestedName; ++letter) driver.PressKey(Key::Backspace);
  driver.Type(kPlayerName);
  for (const auto [list, option] : {std::pair{"Month", "3"}, std::pair{"Day", "4"}}) {
    driver.Tap(std::string("NameEdit/Card/") + list);
    driver.Tap(engine::ByText(option));
  }
  driver.Tap("NameEdit/Ok");
  taps_.emplace_back("the name and birthday");
}

std::string FirstRunPlayer::LessonPanel(const engine::ScreenSurvey& screen) {
  using TAVRO::Data::MasterQuestDataManager;
  using TAVRO::SceneQuest::Coma::ComaDataManager;
  if (!ComaDataManager::IsExistInstance() || !screen.IsVisible("Arrow_Tutorial")) return "";
  for (const int part : {MasterQuestDataManager::GetPartID_Tutorial23_15(),
                         MasterQuestDataManager::GetPartID_Tutorial23_20()}) {
    const auto panel = ComaDataManager::Instance()->ComaOf(part);
    if (panel && screen.TapPoint(panel->gameObject()->name)) return panel->gameObject()->name;
  }
  return "";
}

bool FirstRunPlayer::MoveInTheVisit(const engine::ScreenSurvey& screen) {
  using TAVRO::SceneTouch::SceneTouch;
  if (!OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneTouch) || !SceneTouch::Instance())
    return false;
  // The present given back closes at a tap away from the character.
  if (screen.IsVisible("PresentBox/Content")) {
    driver.TapAt(TheCorner());
    taps_.emplace_back("the present given back");
    driver.Seconds(kSecondsAfterATapAnywhere);
    return true;
  }
  if (screen.IsVisible("MessageBox/EndMark")) {
    driver.TapAt(Centred(kBelowTheCharacter));
    taps_.emplace_back("a line of the visit");
    return true;
  }
  if (screen.IsVisible("MessageBox/Frame") || screen.IsVisible("Message_Tutorial/Box"))
    return false;
  // The item lesson points a dragging arrow at the item; the first lesson a swiping one at the
  // head; after them the player touches the face.
  if (screen.IsVisible("Arrow_Tutorial2") && screen.TapPoint("ItemSlot/ItemS")) {
    TouchParts::CarryItemTo(driver, driver.Locate("ItemSlot/ItemS"), driver.LocateInScene("Body"));
    taps_.emplace_back("the item to the body");
  } else if (screen.IsVisible("Arrow_Tutorial")) {
    TouchParts::Rub(driver, driver.LocateInScene("Top"));
    taps_.emplace_back("a rub of the head");
  } else if (IsWaitingForATouch()) {
    driver.TapAt(driver.LocateInScene("Face"));
    taps_.emplace_back("a touch of the face");
  } else {
    return false;
  }
  // What the touch began plays before the next look.
  driver.Seconds(kSecondsAfterATapAnywhere);
  return true;
}

bool FirstRunPlayer::MoveInThePreparation(const engine::ScreenSurvey& screen) {
  // The memory card's lesson asks for a long press, which its arrow shows filling up.
  constexpr const char* kMemoryCard = "Memory_1/Card";
  constexpr float kLongPressSeconds = 1.2f;
  if (!screen.IsVisible("Arrow_Tutorial") || !screen.TapPoint(kMemoryCard)) return false;
  driver.Hold(kMemoryCard, kLongPressSeconds);
  taps_.emplace_back("a long press on the memory card");
  return true;
}

bool FirstRunPlayer::MoveInTheBattle(const engine::ScreenSurvey& screen) {
  using TAVRO::SceneBattle::BattleHeartRootUI;
  if (!OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBattle)) return false;
  // The player plays a skill where the skill lesson points, and then each dancer's whose gauge is
  // full.
  const bool pointed = screen.IsVisible("Arrow_Tutorial");
  for (const auto& [dancer, gauge] : kTeam) {
    if ((pointed || screen.IsVisible(gauge)) && screen.TapPoint(dancer)) {
      if (TapNow(dancer)) {
        taps_.emplace_back(dancer);
        driver.Seconds(kSecondsAfterATapAnywhere);
      }
      return true;
    }
  }
  for (const auto& shown : BattleHeartRootUI::Hearts()) {
    const auto heart = shown.Lock();
    if (!heart || heart->isTap() || !heart->getRect()) continue;
    if (!screen.IsVisible(heart->gameObject()->name)) continue;
    driver.TapAt(engine::ScreenRect(*heart->getRect()).center());
    taps_.emplace_back("a heart");
    return true;
  }
  return false;
}

}  // namespace NewPlayerJourney
