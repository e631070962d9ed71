/*
 * Turns requests to show, hide, idle, press or click into a state and a run of the helper, which
 * LateUpdate then steps with the tweens listed for that state. Show, Hide, Press and Click also go
 * to the children, while Idle stays with the one transition. Showing, releasing and clicking lead
 * on to Idle through the helper's listeners. Each request calls PlayPrepare after any helper.Play,
 * because Play replaces the listeners to which PlayPrepare adds the callback.
 */
#include "core/transition/ui_transition.h"

#include "engine/ui/widgets/selectable.h"

namespace Dervane::Coffee::Transition {
namespace {

using SortChildrenBy = UITransition::StateOption::SortChildrenBy;

// Descending orders negate the key: x positions 10 and 30 become -10 and -30, so the child at 30
// comes first. None gives equal keys, which the stable sort leaves in their order.
float ChildOrderKey(const Transform& child, SortChildrenBy method) {
  switch (method) {
    case SortChildrenBy::Hierarchy:
      return static_cast<float>(child.GetSiblingIndex());
    case SortChildrenBy::HierarchyDesc:
      return -static_cast<float>(child.GetSiblingIndex());
    case SortChildrenBy::PositionX:
      return child.position().x;
    case SortChildrenBy::PositionXDesc:
      return -child.position().x;
    case SortChildrenBy::PositionY:
      return child.position().y;
    case SortChildrenBy::PositionYDesc:
      return -child.position().y;
    case SortChildrenBy::None:
      break;
  }
  return 0;
}

// Show and Hide call Stop first, which sets the rates to 0. Going on from there in mode Play, a
// reverse run would already be at its end, and the delay would be ignored.
PlayMode SkipOrReplay(PlayMode mode) { return mode == PlayMode::Skip ? mode : PlayMode::Replay; }

/// Transitions enabled without a parent, waiting for their on-enable action. Whichever transition
/// steps first in a frame serves them all.
struct OnEnableQueue {
  std::vector<Weak<UITransition>> m_DoOnNextUpdate;
};

std::vector<Weak<UITransition>>& Queue() { return Global<OnEnableQueue>().m_DoOnNextUpdate; }

void Unqueue(const UITransition* transition) {
  std::erase_if(Queue(),
                [&](const Weak<UITransition>& queued) { return queued.object() == transition; });
}

}  // namespace

COMPONENT(UITransition)

// The tweens describe the way to the hidden state, so showing plays them backwards.
void UITransition::Show(PlayMode mode, float delay, Action<> callback) {
  // State None counts as shown too. On this return neither the callback runs nor are the children
  // reached.
  if (mode == PlayMode::Play && isShow()) return;
  // Puts the rest values back, so that the next Update does not take a half-tweened pose for them,
  // and drops the old listeners without running them.
  helper.Stop(false);
  helper.Play(PlayDirection::Reverse, SkipOrReplay(mode), {this, &UITransition::Idle},
              m_ShowStateOption.m_AdditionalDelay + delay);
  PlayPrepare(State::Show, std::move(callback));
  Cascade(&UITransition::Show, &UITransition::m_ShowStateOption, mode);
}

void UITransition::Hide(PlayMode mode, float delay, Action<> callback) {
  if (mode == PlayMode::Play && !isShow()) return;
  helper.Stop(false);
  helper.Play(PlayDirection::Forward, SkipOrReplay(mode), nullptr,
              m_HideStateOption.m_AdditionalDelay + delay);
  PlayPrepare(State::Hide, std::move(callback));
  Cascade(&UITransition::Hide, &UITransition::m_HideStateOption, mode);
}

// The delays add up over the sorted children. With 0.1 between them and the second of three
// ignoring its parent, they get 0.1, 0 and 0.2. A child adds its own additional delay to that; the
// parent's is not passed on.
void UITransition::Cascade(void (UITransition::*change)(PlayMode, float, Action<>),
                           StateOption UITransition::*option, PlayMode mode) {
  const StateOption& own = this->*option;
  const bool inSequence = mode != PlayMode::Skip && own.m_SortChildrenBy != SortChildrenBy::None;
  float step = 0;
  for (const Ref<UITransition>& child : GetSortedChildren(own.m_SortChildrenBy)) {
    const bool waits = inSequence && !((*child).*option).m_IgnoreParent;
    if (waits) step += own.m_ChildDelaySequencial;
    ((*child).*change)(mode, waits ? step : 0, nullptr);
  }
}

void UITransition::Idle() {
  helper.Play(PlayDirection::Forward, PlayMode::Replay, nullptr, 0);
  PlayPrepare(State::Idle, nullptr);
}

// Mode Play lets a release go back from wherever the press had got to: let go at a rate of 0.4, it
// runs from 0.4 down to 0 and then idles.
void UITransition::Press(PlayDirection dir) {
  helper.Play(dir, PlayMode::Play,
              dir == PlayDirection::Forward ? nullptr : Action<>(this, &UITransition::Idle), 0);
  PlayPrepare(State::Press, nullptr);
  for (const Ref<UITransition>& child : children()) child->Press(dir);
}

void UITransition::Click(Action<> callback) {
  // A further click in this state does not start the tweens over; its callback joins those waiting
  // for the same end.
  if (state != State::Click)
    helper.Play(PlayDirection::Forward, PlayMode::Replay, {this, &UITransition::Idle}, 0);
  PlayPrepare(State::Click, std::move(callback));
  for (const Ref<UITransition>& child : children()) child->Click();
}

void UITransition::PlayPrepare(State nextState, Action<> callback) {
  state = nextState;
  helper.onFinished.AddListener(std::move(callback));
  isPlaying = true;
  // A request made before the queue is served replaces the on-enable action.
  Unqueue(this);
}

std::vector<Ref<UITransition>> UITransition::GetSortedChildren(SortChildrenBy method) const {
  std::vector<Ref<UITransition>> sorted = children();
  std::ranges::stable_sort(sorted, {}, [method](const Ref<UITransition>& child) {
    return ChildOrderKey(*child->transform(), method);
  });
  return sorted;
}

void UITransition::Awake() {
  Relatable::Awake();
  m_Selectable = GetComponent<Selectable>();
}

void UITransition::OnEnable() {
  // Only roots queue themselves; a child is reached through its parent's Show or Hide.
  if (!parent() && m_StateOnEnable != StateOnEnable::None) Queue().emplace_back(this);
}

void UITransition::OnDisable() { Unqueue(this); }

void UITransition::OnDestroy() {
  // The helper is no field, so its listeners, which hold this object, are not dropped with it.
  helper.onFinished = {};
  Relatable::OnDestroy();
}

// The plain actions use mode Play and so do nothing when isShow() already agrees, whereas the
// Always and Skipped ones run regardless.
void UITransition::RunOnEnableAction() {
  switch (m_StateOnEnable) {
    case StateOnEnable::Hide:
      return Hide(PlayMode::Play);
    case StateOnEnable::HideAlways:
      return Hide(PlayMode::Replay);
    case StateOnEnable::HideSkipped:
      return Hide(PlayMode::Skip);
    case StateOnEnable::Show:
      return Show(PlayMode::Play);
    case StateOnEnable::ShowAlways:
      return Show(PlayMode::Replay);
    case StateOnEnable::ShowSkipped:
      return Show(PlayMode::Skip);
    case StateOnEnable::None:
      break;
  }
}

void UITransition::DoOnNextUpdate() {
  // The queue is taken out first, because the actions reach Unqueue, which erases from it and
  // would upset a loop over it.
  for (const Weak<UITransition>& queued : std::exchange(Queue(), {})) {
    if (queued) queued->RunOnEnableAction();
  }
}

void UITransition::LateUpdate() {
  // Comes before the isPlaying check, so that an action started here can take its first step in
  // this same call.
  DoOnNextUpdate();
  if (!isPlaying) return;
  const auto& animations = m_TransitionData.animationDatas();
  const auto animation = std::ranges::find(animations, state, &UIAnimationData::m_State);
  // Without an entry for the state, the object returns to its rest values and the listeners are
  // dropped unrun. An entry with no tweens finishes in its first Update and does run them.
  if (animation == animations.end()) {
    helper.Stop(false);
  } else {
    // Showing mirrors the curves because it plays backwards, and loop modes count only while
    // idling.
    helper.Update(*this, animation->tweenDatas(), false, state == State::Show,
                  state != State::Idle);
  }
  // Read after Update, since a listener such as Idle may have started the next run in there.
  isPlaying = helper.isPlaying;
}

void UITransition::OnSubmit() {
  if (m_Selectable) Click();
}

void UITransition::OnPointerDown(const PointerEventData&) {
  if (m_Selectable) Press(PlayDirection::Forward);
}

// The end of a drag is left to OnEndDrag.
void UITransition::OnPointerUp(const PointerEventData& data) {
  if (!data.dragging) ReleaseUnlessClicked(data);
}

// A drag is never a tap: the pointer drops its click target as the drag begins, so no click can
// follow the drag's end, wherever the finger lifts.
void UITransition::OnEndDrag(const PointerEventData&) {
  if (m_Selectable && state == State::Press) Press(PlayDirection::Reverse);
}

// The pointer keeps no mark of a click to come: one follows exactly when the click handler under
// the lifting pointer is this object's.
void UITransition::ReleaseUnlessClicked(const PointerEventData& data) {
  // When a click follows, Click takes over from the press, so no release is played.
  const bool willClick = FindHandler<PointerClickHandler>(data.pointerEnter) == gameObject();
  if (m_Selectable && !willClick && state == State::Press) Press(PlayDirection::Reverse);
}

}  // namespace Dervane::Coffee::Transition
