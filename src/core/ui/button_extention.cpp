#include "core/ui/button_extention.h"

#include "engine/input/input.h"

COMPONENT(ButtonExtention)

void ButtonExtention::Initialize() {
  pressingTime = 0;
  isEnableLongPress = true;
  isPressing = false;
}

void ButtonExtention::OnPointerDown(const PointerEventData& data) {
  if (!IsInteractable()) return;
  Button::OnPointerDown(data);
  isEnableLongPress = true;
  isPressing = true;
  onPress.Invoke();
  StartCoroutine(WatchRelease());
}

void ButtonExtention::OnPointerUp(const PointerEventData& data) {
  // Even when the button stopped being interactable under the finger. Ignored, it would leave the
  // press running: the button would keep its pressed tint, and once interactable again it would go
  // on counting and fire its long press with no finger on it.
  if (Input::GetMouseButton()) {
    onPointerUpEventData = data;
    return;
  }
  Button::OnPointerUp(data);
  Initialize();
}

void ButtonExtention::OnPointerExit(const PointerEventData& data) {
  if (isEnableLongPress) isEnableLongPress = isPressing = false;
  Button::OnPointerExit(data);
}

void ButtonExtention::Awake() {
  colors.normalColor = Color::FromBytes(245, 245, 245);
  colors.highlightedColor = Color::FromBytes(214, 214, 214);
  colors.pressedColor = Color::FromBytes(147, 147, 147);
  colors.disabledColor = Color::FromBytes(194, 194, 194, 128);
}

void ButtonExtention::OnEnable() {
  Button::OnEnable();
  Initialize();
}

void ButtonExtention::Update() {
  if (!isPressing || !IsInteractable()) return;
  pressingTime += Time::deltaTime();
  if (pressingTime < longPressIntervalSeconds) return;
  (std::exchange(isEnableLongPress, false) ? onLongPress : onLongPressing).Invoke();
}

Step ButtonExtention::WatchRelease() {
  co_await While(Input::GetMouseButton);
  onPressEnded.Invoke();
  if (const auto held = std::exchange(onPointerUpEventData, std::nullopt)) {
    Button::OnPointerUp(*held);
    Initialize();
  }
}
