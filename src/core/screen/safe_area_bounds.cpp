#include "core/screen/safe_area_bounds.h"

#include "engine/render/screen.h"

namespace {

struct SafeAreaState {
  Rect cachedSafeArea;
  /// The screen that the area was measured on; a window may be resized at any time.
  Vec2 screenSize{};
  std::vector<Ref<SafeAreaBounds>> activeList;
};

}  // namespace

COMPONENT(SafeAreaBounds)

Rect SafeAreaBounds::CachedSafeArea() { return Global<SafeAreaState>().cachedSafeArea; }

bool SafeAreaBounds::SetSafeAreaCache() {
  SafeAreaState& state = Global<SafeAreaState>();
  state.screenSize = Screen::size();
  return std::exchange(state.cachedSafeArea, Screen::safeArea()) != Screen::safeArea();
}

void SafeAreaBounds::ApplyAllSafeArea() {
  for (const auto& bounds : Global<SafeAreaState>().activeList) bounds->ApplySafeArea();
}

// Nothing is applied before the area is first read: clamped into an empty area, every bounded
// rectangle would shrink to the lower left corner until then.
void SafeAreaBounds::ApplySafeArea() {
  const SafeAreaState& state = Global<SafeAreaState>();
  if (!enabled() || state.cachedSafeArea.IsEmpty()) return;
  const Vec2 low = state.cachedSafeArea.min() / state.screenSize;
  const Vec2 high = state.cachedSafeArea.max() / state.screenSize;
  const Ref<Transform>& target = transform();
  target->anchorMin = glm::clamp(authoredMin, low, high);
  target->anchorMax = glm::clamp(authoredMax, low, high);
}

void SafeAreaBounds::Awake() {
  authoredMin = transform()->anchorMin;
  authoredMax = transform()->anchorMax;
}

void SafeAreaBounds::OnEnable() {
  ApplySafeArea();
  Global<SafeAreaState>().activeList.push_back(this);
}

void SafeAreaBounds::OnDisable() {
  std::erase(Global<SafeAreaState>().activeList, Ref<SafeAreaBounds>(this));
}
