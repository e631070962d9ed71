/*
 * Runs the screen of one game as a set of steps for the state machine that Init starts. InitGame
 * lays out the widgets for the difficulty, and InitChallenge draws an order and shows it.
 * CheckTouchSpell judges the first finger against that order; SuccessOrder and FailuerOrder then
 * play the outcome and move the counters in the shared game data. PlayEnd picks the ending from
 * the number of challenges counted. Touch and line effects run beside this flow as coroutines that
 * destroy their own copies.
 */
#include "weekly_quest/game/minigame_main.h"

#include <algorithm>
#include <cmath>

#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "core/animation/animation_event_func.h"
#include "core/input/back_button_manager.h"
#include "core/ui/canvas_extension.h"
#include "core/ui/text/text_button.h"
#include "engine/input/input.h"
#include "weekly_quest/game/minigame_result.h"
#include "weekly_quest/game/minigame_widgets.h"
#include "weekly_quest/game/sequence/minigame_seq_manager.h"
#include "weekly_quest/game/spell_text.h"

namespace TAVRO::SceneWeekQuest::Game {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr float kBgmFadeSeconds = 0.5f;
constexpr float kIncantationSeconds = 1.0f;
constexpr int kSixCircles = 0;
constexpr int kFiveCircles = 1;
constexpr int kThreeCircles = 2;
// Cue numbers arrive from the animation's events; OnAnimationCue ignores other numbers.
constexpr int kCueIncantation = 1;
constexpr int kCueOpenBox = 2;
constexpr float kRadiansToDegrees = 57.29578f;

// Gives the index into circleRoots, which must therefore hold the six, five and three circle
// layouts in this order. A count other than 3 or 5 gets the first.
int LayoutFor(int circles) {
  if (circles == 3) return kThreeCircles;
  if (circles == 5) return kFiveCircles;
  return kSixCircles;
}

std::vector<Ref<ParticleSystem>> ParticlesOf(const Ref<GameObject>& object) {
  return object ? object->GetComponentsInChildren<ParticleSystem>(true)
                : std::vector<Ref<ParticleSystem>>();
}

bool AnyAlive(const std::vector<Ref<ParticleSystem>>& particles) {
  // An empty reference counts as finished, so a wait on this also ends when the particles were
  // destroyed elsewhere.
  return std::ranges::any_of(particles,
                             [](const Ref<ParticleSystem>& p) { return p && p->IsAlive(true); });
}

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::Game::MinigameMain)

void MinigameMain::Awake() {
  UIBase::Awake();
  // These three objects are templates: they stay hidden, and copies of them are placed and shown.
  SetActive(transTouchEffect, false);
  SetActive(goFxIncantationKira, false);
  SetActive(goFxTapKira, false);
  if (canvas) CanvasExtension::SetCanvasCamera(canvas);
  SetBackButton();
}

void MinigameMain::Init(Network::DifficultyType difficultyType,
                        Shared<MinigameData::WeekQuestRow> weekQuest) {
  // The steps below use the data without a check, so it must exist before the machine starts.
  data = std::make_unique<MinigameData>(difficultyType, std::move(weekQuest));
  // The machine's first states run at once; set up after them, the pause button would stay off
  // for a game whose intro has nothing to wait for.
  if (buttonPause) {
    buttonPause->Init("", {this, &MinigameMain::OnBack});
    buttonPause->SetButtonInteractable(false);
  }
  if (animationEvent) animationEvent->OnEvent = {this, &MinigameMain::OnAnimationCue};
  const auto manager = New<Sequence::MinigameSeqManager>();
  // Stored before Start, since the first states already run inside that call.
  seqManager = manager;
  manager->Start(this);
}

// The incantation cue also releases PlayStart, which waits for the flag set here.
void MinigameMain::OnAnimationCue(int cue) {
  if (cue == kCueIncantation) {
    SePlayer::PlaySE(SeId::WeekQuest_SpellAllStart);
    SePlayer::PlaySE(SeId::WeekQuest_SpellStart);
    bPlaySeMinigameIn = true;
  } else if (cue == kCueOpenBox) {
    SePlayer::PlaySE(SeId::WeekQuest_OpenBox);
  }
}

void MinigameMain::CrossFade(std::string_view state) {
  if (animator) animator->CrossFadeInFixedTime(state, 0);
}

void MinigameMain::InitGame() {
  ::Sound::Manager::PlayBGM("weekly_quest_bgm002", ::Sound::BgmFadeType::CrossFade, kBgmFadeSeconds,
                            true);
  // Cleared so that PlayStart waits for the cue of this game and not that of an earlier one.
  bPlaySeMinigameIn = false;
  const DifficultyData& difficulty = data->GetDifficultyData();
  for (int i = 0; i < static_cast<int>(spellTexts.size()); ++i) {
    const bool shown = i < difficulty.tapSpellNum;
    SetActive(spellTexts[i], shown);
    if (shown) spellTexts[i]->Init(spells);
  }
  // Lives past the marks the layout holds play without a mark.
  for (int i = 0; i < static_cast<int>(hpObjs.size()); ++i) SetActive(hpObjs[i], i < data->MaxLife);
  // All circles are hidden before the needed ones are shown. ShownCircleOf and CheckTouchSpell
  // skip hidden circles, so a spell number left on one of them cannot match.
  for (const Ref<CircleSpellObj>& circle : circleSpells) SetActive(circle, false);
  for (int i = 0; i < std::min<int>(difficulty.maxCircleSpellNum, circleSpells.size()); ++i) {
    SetActive(circleSpells[i], true);
    circleSpells[i]->Init(spells);
  }
  const int layout = LayoutFor(difficulty.maxCircleSpellNum);
  for (int i = 0; i < static_cast<int>(circleRoots.size()); ++i)
    SetActive(circleRoots[i], i == layout);
  if (layout < static_cast<int>(circleRoots.size())) {
    const auto& slots = circleRoots[layout]->Slots();
    // The smallest of the three counts keeps both indexes in range when a layout has fewer slots,
    // or the screen fewer circles, than the difficulty asks for.
    const int placed = std::min<int>({difficulty.maxCircleSpellNum, static_cast<int>(slots.size()),
                                      static_cast<int>(circleSpells.size())});
    for (int j = 0; j < placed; ++j) {
      const Ref<Transform> circle = circleSpells[j]->transform();
      // The slot becomes the circle's parent, which is where SlotOf later finds it. The circle's
      // own offset is then zeroed to centre it there.
      circle->SetParent(slots[j], false);
      circle->anchoredPosition = Vec2(0);
      circle->SetLocalPosition(Vec3(0));
    }
  }
  if (sheepObj) {
    sheepObj->SetAnimatorEnable(true);
    sheepObj->PlayWait();
  }
  // A second loop would put two effects under each touch, so a running one is kept when InitGame
  // is called again.
  if (!coTouchEffect.IsRunning()) coTouchEffect = StartCoroutine(TouchEffectLoop());
  // Fetched at the start of the game, so the pictures have its whole length to arrive before
  // PlayEnd needs one.
  if (data->WeekQuest) MinigameResult::Preload(data->WeekQuest->order_id);
}

void MinigameMain::InitChallenge() {
  // Comes first: the texts, circles, timer and count below all read what it draws and resets.
  data->InitChallenge();
  const int orderLength = static_cast<int>(data->SpellOrders.size());
  for (int i = 0; i < std::min<int>(orderLength, spellTexts.size()); ++i)
    spellTexts[i]->SetSpell(data->SpellOrders[i]);
  // The cursor hangs under the text of the spell to trace next, so a new order puts it back under
  // the first.
  if (transSpellCursor && !spellTexts.empty())
    transSpellCursor->SetParent(spellTexts[0]->transform(), false);
  const int circles = std::min<int>(data->CircleSpells.size(), circleSpells.size());
  for (int i = 0; i < circles; ++i) circleSpells[i]->SetSpell(data->CircleSpells[i]);
  SetTimer();
  SetSpellCount();
  for (const Ref<SpellText>& entry : spellTexts)
    if (entry && entry->gameObject()->activeSelf()) entry->InitAnimation();
  for (int i = 0; i < circles; ++i) circleSpells[i]->InitAnimation();
  // Lines left from the previous order stop emitting here. Their objects are not destroyed at this
  // point; DestroyWhenDone does that once the last particles are gone.
  for (const Ref<ParticleSystem>& kira : tapKiras)
    if (kira) kira->Stop(true);
  tapKiras.clear();
  // If the intro's cue has not come yet, the cue itself plays these sounds. Once it has come, the
  // flag stays set and each later order plays them here.
  if (bPlaySeMinigameIn) {
    SePlayer::PlaySE(SeId::WeekQuest_SpellAllStart);
    SePlayer::PlaySE(SeId::WeekQuest_SpellStart);
  }
}

Step MinigameMain::PlayStart() {
  // Without an animator no cue would come and the wait below would not end.
  if (!animator) co_return;
  CrossFade("Minigame_In");
  co_await Until([this] { return bPlaySeMinigameIn; });
}

std::optional<Vec2> MinigameMain::TouchPosition() const {
  const auto touches = Input::touches();
  if (touches.empty()) return std::nullopt;
  return touches.front().position;
}

Vec3 MinigameMain::ToWorld(Vec2 screen) const {
  const Ref<Camera> camera = canvas ? canvas->drawingCamera() : nullptr;
  // Without a drawing camera the screen point is used unchanged as the world point.
  return camera ? camera->ScreenToWorldPoint(Vec3(screen, 0)) : Vec3(screen, 0);
}

// The shown circles take their numbers from a shuffle without repeats, so one match at most is
// expected and the first is returned.
Ref<CircleSpellObj> MinigameMain::ShownCircleOf(int spellNo) const {
  for (const Ref<CircleSpellObj>& circle : circleSpells)
    if (circle && circle->gameObject()->activeSelf() && circle->SpellNo == spellNo) return circle;
  return nullptr;
}

// Judges a circle when the finger enters it, not while it rests there. With the order 4 0 2 and
// CurrentSpellOrder at 1, entering circle 4 gives None, circle 0 gives Success and circle 2 gives
// Failure.
MinigameMain::TouchState MinigameMain::CheckTouchSpell() {
  const auto screen = TouchPosition();
  Ref<CircleSpellObj> hit;
  if (screen) {
    const Vec3 world = ToWorld(*screen);
    for (const Ref<CircleSpellObj>& circle : circleSpells) {
      if (circle && circle->gameObject()->activeInHierarchy() && circle->IsTouch(world)) {
        hit = circle;
        break;
      }
    }
  }
  if (!hit) {
    // Leaving the circles forgets the last one, so touching the same wrong circle again counts as
    // a new failure.
    prevTouchSpell = nullptr;
    return TouchState::None;
  }
  if (Ref<CircleSpellObj>(prevTouchSpell) == hit) return TouchState::None;
  // End of the part already traced, held to the order's length.
  const auto traced =
      data->SpellOrders.begin() + std::min<int>(data->CurrentSpellOrder, data->SpellOrders.size());
  // A finger may slide back across traced circles without a penalty. They do not replace
  // prevTouchSpell either.
  if (std::find(data->SpellOrders.begin(), traced, hit->SpellNo) != traced) return TouchState::None;
  // Remembered for both results: it stops a second verdict on the same circle, and FailuerOrder
  // reads it to find the circle to mark.
  prevTouchSpell = hit;
  // The length is tested first because CurrentSpellOrder equals it once the order is complete.
  const bool next = data->CurrentSpellOrder < static_cast<int>(data->SpellOrders.size()) &&
                    hit->SpellNo == data->SpellOrders[data->CurrentSpellOrder];
  return next ? TouchState::Success : TouchState::Failure;
}

// Looks at the texts and circles until none is animating; it starts no animation itself.
Step MinigameMain::WaitSpellAnimation() {
  co_await While([this] {
    const auto animating = [](const auto& widget) { return widget && widget->IsAnimation(); };
    return std::ranges::any_of(spellTexts, animating) ||
           std::ranges::any_of(circleSpells, animating);
  });
}

// Needs CurrentSpellOrder to be inside the order, as the spell at that index is read directly.
Step MinigameMain::SuccessOrder() {
  const int index = data->CurrentSpellOrder;
  if (index < static_cast<int>(spellTexts.size())) spellTexts[index]->PlaySuccess();
  if (const auto circle = ShownCircleOf(data->SpellOrders[index])) circle->PlaySuccess();
  // Must run before the index moves on, because it reads CurrentSpellOrder to find the circle just
  // traced and the one before.
  PlaySuccessEffect();
  data->CurrentSpellOrder += 1;
  if (data->CurrentSpellOrder < static_cast<int>(data->SpellOrders.size())) {
    SePlayer::PlaySE(SeId::WeekQuest_SpellSuccess);
    if (transSpellCursor && data->CurrentSpellOrder < static_cast<int>(spellTexts.size()))
      transSpellCursor->SetParent(spellTexts[data->CurrentSpellOrder]->transform(), false);
    // Within an order there is no wait, so the next circle can be touched while these animations
    // still play.
    co_return;
  }
  // The count rises later, in NextChallenge, so in the last of three orders it is still 2 here and
  // needs the added 1.
  if (data->CurrentChallengeCount + 1 >= SpellCount::kChallenges) SetActive(buttonPause, false);
  SePlayer::PlaySE(SeId::WeekQuest_SpellComplete);
  if (sheepObj) sheepObj->PlaySuccess();
  CrossFade("Minigame_Incantation_Success");
  co_await Seconds(kIncantationSeconds);
  // The circles leave only after the incantation has had its second, and the step ends when they
  // are gone.
  for (const Ref<CircleSpellObj>& circle : circleSpells)
    if (circle && circle->gameObject()->activeSelf()) circle->PlaySuccessOut();
  co_await WaitSpellAnimation();
}

// Leaves CurrentSpellOrder alone, so after a wrong touch the same spell is still the one to trace.
Step MinigameMain::FailuerOrder(bool bTimeout) {
  const int index = data->CurrentSpellOrder;
  const bool hasEntry = index < static_cast<int>(spellTexts.size());
  if (hasEntry) spellTexts[index]->PlayFailure();
  if (sheepObj) sheepObj->PlayFailure();
  CrossFade(bTimeout ? "Minigame_Incantation_Miss" : "Minigame_spellMiss");
  Ref<CircleSpellObj> failed;
  // Empty when no circle is under the finger, as can happen at a time-out; then no circle plays
  // the failure.
  if (const Ref<CircleSpellObj> touched = prevTouchSpell) {
    failed = ShownCircleOf(touched->SpellNo);
    if (failed) failed->PlayFailure();
  }
  SePlayer::PlaySE(bTimeout ? SeId::WeekQuest_TimeOver : SeId::WeekQuest_SpellFailure);
  data->CurrentLife -= 1;
  // Marks break from the last to the first: with 3 lives the first miss leaves 2 and breaks the
  // mark at index 2. A miss at 0 gives -1, which has no mark and takes the pause button away. With
  // 5 lives and 3 marks, the first two misses break none.
  if (data->CurrentLife < 0) {
    SetActive(buttonPause, false);
  } else if (data->CurrentLife < static_cast<int>(hpObjs.size())) {
    hpObjs[data->CurrentLife]->BreakAnimation();
  }
  co_await WaitSpellAnimation();
  // After a wrong touch the text and the circle return to their normal look, and the order goes
  // on.
  if (hasEntry) spellTexts[index]->InitAnimation();
  if (!bTimeout) {
    if (failed) failed->InitAnimation();
    co_return;
  }
  // A time-out ends the order, so the circles traced so far, those before index, play their exit.
  for (int i = 0; i < index; ++i) {
    if (const auto circle = ShownCircleOf(data->SpellOrders[i])) circle->PlaySuccessOut();
  }
  // These exits began after the wait above, so they need one of their own.
  co_await While([this] {
    return std::ranges::any_of(circleSpells, [](const auto& c) { return c && c->IsAnimation(); });
  });
}

// Counts the challenge just ended and tells whether another follows: with three, the calls give
// true, true and false.
bool MinigameMain::NextChallenge() {
  data->CurrentChallengeCount += 1;
  return data->CurrentChallengeCount < SpellCount::kChallenges;
}

Step MinigameMain::PlayEnd() {
  SetActive(buttonPause, false);
  // Ends the warning sound that PlayCountFrame may have started.
  SePlayer::StopSE(SeId::WeekQuest_Hurryup);
  const int done = data->CurrentChallengeCount;
  if (done == 0) {
    SePlayer::PlaySE(SeId::WeekQuest_GameFailure);
    // Stays off until InitGame turns it on again.
    if (sheepObj) sheepObj->SetAnimatorEnable(false);
    CrossFade("Minigame_ResultFailure");
    co_return;
  }
  SePlayer::PlaySE(SeId::WeekQuest_GameSuccess);
  // The state numbers run against the count: 3 plays the first, 2 the second and 1 the third. A
  // full count also selects the special picture below.
  CrossFade(done >= 3   ? "Minigame_ResultSuccess_1"
            : done == 2 ? "Minigame_ResultSuccess_2"
                        : "Minigame_ResultSuccess_3");
  if (result && data->WeekQuest) result->Init(data->WeekQuest->order_id, done >= 3);
}

Step MinigameMain::Resume() {
  // Without a countdown the game resumes at once.
  if (!countdown) co_return;
  SetActive(countdown, true);
  co_await countdown->PlayAnimation();
  SetActive(countdown, false);
}

void MinigameMain::PlayCountFrame() {
  SePlayer::PlaySE(SeId::WeekQuest_Hurryup);
  CrossFade("Minigame_CountFrame");
}

void MinigameMain::ResetAnimator() { CrossFade("Stay"); }
void MinigameMain::SetTimer() {
  if (timer) timer->Set(data->CurrentChallengeRemainingTime);
}
void MinigameMain::SetSpellCount() {
  if (spellCount) spellCount->SetCount(*data);
}
void MinigameMain::SetPauseButtonEnable(bool flag) {
  if (buttonPause) buttonPause->SetButtonInteractable(flag);
}
void MinigameMain::SetBackButton() {
  BackButtonManager::SetBackAction({this, &MinigameMain::OnBack});
}
void MinigameMain::RemoveBackButton() {
  BackButtonManager::DelBackAction({this, &MinigameMain::OnBack});
}

// Serves the pause button and the back action alike. It just flips the flag, so a second call
// lifts the pause.
void MinigameMain::OnBack() {
  BackButtonManager::BackStop(true);
  if (data) data->IsPause = !data->IsPause;
}

void MinigameMain::OnApplicationPause(bool paused) {
  // Sets the flag and does not flip it: a game already paused stays so, and coming back to the
  // foreground does not resume play.
  if (paused && data) data->IsPause = true;
}

Ref<Transform> MinigameMain::SlotOf(const Ref<CircleSpellObj>& circle) const {
  return circle ? circle->transform()->parent() : nullptr;
}

// Circles 218 apart give 50.
float MinigameMain::LineScale(Vec2 from, Vec2 to) {
  return glm::length(to - from) / kLineUnit * 100;
}

int MinigameMain::LiveLineEffects() const {
  return static_cast<int>(std::ranges::count_if(
      lineEffects, [](const Ref<GameObject>& e) { return static_cast<bool>(e); }));
}

// Puts a sparkle on the circle just traced and, from the second spell on, a line from the previous
// circle to it.
void MinigameMain::PlaySuccessEffect() {
  const int index = data->CurrentSpellOrder;
  const auto current = ShownCircleOf(data->SpellOrders[index]);
  if (const Ref<Transform> slot = SlotOf(current); slot && goFxTapKira) {
    const Ref<GameObject> sparkle = Instantiate(goFxTapKira, slot);
    sparkle->transform()->SetLocalPosition(Vec3(0));
    sparkle->SetActive(true);
    StartCoroutine(DestroyWhenDone(sparkle));
  }
  if (index == 0 || !goFxIncantationKira) return;
  const auto previous = ShownCircleOf(data->SpellOrders[index - 1]);
  const Ref<Transform> from = SlotOf(previous);
  const Ref<Transform> to = SlotOf(current);
  if (!from || !to) return;
  const Ref<GameObject> line =
      Instantiate(goFxIncantationKira, goFxIncantationKira->transform()->parent());
  // World positions place the line halfway between the slots. Its angle and size come from the
  // slots' local positions, the units kLineUnit is measured in. A step of (218, 218) gives 45
  // degrees, a length of about 308 and a scale of about 0.71.
  Vec3 middle = (from->position() + to->position()) * 0.5f;
  middle.z = 0;
  line->transform()->SetPosition(middle);
  const Vec2 d = Vec2(to->localPosition()) - Vec2(from->localPosition());
  line->transform()->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * kRadiansToDegrees});
  // The line's effect is made for two circles kLineUnit apart; the whole effect, its particles
  // too, grows or shrinks with the distance between these two. Particles here are drawn in the UI
  // by their object's scale: there is no particle renderer of its own to scale.
  const float scale = LineScale(Vec2(from->localPosition()), Vec2(to->localPosition())) / 100;
  line->transform()->localScale = Vec3(scale);
  line->SetActive(true);
  // Collected so that InitChallenge can stop them when the next order begins.
  for (const Ref<ParticleSystem>& particle : ParticlesOf(line)) tapKiras.push_back(particle);
  // References to lines already destroyed are dropped here, which keeps the list from growing over
  // a game.
  std::erase_if(lineEffects, [](const Ref<GameObject>& e) { return !e; });
  lineEffects.push_back(line);
  StartCoroutine(DestroyWhenDone(line));
}

// The reference is taken by value so that the coroutine keeps its own copy while it is suspended.
Step MinigameMain::DestroyWhenDone(Ref<GameObject> effect) {
  const auto particles = ParticlesOf(effect);
  // One frame for the new particles to start; tested at once, they could look finished already.
  co_await NextFrame();
  co_await While([&particles] { return AnyAlive(particles); });
  if (effect) Destroy(effect);
}

Step MinigameMain::TouchEffectLoop() {
  while (true) {
    const auto touches = Input::touches();
    // Began marks the start of a touch, so a finger held down gets one effect.
    const bool began = !touches.empty() && touches.front().phase == TouchPhase::Began;
    const Ref<Camera> camera = canvas ? canvas->drawingCamera() : nullptr;
    if (began && camera && transTouchEffect) {
      const Ref<GameObject> effect =
          Instantiate(transTouchEffect, transTouchEffect->transform()->parent());
      effect->transform()->SetPosition(ToWorld(touches.front().position));
      effect->transform()->SetLocalEulerAngles(Vec3(0));
      effect->SetActive(true);
      // Each effect is followed by its own coroutine, so an old one can fade while the loop
      // already serves the next touch.
      StartCoroutine(FollowTouch(effect));
    }
    // Hands control back every frame; without it the endless loop would never yield.
    co_await NextFrame();
  }
}

Step MinigameMain::FollowTouch(Ref<GameObject> effect) {
  const auto particles = ParticlesOf(effect);
  co_await NextFrame();
  while (effect) {
    const auto touches = Input::touches();
    if (touches.empty() || touches.front().IsLifted()) break;
    effect->transform()->SetPosition(ToWorld(touches.front().position));
    co_await NextFrame();
  }
  // Once the finger is up the effect stops emitting, and the copy goes when its remaining
  // particles have died.
  for (const Ref<ParticleSystem>& particle : particles)
    if (particle) particle->Stop(true);
  co_await While([&particles] { return AnyAlive(particles); });
  if (effect) Destroy(effect);
}

}  // namespace TAVRO::SceneWeekQuest::Game
