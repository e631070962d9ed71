/*
 * Plays a controller's states in layers, each with a current state and, during a cross-fade, a
 * next one. Play and the cross-fades find a state through Locate and switch to it in Enter;
 * Advance then moves each layer, blends the fade and, outside a fade, takes a transition that is
 * due. Controller and layers are made on first use, so code here reaches them through
 * runtimeController() and Layers(). Events raised while a clip moves may switch states, which is
 * why AdvanceLayer checks the layer again after each move.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

COMPONENT(Animator)

template <class Key>
std::optional<std::pair<int, int>> Animator::Locate(const Key& key, int layer) {
  // A negative layer searches from the first one up; otherwise only the given layer is searched.
  // The state's position in the controller is also its position in Layer::states, as Build copies
  // them in order.
  const auto& layers = runtimeController()->layers;
  for (int i = std::max(layer, 0); i < static_cast<int>(layers.size()); ++i) {
    if (const AnimatorController::State* state = layers[i].Find(key))
      return std::pair{i, static_cast<int>(state - layers[i].states.data())};
    if (layer >= 0) break;
  }
  return std::nullopt;
}

template <class Key>
void Animator::PlayAt(const Key& key, int layer, float normalizedTime) {
  // An unknown state is ignored. The start is given as a share of the length: 0.5 in a 2-second
  // clip starts at 1 second.
  if (const auto found = Locate(key, layer)) {
    const Ref<AnimationState>& target = Layers()[found->first].states[found->second];
    Enter(found->first, found->second, normalizedTime * target->length(), 0);
  }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  PlayAt(state, layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  PlayAt(stateHash, layer, normalizedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                    float fixedTime) {
  if (const auto found = Locate(state, layer))
    Enter(found->first, found->second, fixedTime, seconds);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float fixedTime) {
  if (const auto found = Locate(stateHash, layer))
    Enter(found->first, found->second, fixedTime, seconds);
}

Animator::StateInfo Animator::GetCurrentStateInfo(int layer) {
  if (layer < 0 || layer >= layerCount()) return {};
  return InfoOf(layer, Layers()[layer].current);
}

Animator::StateInfo Animator::GetNextStateInfo(int layer) {
  if (!IsInTransition(layer)) return {.normalizedTime = 0};
  return InfoOf(layer, Layers()[layer].next);
}

bool Animator::IsInTransition(int layer) {
  return layer >= 0 && layer < layerCount() && Layers()[layer].next;
}

float Animator::GetTransitionProgress(int layer) {
  if (!IsInTransition(layer)) return 0;
  const Layer& fading = Layers()[layer];
  // The duration is above 0 here: Enter sets a next state only for a positive fade, and
  // SetController carries the duration over with it.
  return std::clamp(fading.fadeElapsed / fading.fadeDuration, 0.0f, 1.0f);
}

std::vector<Animator::ClipWeight> Animator::GetClipWeights(int layer) {
  std::vector<ClipWeight> weights;
  if (layer < 0 || layer >= layerCount() || !Layers()[layer].current) return weights;
  const Layer& shown = Layers()[layer];
  const float progress = GetTransitionProgress(layer);
  // At a progress of 0.25 the current state weighs 0.75 and the next one 0.25. States without a
  // clip are left out, so the weights may add up to less than 1.
  for (const auto& [state, weight] :
       {std::pair{shown.current, 1 - progress}, std::pair{shown.next, progress}}) {
    if (!state || !state->clip || weight <= 0) continue;
    weights.push_back({state->clip, state->clip->LocalTime(state->time, state->loop), weight});
  }
  return weights;
}

int Animator::layerCount() { return static_cast<int>(Layers().size()); }

int Animator::GetLayerIndex(std::string_view name) {
  const auto& layers = runtimeController()->layers;
  const auto found = std::ranges::find(layers, name, &AnimatorController::Layer::name);
  return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

bool Animator::HasState(int layer, int stateHash) { return Locate(stateHash, layer).has_value(); }

float Animator::GetFloat(const std::string& name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_.erase(name);
  SetBool(name, false);
}

void Animator::SetTrigger(const std::string& name) {
  // A trigger is a bool that TakeTransition clears again; noting the name lets IsTrigger know it
  // even if the controller doesn't declare it.
  triggers_.insert(name);
  SetBool(name, true);
}

Shared<const AnimatorController> Animator::runtimeController() {
  // Without a named controller, one is made from the component's own clips and transitions.
  if (!controller_) {
    controller_ = controller.empty() ? AnimatorController::FromClips(clips, transitions)
                                     : AnimatorController::Find(controller);
  }
  return controller_;
}

// Swaps the controller while the animation runs on. States are matched by name within the layer of
// the same index and keep their time and enabled flag, so a clip replaced under a state goes on
// from the same moment. A layer whose current state has no match starts from its first state.
void Animator::SetController(Shared<const AnimatorController> replacement) {
  controller_ = std::move(replacement);
  // Holds the old states until their times are copied; the emptied list makes Layers() build anew.
  const std::vector<Layer> old = std::move(layers_);
  layers_.clear();
  Layers();
  for (size_t i = 0; i < std::min(old.size(), layers_.size()); ++i) {
    Layer& layer = layers_[i];
    for (const auto& [from, to] :
         {std::pair{old[i].current, &layer.current}, std::pair{old[i].next, &layer.next}}) {
      if (!from) continue;
      const auto same = std::ranges::find(layer.states, from->name, &AnimationState::name);
      if (same == layer.states.end()) continue;
      *to = *same;
      (*same)->time = from->time;
      (*same)->enabled = from->enabled;
    }
    layer.fadeDuration = old[i].fadeDuration;
    layer.fadeElapsed = old[i].fadeElapsed;
    // Shows the new clip at once, without waiting for the next advance.
    if (layer.current && layer.current->enabled && isActiveAndEnabled()) Pose(*layer.current);
  }
  for (Layer& layer : layers_) {
    // Starts the layers that nothing was carried over to. While the animator is inactive, OnEnable
    // does this later.
    if (layer.current && !layer.current->enabled && isActiveAndEnabled()) Begin(*layer.current);
  }
}

std::vector<Shared<const AnimationClip>> Animator::animationClips() {
  return runtimeController()->animationClips();
}

Shared<const AnimationClip> Animator::GetClip(std::string_view name) {
  // State names come first: a clip whose own name equals a state's name is found only if that
  // state holds it.
  for (const Layer& layer : Layers()) {
    for (const Ref<AnimationState>& state : layer.states) {
      if (state->name == name) return state->clip;
    }
  }
  for (const Shared<const AnimationClip>& clip : animationClips()) {
    if (clip->name == name) return clip;
  }
  return nullptr;
}

bool Animator::HasClip(const AnimationClip& clip) {
  // Compares identity, not names, so another clip of the same name doesn't count.
  return std::ranges::any_of(animationClips(), [&](const auto& own) { return own.get() == &clip; });
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  for (Layer& layer : Layers()) {
    // A state still enabled from before goes on where it was; only the others begin.
    if (layer.current && !layer.current->enabled) Begin(*layer.current);
  }
}

void Animator::OnDisable() {
  // Switching off the component alone keeps each layer's state and time; deactivating the object
  // returns them to the first state.
  if (gameObject()->activeInHierarchy()) return;
  for (Layer& layer : Layers()) Reset(layer);
}

void Animator::Advance(float seconds) {
  for (int i = 0; i < layerCount(); ++i) AdvanceLayer(i, seconds);
}

std::vector<Animator::Layer>& Animator::Layers() {
  if (layers_.empty()) Build(runtimeController());
  return layers_;
}

void Animator::Build(const Shared<const AnimatorController>& built) {
  for (const AnimatorController::Layer& source : built->layers) {
    Layer& layer = layers_.emplace_back();
    for (const AnimatorController::State& state : source.states)
      layer.states.push_back(New<AnimationState>(state.name, state.clip));
    Reset(layer);
  }
}

// Only chooses the first state and rewinds it, leaving it disabled; OnEnable or SetController
// begins it.
void Animator::Reset(Layer& layer) {
  if (layer.next) layer.next->enabled = false;
  layer.next = nullptr;
  if (layer.current) layer.current->enabled = false;
  layer.current = layer.states.empty() ? nullptr : layer.states.front();
  if (layer.current) layer.current->time = 0;
}

// Starts a state at once or by a cross-fade. If C is entered while A fades to B, A is dropped and
// the fade runs from B to C. If B is entered again during that fade, A stays current and the fade
// to B starts over.
void Animator::Enter(int index, int state, float seconds, float fadeSeconds) {
  Layer& layer = Layers()[index];
  const Ref<AnimationState> target = layer.states[state];
  if (layer.next && layer.next != target) {
    // A cross-fade that another interrupts leaves its target as the state faded from.
    layer.current->enabled = false;
    layer.current = layer.next;
  }
  layer.next = nullptr;
  target->time = seconds;
  target->speed = StateSpeed(index, target.get());
  // A state can't fade into itself, so entering the current one restarts it at the given time
  // whatever the fade.
  if (fadeSeconds <= 0 || target == layer.current) {
    if (layer.current != target) layer.current->enabled = false;
    layer.current = target;
    Begin(*target);
    // Nothing of an earlier state, or of a clip the state had before, stays in the pose.
    if (writeDefaults) RestOthers(*target, nullptr, 1);
    return;
  }
  layer.next = target;
  layer.fadeDuration = fadeSeconds;
  layer.fadeElapsed = 0;
  // Starts at weight 0; AdvanceLayer raises it with the fade's progress.
  Begin(*target, 0);
}

void Animator::AdvanceLayer(int index, float seconds) {
  Layer& layer = Layers()[index];
  if (!layer.current) return;
  const Ref<AnimationState> current = layer.current;  // An event may switch the state.
  const Ref<AnimationState> fading = layer.next;
  // Each state's whole pose: where one clip is silent, the rest pose stands for it.
  if (writeDefaults && fading) Rest(*fading, current.get(), 1);
  current->speed = StateSpeed(index, current.get());
  // The current state is posed first, so that the next one can be blended over it.
  const bool ended = Move(*current, seconds);
  if (const Ref<AnimationState> next = layer.next) {
    next->speed = StateSpeed(index, next.get());
    // The cross-fade keeps pace with the animator, and stands while it is frozen.
    layer.fadeElapsed += seconds * std::abs(StateSpeed(index, nullptr));
    Move(*next, seconds, GetTransitionProgress(index));
    // False if an event has just begun or replaced the fade; the rest poses then wait for the next
    // advance.
    if (writeDefaults && next == fading) {
      const float progress = GetTransitionProgress(index);
      Rest(*current, next.get(), progress);
      // Left by a state cut short or a clip replaced: it goes back to rest as the fade goes on.
      RestOthers(*current, next.get(), progress);
    }
    // Moving the next state may have raised an event that switched again, and then this fade is no
    // longer the layer's. The state that takes over keeps its time.
    if (layer.next == next && layer.fadeElapsed >= layer.fadeDuration) {
      current->enabled = false;
      layer.current = next;
      layer.next = nullptr;
    }
    return;
  }
  // If an event switched the state, `ended` speaks of the old one and must not trigger a
  // transition from the new one.
  if (layer.current == current) TakeTransition(index, ended);
}

bool Animator::TakeTransition(int index, bool ended) {
  const std::string here = Layers()[index].current->name;
  // The first match in the controller's order wins, and at most one is taken per advance.
  for (const Transition& transition : runtimeController()->layers[index].transitions) {
    const bool fromAnywhere = transition.from.empty();
    if (!fromAnywhere && transition.from != here) continue;
    // Without a condition the transition waits for the clip's end; with one it ignores the end and
    // compares the bool.
    if (transition.when.empty() ? !ended : GetBool(transition.when) != transition.value) continue;
    // A trigger that asks for the state the layer is in has been answered.
    if (IsTrigger(transition.when)) ResetTrigger(transition.when);
    // Otherwise a condition that stays true would restart the state on each advance. The search
    // goes on with the later transitions.
    if (fromAnywhere && transition.to == here) continue;
    if (const auto target = Locate(transition.to, index))
      Enter(index, target->second, 0, transition.duration);
    return true;
  }
  return false;
}

bool Animator::IsTrigger(const std::string& name) {
  const auto& declared = runtimeController()->triggers;
  return triggers_.contains(name) || std::ranges::find(declared, name) != declared.end();
}

float Animator::StateSpeed(int layer, const AnimationState* state) const {
  // A parameter never set counts as 1, where GetFloat alone would give 0 and freeze the animator.
  const float parameter = parameters_.contains(speedParameter) ? GetFloat(speedParameter) : 1;
  if (!state) return speed * parameter;
  const AnimatorController::State* own =
      controller_->layers[layer].Find(std::string_view(state->name));
  // The three factors multiply: speed 2, parameter 0.5 and a state speed of 1.5 give 1.5.
  return speed * parameter * (own ? own->speed : 1);
}

Animator::StateInfo Animator::InfoOf(int layer, const Ref<AnimationState>& state) {
  if (!state) return {};
  // The lookup succeeds because Build names each state after the controller's own.
  const AnimatorController::State& own =
      *runtimeController()->layers[layer].Find(std::string_view(state->name));
  StateInfo info{state->name, own.nameHash, own.fullPathHash};
  info.speed = StateSpeed(layer, state.get());
  // Without a length there is no normalized time to work out, so only names, hashes and speed are
  // filled in.
  if (!state->clip || state->length() == 0) return info;
  info.length = state->length();
  info.normalizedTime = state->normalizedTime();
  info.loop = state->loop;
  return info;
}

}  // namespace engine
