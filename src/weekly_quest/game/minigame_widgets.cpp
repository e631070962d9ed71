/*
 * Small displays for the game screen: the challenge count, the clock, the life marks, the
 * countdown and the sheep. They show the values handed to them and decide nothing about the game.
 */
#include "weekly_quest/game/minigame_widgets.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "weekly_quest/game/minigame_data.h"

namespace TAVRO::SceneWeekQuest::Game {
namespace {

using Localize::LocalizeManager;

// Negative, because a positive turn about z runs counter-clockwise.
constexpr float kFullTurnDegrees = -360;

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::Game::SpellCount)
COMPONENT(::TAVRO::SceneWeekQuest::Game::TimerObj)
COMPONENT(::TAVRO::SceneWeekQuest::Game::HpObj)
COMPONENT(::TAVRO::SceneWeekQuest::Game::CountdownObj)
COMPONENT(::TAVRO::SceneWeekQuest::Game::SheepObj)

void SpellCount::Awake() {
  UIBase::Awake();
  SetText(textTitle, LocalizeManager::Get("WEEKQUEST_GAME_SPELLCOUNT_TITLE"));
}

void SpellCount::SetCount(const MinigameData& data) {
  // Counts the running challenge as still to do: of three, the first shows 3 and the last shows 1.
  SetText(textCurrentNum, std::to_string(kChallenges - data.CurrentChallengeCount));
  SetText(textMaxNum, Format(LocalizeManager::Get("WEEKQUEST_GAME_SPELLCOUNT_COUNT"), kChallenges));
}

void TimerObj::Set(float remainingTime) {
  // A half goes to the even neighbour, as the clock's own rounding does.
  const int shown = static_cast<int>(std::nearbyint(remainingTime));
  SetText(textTime,
          Format(LocalizeManager::Get("WEEKQUEST_GAME_REMAINING"), Format("{0:00}", shown)));
  // Share of the time used up. With 7.5 of 10 seconds left it is 0.25: the gauge is a quarter full
  // and the hand stands at -90 degrees.
  const float elapsed = (kChallengeSeconds - remainingTime) / kChallengeSeconds;
  if (imageGauge) imageGauge->fillAmount = elapsed;
  if (transHand) {
    const Vec3 angles = transHand->localEulerAngles;
    transHand->SetLocalEulerAngles({angles.x, angles.y, elapsed * kFullTurnDegrees});
  }
}

void HpObj::BreakAnimation() {
  broken = true;
  if (anim) anim->Play("Minigame_HP_Break");
}

void CountdownObj::Awake() {
  UIBase::Awake();
  SetText(text0, LocalizeManager::Get("WEEKQUEST_GAME_COUNTDOWN_0"));
  SetText(text1, LocalizeManager::Get("WEEKQUEST_GAME_COUNTDOWN_1"));
  SetText(text2, LocalizeManager::Get("WEEKQUEST_GAME_COUNTDOWN_2"));
  SetText(text3, LocalizeManager::Get("WEEKQUEST_GAME_COUNTDOWN_3"));
}

Step CountdownObj::PlayAnimation() {
  if (!anim) co_return;
  anim->Play();
  // The reference is tested again each time, since the animation may be destroyed during the wait.
  co_await While([this] { return anim && anim->isPlaying(); });
}

void SheepObj::Awake() {
  UIBase::Awake();
  PlayWait();
}

void SheepObj::PlayAnimation(Kind kind) {
  // The enumerator's name is the name of the animator state, so renaming a Kind means renaming its
  // state too.
  if (animator) animator->CrossFadeInFixedTime(EnumName(kind), 0);
}

void SheepObj::SetAnimatorEnable(bool flag) { SetEnable(animator, flag); }

}  // namespace TAVRO::SceneWeekQuest::Game
