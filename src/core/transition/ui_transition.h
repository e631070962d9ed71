#pragma once

#include "core/transition/relatable.h"
#include "core/transition/ui_animation_helper.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Dervane::Coffee::Transition {

/// Tweens its object as it is shown, idles, is hidden, pressed or clicked, and passes each of those
/// on to the transitions below it. It follows the pointer only beside a Selectable.
class UITransition : public Relatable<UITransition>,
                     public PointerClickHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public DragHandler,
                     public SubmitHandler {
 public:
  NESTED_ENUM(StateOnEnable, None, Hide, HideAlways, HideSkipped, Show, ShowAlways, ShowSkipped)

  struct StateOption {
    NESTED_ENUM(SortChildrenBy, None, Hierarchy, HierarchyDesc, PositionX, PositionXDesc, PositionY,
                PositionYDesc)

    float m_AdditionalDelay = 0;
    /// Takes no place in the parent's sequence.
    bool m_IgnoreParent = false;
    SortChildrenBy m_SortChildrenBy = SortChildrenBy::None;
    /// The delay between one sorted child and the next.
    float m_ChildDelaySequencial = 0;
    FIELDS(StateOption, m_AdditionalDelay, m_IgnoreParent, m_SortChildrenBy, m_ChildDelaySequencial)
  };

  /// `callback` runs when this transition's own tweens end. In mode Play, only what is hidden is
  /// shown.
  virtual void Show(PlayMode mode = PlayMode::Play, float delay = 0, Action<> callback = nullptr);
  virtual void Hide(PlayMode mode = PlayMode::Play, float delay = 0, Action<> callback = nullptr);
  virtual void Idle();
  void Press(PlayDirection dir);
  void Click(Action<> callback = nullptr);

  bool isShow() const { return state != State::Hide; }
  std::vector<Ref<UITransition>> GetSortedChildren(StateOption::SortChildrenBy method) const;

  bool isPlaying = false;
  State state = State::None;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void OnPointerClick(const PointerEventData&) override { OnSubmit(); }
  void OnSubmit() override;
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  void PlayPrepare(State nextState, Action<> callback);
  void Cascade(void (UITransition::*change)(PlayMode, float, Action<>),
               StateOption UITransition::*option, PlayMode mode);
  void RunOnEnableAction();
  /// Serves every transition queued by its enabling, in the order they were enabled.
  static void DoOnNextUpdate();
  void ReleaseUnlessClicked(const PointerEventData& data);

  UITransitionData m_TransitionData;
  UIAnimationHelper helper;
  StateOnEnable m_StateOnEnable = StateOnEnable::None;
  StateOption m_ShowStateOption;
  StateOption m_HideStateOption;
  Weak<Component> m_Selectable;
  FIELDS(UITransition, m_TransitionData, m_StateOnEnable, m_ShowStateOption, m_HideStateOption)
};

}  // namespace Dervane::Coffee::Transition
