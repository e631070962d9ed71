/*
 * Plays the gacha scene's animations for callers that hold no reference to its components. A
 * component enters itself in a shared record on Awake and leaves it on OnDestroy, and the static
 * Call methods look there for the one to play. The reveal and noise calls go through CallLive,
 * which still reports the end when nobody is registered. The book does more: it remembers the
 * gacha to show, lets an event of the clip swap the page, and keeps input off while the page
 * turns.
 */
#include "gacha/animation/gacha_animation.h"

#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "data/gacha/gacha_data_manager.h"
#include "engine/anim/clip_event_call.h"
#include "gacha/animation/gacha_clip_players.h"
#include "gacha/top/gacha_top.h"

namespace TAVRO::Gacha::Animation {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Weak handles, so that the record does not keep a component of a closed scene alive. There is one
// place for each kind, and the component that woke last holds it.
struct Live {
  Weak<GachaAnimation> gacha;
  Weak<NoiseAnimation> noise;
  Weak<BookAnimation> book;
};
Live& live() { return Global<Live>(); }

void FinishNow(const Action<>& onFinished) {
  if (onFinished) onFinished();
}

/// The live component's `play`, or the end at once without one.
template <typename Component>
void CallLive(const Weak<Component>& component, void (Component::*play)(Action<>, bool),
              Action<> onFinished, bool isImmediate) {
  // The strong handle is taken once and kept for the call, so the test and the call see the same
  // component. The return matters too, as onFinished has been moved from by then.
  if (const Ref<Component> player = component)
    return ((*player).*play)(std::move(onFinished), isImmediate);
  FinishNow(onFinished);
}

}  // namespace

COMPONENT(GachaAnimation)
COMPONENT(NoiseAnimation)
COMPONENT(BookAnimation)
CLIP_EVENT(GachaAnimation, PlayPlanchetteStandbySE)
CLIP_EVENT(BookAnimation, PageInfoChange)

void GachaAnimation::Call_GachaStart(Action<> onFinished, bool isImmediate) {
  CallLive(live().gacha, &GachaAnimation::PlayGachaStart, std::move(onFinished), isImmediate);
}
void GachaAnimation::Call_GachaResult(Action<> onFinished, bool isImmediate) {
  CallLive(live().gacha, &GachaAnimation::PlayGachaResult, std::move(onFinished), isImmediate);
}
void GachaAnimation::Call_GachaBack(Action<> onFinished, bool isImmediate) {
  CallLive(live().gacha, &GachaAnimation::PlayGachaBack, std::move(onFinished), isImmediate);
}

void GachaAnimation::Call_Skip_GachaStart() {
  if (const Ref<GachaAnimation> player = live().gacha) player->GachaStartSkip();
}

void GachaAnimation::PlayGachaStart(Action<> onFinished, bool isImmediate) {
  PlayClip(*this, gachaStartClipName, std::move(onFinished), isImmediate);
}
void GachaAnimation::PlayGachaResult(Action<> onFinished, bool isImmediate) {
  PlayClip(*this, gachaResultClipName, std::move(onFinished), isImmediate);
}
void GachaAnimation::PlayGachaBack(Action<> onFinished, bool isImmediate) {
  PlayClip(*this, gachaBackClipName, std::move(onFinished), isImmediate);
}
// Jumps to the last frame of the start clip alone; the result and back clips have no skip here.
void GachaAnimation::GachaStartSkip() { SnapToEnd(*this, gachaStartClipName); }

void GachaAnimation::PlayPlanchetteStandbySE() { SePlayer::PlaySE(SeId::GachaPlanchetteStanby); }

void GachaAnimation::Awake() {
  AnimationBase::Awake();
  live().gacha = this;
}

void GachaAnimation::OnDestroy() {
  // Clears the place only while it still names this component. If a new scene's component wakes
  // before the old one is destroyed, the place is already the newcomer's and must stay.
  if (Ref<GachaAnimation>(live().gacha).get() == this) live().gacha = nullptr;
  AnimationBase::OnDestroy();
}

void NoiseAnimation::Call_Noise(Action<> onFinished, bool isImmediate) {
  CallLive(live().noise, &NoiseAnimation::PlayNoise, std::move(onFinished), isImmediate);
}

void NoiseAnimation::Call_Skip_Noise() {
  if (const Ref<NoiseAnimation> player = live().noise) player->NoiseSkip();
}

void NoiseAnimation::PlayNoise(Action<> onFinished, bool isImmediate) {
  PlayClip(*this, noiseClipName, std::move(onFinished), isImmediate);
}
void NoiseAnimation::NoiseSkip() { SnapToEnd(*this, noiseClipName); }

void NoiseAnimation::Awake() {
  AnimationBase::Awake();
  live().noise = this;
}

void NoiseAnimation::OnDestroy() {
  if (Ref<NoiseAnimation>(live().noise).get() == this) live().noise = nullptr;
  AnimationBase::OnDestroy();
}

void BookAnimation::Call_PageNext(int gachaId, Action<> onFinished, bool isImmediate) {
  if (const Ref<BookAnimation> book = live().book) {
    book->PlayPageNext(gachaId, std::move(onFinished), isImmediate);
  }
}

void BookAnimation::PlayPageNext(int nextGachaId, Action<> onFinished, bool isImmediate) {
  // Stored before the clip starts, since PageInfoChange reads it from an event in the middle of
  // the clip. On a second turn the later gacha replaces the earlier one.
  gachaId = nextGachaId;
  if (coNextPage.IsRunning() && cachedAnm) {
    // A second turn starts the clip over from its first frame.
    StopRoutine();
    cachedAnm->Rewind();
    cachedAnm->Sample();
  }
  coNextPage = StartCoroutine(PlayStep(std::move(onFinished), isImmediate));
  SePlayer::PlaySE(SeId::GachaPageForward);
  // Stopping the earlier step also drops its wait, so it cannot give input back halfway through
  // the new turn. The new step takes over that duty. It starts after the clip's step because it
  // waits on IsPlaying and could end at once if nothing played yet.
  coInputOff.Stop();
  coInputOff = StartCoroutine(DisableEventSystemInAnimation());
}

Step BookAnimation::PlayStep(Action<> onFinished, bool isImmediate) {
  // The handle is cleared before the caller's action runs, so an action that turns another page
  // finds no turn in progress and does not rewind the clip.
  const Action<> onEnd{this, [this, onFinished] {
                         StopRoutine();
                         if (onFinished) onFinished();
                       }};
  co_await PlayClip(*this, nextPageClipName, onEnd, isImmediate);
}

// The member is emptied before the old handle is stopped, so calling this twice, or with no turn
// running, does nothing further.
void BookAnimation::StopRoutine() { std::exchange(coNextPage, nullptr).Stop(); }

void BookAnimation::PageInfoChange() {
  // Minus one means that no page has been asked for, so an event of the clip changes nothing.
  if (gachaId == -1) return;
  if (const auto gacha = Data::GachaDataManager::Get(gachaId, false))
    UI::GachaTop::Call_GahaViewUpdate(gacha, true);
}

Step BookAnimation::DisableEventSystemInAnimation() {
  EventSystemInstance::SetEnabled(false);
  // Waits on the player and not on a callback, so input also comes back when the clip ends some
  // other way than by finishing.
  co_await While([this] { return IsPlaying(); });
  EventSystemInstance::SetEnabled(true);
}

void BookAnimation::Awake() {
  AnimationBase::Awake();
  live().book = this;
}

void BookAnimation::OnDestroy() {
  StopRoutine();
  // The step that gives input back ends with the book: left off, the whole game would stop
  // answering taps after the gacha closed during a page turn.
  if (coInputOff.IsRunning()) EventSystemInstance::SetEnabled(true);
  if (Ref<BookAnimation>(live().book).get() == this) live().book = nullptr;
  AnimationBase::OnDestroy();
}

}  // namespace TAVRO::Gacha::Animation
