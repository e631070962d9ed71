/*
 * Runs the guided battle's lessons as coroutines that lay a filter, a message window and an arrow
 * over the screen. StartStepProc explains the gauges and the clock, SkillGaugeStep points at one
 * dancer and waits for a skill, and SkillEndStepProc gives the last lessons and records the
 * progress that Init tests. The setters must have supplied the rects and the animation actions
 * before the steps that use them run. The two skill steps stop the battle clock while they talk,
 * and each raises its own flag first so that it runs once.
 */
#include "dance_battle/tutorial/battle_tutorial_controller.h"

#include <fmt/format.h>

#include "content/localize/localize_manager.h"
#include "dance_battle/scene/battle_child.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/system/stage_data.h"
#include "data/tutorial/tutorial_manager.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleTutorialController)
namespace {

using Network::TutorialType;
using Tutorial::Arrow;
using Tutorial::Filter;
using Tutorial::Message;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

/// Lowers both demonstration scores back to empty.
constexpr int kDemonstrationReset = 100000;
// Lessons are numbered by the suffix of their text key: 0 to 14 belong to StartStepProc, 15 to the
// skill gauge and 16 to 19 to the end of the skill. Lessons 0 to 6 are written as literals there,
// so shifting a number means changing both places.
constexpr int kScoreGaugeLesson = 15;
constexpr int kFirstSkillLesson = 16;
constexpr int kLastStartLesson = 14;
constexpr int kFirstListLesson = 7;
constexpr int kLastSkillLesson = 19;

// Key(15) gives TUTORIAL_MESSAGE_23_17_15.
std::string Key(int number) { return fmt::format("TUTORIAL_MESSAGE_23_17_{}", number); }

}  // namespace

Ref<BattleTutorialController> BattleTutorialController::instance() {
  return BattleChild<BattleTutorialController>([](BattleTutorialController& made) { made.Init(); });
}

void BattleTutorialController::Init() {
  // Progress is read once, when the controller is made. Recording the step in SkillEndStepProc
  // does not change IsTutorial, so the isEnd flags are what keep the skill lessons from repeating
  // in this battle.
  IsTutorial = TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::Touch);
  isPlaySkillEndStep = false;
}

bool BattleTutorialController::IsCanSkill(int charaNo) const {
  // During the tutorial only the dancer given to SetCharaRect may use a skill. The limit is lifted
  // when the gauge lesson starts, not when it ends, because SkillGaugeStep raises the flag first.
  return !IsTutorial || isEndSkillGaugeStep || charaNo == skillCharaNo;
}

void BattleTutorialController::SetScoreGaugeRect(Ref<Transform> rect, Ref<Transform> arrowRect,
                                                 Ref<Transform> lineRect,
                                                 Ref<Transform> lineTweenRect,
                                                 Ref<Transform> tweenRect,
                                                 Ref<Transform> rect_enemy) {
  scoreGaugeRect = std::move(rect);
  scoreGaugeArrowRect = std::move(arrowRect);
  scoreGaugeLineRect = std::move(lineRect);
  scoreGaugeLineTweenRect = std::move(lineTweenRect);
  scoreGaugeTweenRect = std::move(tweenRect);
  scoreGaugeRect_enemy = std::move(rect_enemy);
}

void BattleTutorialController::SetCharaAnimAction(Action<> animStop, Action<> animResume) {
  StopChara = std::move(animStop);
  resumeChara = std::move(animResume);
}

// Both values must belong to the same dancer: the arrow points at the rect, while IsCanSkill
// admits the number.
void BattleTutorialController::SetCharaRect(Ref<Transform> rect, int charaNo) {
  charaRect = std::move(rect);
  skillCharaNo = charaNo;
}

void BattleTutorialController::StopClock() {
  // Without a timer the lessons still run, with no clock to hold.
  if (timer) timer->StopTimer();
}
void BattleTutorialController::StartClock() {
  if (timer) timer->StartTimer();
}

void BattleTutorialController::ShowTween(const Ref<Transform>& rect, bool shown) {
  if (rect) SetActive(rect->gameObject(), shown);
}

// Leaves the window open after the tap, so consecutive lessons turn pages in one window; the
// caller closes it when the run is over.
Step BattleTutorialController::Say(Ref<Message> message, std::string key, bool isSpecial) {
  co_await message->Open(Localize::LocalizeManager::Get(key), isSpecial);
  co_await message->WaitTap();
  // The tap that turned this page must not turn the next one in the same frame.
  co_await NextFrame();
}

Step BattleTutorialController::TapAnywhere(Ref<Filter> filter) {
  bool tapped = false;
  filter->OnClick = {this, [&tapped] { tapped = true; }};
  co_await Until([&] { return tapped; });
  // The handler refers to the local tapped, which dies with this coroutine, so it has to be
  // removed before returning.
  filter->OnClick = nullptr;
  // The message that follows waits for a finger lifted: this tap's own would turn its page at once.
  co_await NextFrame();
}

// Unlike the two skill steps, this one neither stops nor starts the clock; that is left to its
// caller.
Step BattleTutorialController::StartStepProc() {
  if (!IsTutorial) co_return;
  const Ref<Filter> filter = TutorialManager::CreateFilter();
  const Ref<Message> message = TutorialManager::CreateMessage(filter->transform());
  // The window's own place covers the score bars and the clock that these lessons point at and
  // light, so that the lit gauge would sit under the words about it. The top place is just below
  // them.
  message->SetPos(ToInt(Message::Position::Top));
  for (int lesson = 0; lesson <= 3; ++lesson) co_await Say(message, Key(lesson));
  co_await message->Close();
  Ref<Arrow> arrow = TutorialManager::CreateArrow(filter->transform());
  arrow->SetTarget(scoreGaugeLineRect, 0, 0);
  arrow->SetDir(ToInt(Arrow::ArrowDir::TopRight));
  ShowTween(scoreGaugeLineTweenRect, true);
  filter->SetUnmask({scoreGaugeLineRect});
  co_await TapAnywhere(filter);
  ShowTween(scoreGaugeLineTweenRect, false);
  filter->RemoveUnmask();
  Destroy(arrow->gameObject());
  co_await Say(message, Key(4));
  co_await message->Close();
  // The demonstration: the gauges fill as a won battle would, and empty again.
  const auto& stage = BattleSystem::stageData().stage();
  const int shown = stage->value_lv1 + stage->value_lv2;
  ScoreController::player()->ScoreVariation(shown);
  // The product comes first because 2 / 3 alone is 0 in integers: level values of 100 and 200 show
  // 300 for the player and 200 for the rival.
  ScoreController::enemy()->ScoreVariation(shown * 2 / 3);
  ShowTween(scoreGaugeTweenRect, true);
  filter->SetUnmask({scoreGaugeRect, scoreGaugeRect_enemy});
  co_await TapAnywhere(filter);
  ShowTween(scoreGaugeTweenRect, false);
  // The wait below needs a total of exactly 0, so this relies on ScoreVariation stopping there,
  // and on the reset being at least as large as the score shown.
  ScoreController::player()->ScoreVariation(-kDemonstrationReset);
  ScoreController::enemy()->ScoreVariation(-kDemonstrationReset);
  co_await Until([] { return ScoreController::player()->totalScore == 0; });
  arrow = TutorialManager::CreateArrow(filter->transform());
  arrow->SetTarget(scoreGaugeArrowRect, 0, 0);
  arrow->SetDir(ToInt(Arrow::ArrowDir::TopRight));
  filter->SetUnmask({scoreGaugeRect});
  co_await Say(message, Key(5));
  co_await message->Close();
  // The same arrow moves on from the gauge to the clock and keeps its direction.
  arrow->SetTarget(timerRect, 0, 0);
  filter->SetUnmask({timerRect});
  co_await Say(message, Key(6));
  co_await message->Close();
  Destroy(arrow->gameObject());
  filter->RemoveUnmask();
  for (int lesson = kFirstListLesson; lesson <= kLastStartLesson; ++lesson)
    co_await Say(message, Key(lesson));
  co_await message->Close();
  Destroy(message->gameObject());
  Destroy(filter->gameObject());
}

void BattleTutorialController::SkillGaugeStep() {
  if (!IsTutorial || isEndSkillGaugeStep) return;
  // Raised before the coroutine starts, so a second call during the lesson cannot open another
  // filter.
  isEndSkillGaugeStep = true;
  StartCoroutine(SkillGaugeStepProc());
}

Step BattleTutorialController::SkillGaugeStepProc() {
  const auto skills = ActiveSkillController::instance();
  StopClock();
  isWaitTap = true;
  // A rival's skill already under way has stopped the dancers it must; stopping its own dancer
  // too froze the opening its skill waits on, and the guided battle hung there for good.
  if (!(skills && skills->isUseSkill)) StopChara();
  const Ref<Filter> filter = TutorialManager::CreateFilter();
  const Ref<Message> message = TutorialManager::CreateMessage(filter->transform());
  message->SetPos(ToInt(Message::Position::Bottom));
  co_await Say(message, Key(kScoreGaugeLesson));
  co_await message->Close();
  Destroy(message->gameObject());
  const Ref<Arrow> arrow = TutorialManager::CreateArrow(filter->transform());
  arrow->SetTarget(charaRect, 0, 0);
  filter->SetUnmask({charaRect});
  // Three things end the wait: the battle finishing, a skill coming into use, or isWaitTap being
  // cleared from outside this coroutine. Without the first, a battle that ended meanwhile would
  // leave the filter up.
  co_await Until([&] {
    return BattleSystem::Flags().IsBattleFinish || (skills && skills->isUseSkill) || !isWaitTap;
  });
  Destroy(arrow->gameObject());
  Destroy(filter->gameObject());
  co_await NextFrame();
  // A skill in use goes on with the clock and dancers as they are; restarting them here would let
  // time run during it. After the other two endings nothing else in this step would release them,
  // so it does so itself.
  if (skills && skills->isUseSkill) co_return;
  resumeChara();
  StartClock();
}

Step BattleTutorialController::SkillEndStepProc() {
  if (!IsTutorial || isEndSkillEndStep) co_return;
  // isEndSkillEndStep stays set and bars a second run, while isPlaySkillEndStep is true only as
  // long as the lessons are showing.
  isEndSkillEndStep = isPlaySkillEndStep = true;
  StopClock();
  const Ref<Filter> filter = TutorialManager::CreateFilter();
  const Ref<Message> message = TutorialManager::CreateMessage(filter->transform());
  // The first lesson stands outside the loop because it alone opens the window in its special
  // form.
  co_await Say(message, Key(kFirstSkillLesson), true);
  co_await message->Close();
  for (int lesson = kFirstSkillLesson + 1; lesson <= kLastSkillLesson; ++lesson)
    co_await Say(message, Key(lesson));
  co_await message->Close();
  Destroy(message->gameObject());
  Destroy(filter->gameObject());
  StartClock();
  isPlaySkillEndStep = false;
  // Recorded after the last lesson, so a battle broken off earlier leaves the step unrecorded.
  TutorialManager::SetTutorialStep(TutorialType::Prologue, TutorialStep::Touch, true);
}

}  // namespace TAVRO::SceneBattle
