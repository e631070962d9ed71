#pragma once

#include <optional>
#include <string>

#include "engine/reflect/enum.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

ENUM(Transition, None, ColorTint, Animation)

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.94f, 0.94f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.82f, 1};
  Color selectedColor{1, 1, 1, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  ///< Unscaled seconds.
  FIELDS(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
         colorMultiplier, fadeDuration)
};

/// The states played on the widget's Animator. Hovering is no state of its own by default,
/// because screens wait for `normal` after a tap, with the mouse still on the widget.
struct AnimationStates {
  std::string normal = "Normal 0";
  std::string highlighted = "Normal 0";
  std::string pressed = "Pressed 0";
  std::string disabled = "Disabled 0";
  FIELDS(AnimationStates, normal, highlighted, pressed, disabled)
};

/// A widget that reacts to the pointer and shows that it does. Overrides call their base.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
 public:
  /// `interactable`, and no canvas group above forbids it.
  bool IsInteractable() const;
  void Select();

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnSelect() override { selected_ = true; }
  void OnDeselect() override { selected_ = false; }

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  OptionalRef<Graphic> targetGraphic;  ///< What is tinted; by default the object's own graphic.
  ColorBlock colors;
  AnimationStates animationStates;
  FIELDS(Selectable, interactable, transition, targetGraphic, colors, animationStates)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  State CurrentState() const;
  Color TintOf(State state) const;
  void Tint(State state);
  void Animate(State state);

  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool selected_ = false;
  std::optional<State> shown_;
  Color fadeFrom_;
  float fadeTime_ = 0;
};

}  // namespace engine
