#include "engine/anim/clip_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/anim/clip_event_call.h"
#include "engine/base/global.h"
#include "engine/scene/game_object.h"
#include "engine/step/frame.h"
#include "engine/step/frame_demand.h"
#include "engine/step/time.h"

namespace engine {
namespace {

// Puts an event on the very first instant of a pass inside the span that is searched.
constexpr float kJustOutside = 1e-4f;

/// Whether the next frame poses the clip otherwise than this one: a clip at its end, or frozen,
/// keeps the screen still.
bool IsAdvancing(const AnimationState& state) {
  if (state.speed == 0 || state.length() <= 0) return false;
  return state.loop || (state.speed > 0 ? state.time < state.length() : state.time > 0);
}

struct EnabledClipPlayers {
  std::vector<Ref<ClipPlayer>> all;
};

/// The registered operations by name, gathered once.
struct ClipEventCalls {
  std::multimap<std::string_view, const ClipEventCall*> byName;
  /// Clip and call of each event that reached no one, so that each is reported once.
  std::set<std::pair<std::string, std::string>> unheard;

  ClipEventCalls() {
    for (const ClipEventCall* call : Registered<ClipEventCall>()) byName.emplace(call->name, call);
  }
};

bool Passed(const ClipEvent& event, float from, float to) {
  return from <= to ? event.time > from && event.time <= to : event.time < from && event.time >= to;
}

}  // namespace

FRAME_SYSTEM(Phase::Animation, ClipPlayer::AdvanceAll)

bool ClipEventWait::KeepWaiting() {
  return !heard_ && player_ && !player_->IsDestroyed() && player_->HasClip(*clip_);
}

const std::vector<Ref<AnimationState>>& ClipPlayer::states() {
  for (size_t i = states_.size(); i < clips.entries.size(); ++i) {
    states_.push_back(New<AnimationState>(clips.entries[i].name, clips.entries[i].clip));
  }
  return states_;
}

Ref<AnimationState> ClipPlayer::State(std::string_view name) {
  for (const Ref<AnimationState>& state : states()) {
    if (state->name == name) return state;
  }
  return nullptr;
}

void ClipPlayer::AddClip(const Shared<const AnimationClip>& clip, std::string name) {
  std::erase(states_, State(name));
  std::erase_if(clips.entries, [&](const ClipList::Entry& entry) { return entry.name == name; });
  clips.entries.push_back({std::move(name), clip});
}

Shared<const AnimationClip> ClipPlayer::GetClip(std::string_view name) {
  const Ref<AnimationState> state = State(name);
  return state ? state->clip : nullptr;
}

bool ClipPlayer::HasClip(const AnimationClip& clip) {
  return std::ranges::any_of(
      states(), [&](const Ref<AnimationState>& state) { return state->clip.get() == &clip; });
}

const std::vector<ClipEvent>& ClipPlayer::Events(const AnimationClip& clip) const {
  for (const OwnEvents& own : ownEvents_) {
    if (own.clip.get() == &clip) return own.events;
  }
  return clip.events;
}

void ClipPlayer::SetEvents(const Shared<const AnimationClip>& clip, std::vector<ClipEvent> events) {
  std::ranges::stable_sort(events, {}, &ClipEvent::time);
  for (OwnEvents& own : ownEvents_) {
    if (own.clip == clip) {
      own.events = std::move(events);
      return;
    }
  }
  ownEvents_.push_back({clip, std::move(events)});
}

void ClipPlayer::AddEvent(const Shared<const AnimationClip>& clip, ClipEvent event) {
  std::vector<ClipEvent> events = Events(*clip);
  events.push_back(std::move(event));
  SetEvents(clip, std::move(events));
}

void ClipPlayer::ResetEvents(const AnimationClip& clip) {
  std::erase_if(ownEvents_, [&](const OwnEvents& own) { return own.clip.get() == &clip; });
}

Ref<ClipEventWait> ClipPlayer::WaitForEvent(Shared<const AnimationClip> clip, std::string call) {
  const Ref<ClipEventWait> wait = New<ClipEventWait>(this, std::move(clip), std::move(call));
  std::erase_if(eventWaits_, [](const Weak<ClipEventWait>& old) { return !old || old->heard_; });
  eventWaits_.emplace_back(wait);
  return wait;
}

void ClipPlayer::OnEnable() {
  if (!std::exchange(isListed_, true)) Global<EnabledClipPlayers>().all.emplace_back(this);
}

void ClipPlayer::AdvanceAll() {
  auto& players = Global<EnabledClipPlayers>().all;
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (size_t i = 0; i < players.size(); ++i) {
    ClipPlayer& player = *players[i];
    const float seconds = player.unscaledTime ? unscaled : scaled;
    if (player.isActiveAndEnabled() && !Guarded([&] { player.Advance(seconds); }))
      player.SetEnabled(false);
  }
  std::erase_if(players, [](const Ref<ClipPlayer>& player) {
    return !(player->isListed_ = player->isActiveAndEnabled());
  });
}

void ClipPlayer::Begin(AnimationState& state, float weight) {
  state.enabled = true;
  state.startFrame_ = Time::frameCount();
  state.steps_.Reset();
  state.hasMoved_ = false;
  // Backwards from the start would end at once: a clip played in reverse runs from its end.
  if (state.speed < 0 && state.time <= 0) state.time = state.length();
  Pose(state, weight);
}

bool ClipPlayer::Move(AnimationState& state, float seconds, float weight) {
  if (state.startFrame_ == Time::frameCount()) {
    Pose(state, weight);
    return false;
  }
  if (IsAdvancing(state)) FrameDemand::Continue();
  if (!state.clip) return state.hasMoved_ = true;
  seconds = state.steps_.Take(seconds, state.clip->stepsPerSecond);
  if (seconds == 0 && state.clip->stepsPerSecond > 0) return false;
  const float length = state.length();
  const float step = seconds * state.speed;
  const bool forward = step > 0 || (step == 0 && state.speed >= 0);
  const float outside = forward ? -kJustOutside : kJustOutside;
  const bool loops = state.loop && length > 0;
  const float start = loops ? glm::mod(state.time, length) : state.time;
  // Time that stands passes no event, not even one at the start: that waits for the first move.
  const bool isFirstMove = step != 0 && !std::exchange(state.hasMoved_, true);
  const float from = start + (isFirstMove ? outside : 0);
  const float to = start + step;
  state.time += step;
  // A clip that does not loop stops on its very end in the frame it gets there, either way, so
  // that normalised time 1 (or 0, going back) can be waited for; held there, it counts on.
  if (!loops && length > 0 && forward && start < length && to >= length) state.time = length;
  if (!loops && length > 0 && !forward && start > 0 && to <= 0) state.time = 0;
  Pose(state, weight);

  const Shared<const AnimationClip> clip = state.clip;  // An event may replace the state.
  RaiseEvents(clip, from, to);
  if (loops && (to >= length || to < 0)) {
    RaiseEvents(clip, (forward ? 0 : length) + outside, glm::mod(to, length));
  }
  // An event may have started the clip anew.
  return !state.loop && state.hasMoved_ && state.speed != 0 && (forward ? to >= length : to <= 0);
}

void ClipPlayer::Pose(const AnimationState& state, float weight) {
  if (IsDestroyed() || !state.clip) return;
  poser_.Pose(*gameObject(), state.clip,
              state.clip->LocalTime(state.time, state.loop && state.length() > 0), weight);
}

void ClipPlayer::Rest(const AnimationState& state, const AnimationState* keep, float weight) {
  const auto poses = [](const AnimationState* each) {
    return each && each->clip && each->clip->stepsPerSecond == 0;
  };
  if (IsDestroyed() || !poses(&state) || (keep && !poses(keep))) return;
  poser_.Rest(*gameObject(), state.clip, keep ? keep->clip : nullptr, weight);
}

void ClipPlayer::RestOthers(const AnimationState& first, const AnimationState* second,
                            float weight) {
  if (IsDestroyed()) return;
  poser_.RestOthers(*gameObject(), first.clip, second ? second->clip : nullptr, weight);
}

void ClipPlayer::RaiseEvents(const Shared<const AnimationClip>& clip, float from, float to) {
  const std::vector<ClipEvent>& own = Events(*clip);
  if (std::ranges::none_of(own, [&](const ClipEvent& event) { return Passed(event, from, to); }))
    return;
  const std::vector<ClipEvent> events = own;  // A receiver may rewrite them, or end the player.
  for (size_t i = 0; i < events.size() && !IsDestroyed(); ++i) {
    const ClipEvent& event = events[from <= to ? i : events.size() - 1 - i];
    if (Passed(event, from, to)) Deliver(event, *clip);
  }
}

void ClipPlayer::Deliver(const ClipEvent& event, const AnimationClip& clip) {
  auto& calls = Global<ClipEventCalls>();
  const auto [first, last] = calls.byName.equal_range(event.call);
  bool heard = false;
  for (const Ref<Component>& component : std::vector(gameObject()->components())) {
    if (!component) continue;  // Destroyed by an earlier receiver.
    for (auto call = first; call != last; ++call) {
      // An operation that fails was still found.
      if (!Guarded([&] { heard |= call->second->invoke(*component, event); })) heard = true;
      if (!component) break;
    }
    if (auto* receiver = dynamic_cast<ClipEventReceiver*>(component.get())) {
      heard = true;
      Guarded([&] { receiver->OnClipEvent(event); });
    }
  }
  for (const Weak<ClipEventWait>& wait : std::vector(eventWaits_)) {
    if (wait && wait->call_ == event.call && wait->clip_.get() == &clip)
      heard = wait->heard_ = true;
  }
  if (!heard && calls.unheard.emplace(clip.name, event.call).second) {
    ReportError(fmt::format("{}: clip {} calls {}, which no component there has", name(), clip.name,
                            event.call));
  }
}

}  // namespace engine
