#include "engine/anim/clip_player.h"

#include <cmath>

#include "engine/base/global.h"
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

}  // namespace

FRAME_SYSTEM(Phase::Animation, ClipPlayer::AdvanceAll)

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

void ClipPlayer::OnEnable() {
  if (!std::exchange(isListed_, true)) Global<EnabledClipPlayers>().all.emplace_back(this);
}

void ClipPlayer::AdvanceAll() {
  auto& players = Global<EnabledClipPlayers>().all;
  const float seconds = Time::deltaTime();
  for (size_t i = 0; i < players.size(); ++i) {
    ClipPlayer& player = *players[i];
    if (player.isActiveAndEnabled() && !Guarded([&] { player.Advance(seconds); }))
      player.SetEnabled(false);
  }
  std::erase_if(players, [](const Ref<ClipPlayer>& player) {
    return !(player->isListed_ = player->isActiveAndEnabled());
  });
}

void ClipPlayer::Begin(AnimationState& state) {
  state.enabled = true;
  state.startFrame_ = Time::frameCount();
  state.steps_.Reset();
  state.hasMoved_ = false;
  Pose(state);
}

bool ClipPlayer::Move(AnimationState& state, float seconds) {
  if (state.startFrame_ == Time::frameCount()) {
    Pose(state);
    return false;
  }
  if (IsAdvancing(state)) FrameDemand::Continue();
  seconds = state.steps_.Take(seconds, state.clip->stepsPerSecond);
  if (seconds == 0 && state.clip->stepsPerSecond > 0) return false;
  const float length = state.length();
  const float step = seconds * state.speed;
  const bool forward = step > 0 || (step == 0 && state.speed >= 0);
  const float outside = forward ? -kJustOutside : kJustOutside;
  const bool loops = state.loop && length > 0;
  const float start = loops ? glm::mod(state.time, length) : state.time;
  const float from = start + (std::exchange(state.hasMoved_, true) ? 0 : outside);
  const float to = start + step;
  state.time += step;
  Pose(state);

  ClipPoser::RaiseEvents(*gameObject(), *state.clip, from, to);
  if (loops && (to >= length || to < 0)) {
    ClipPoser::RaiseEvents(*gameObject(), *state.clip, (forward ? 0 : length) + outside,
                           glm::mod(to, length));
  }
  // An event may have started the clip anew.
  return !state.loop && state.hasMoved_ && state.speed != 0 && (forward ? to >= length : to <= 0);
}

void ClipPlayer::Pose(const AnimationState& state) {
  if (IsDestroyed()) return;
  const bool loops = state.loop && state.length() > 0;
  poser_.Pose(*gameObject(), state.clip, loops ? glm::mod(state.time, state.length()) : state.time);
}

}  // namespace engine
