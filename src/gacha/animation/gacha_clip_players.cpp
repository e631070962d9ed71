/*
 * Provides the shared play and skip helpers for the gacha's clips, and the players for the board's
 * letters and the runes. A rune's caller hands in two actions: one is stored and run by an event
 * inside the clip, along with a flicker of the screen, and the other runs at the clip's end.
 */
#include "gacha/animation/gacha_clip_players.h"

#include "engine/anim/clip_event_call.h"
#include "gacha/animation/gacha_animation.h"

namespace TAVRO::Gacha::Animation {

COMPONENT(DirectionTextAnimation)
COMPONENT(ResultTextAnimation)
CLIP_EVENT(ResultTextAnimation, TextOpenEvent)
CLIP_EVENT(ResultTextAnimation, TextChangeEvent)

Ref<AnimationBase::Operation> PlayClip(AnimationBase& player, std::string_view clip,
                                       Action<> onFinished, bool isImmediate) {
  if (player.cachedAnm && !player.cachedAnm->enabled()) player.cachedAnm->SetEnabled(true);
  return player.Play(clip, std::move(onFinished), isImmediate);
}

void SnapToEnd(AnimationBase& player, std::string_view clip) { player.Skip(clip); }

void DirectionTextAnimation::PlaySelectText(Action<> onFinished, bool isImmediate) {
  coPlay = PlayClip(*this, selectTextClipName, std::move(onFinished), isImmediate);
}

void DirectionTextAnimation::StopAnimation() {
  // Taking the operation out first leaves the member empty, so a second stop, or a stop before the
  // first play, finds nothing to abandon.
  if (const Ref<Operation> playing = std::exchange(coPlay, nullptr)) playing->Abandon();
  if (cachedAnm) cachedAnm->Stop();
}

void ResultTextAnimation::PlayTextOpen(Action<> open, Action<> onFinished, bool isImmediate) {
  // Stored before the clip starts, because its event reads this member and would otherwise run the
  // action of the previous opening.
  onOpen = std::move(open);
  PlayClip(*this, textOpenClipName, std::move(onFinished), isImmediate);
}

void ResultTextAnimation::PlayTextChange(Action<> change, Action<> onFinished, bool isImmediate) {
  onChange = std::move(change);
  PlayClip(*this, textChangeClipName, std::move(onFinished), isImmediate);
}

void ResultTextAnimation::TextOpenEvent() {
  NoiseAnimation::Noise();
  // Runs a copy, since the action may start another opening and so replace onOpen while it is
  // still being called.
  if (const Action<> open = onOpen) open();
}

void ResultTextAnimation::TextChangeEvent() {
  NoiseAnimation::Noise();
  if (const Action<> change = onChange) change();
}

void ResultTextAnimation::OnDestroy() {
  onOpen = nullptr;
  onChange = nullptr;
  AnimationBase::OnDestroy();
}

}  // namespace TAVRO::Gacha::Animation
