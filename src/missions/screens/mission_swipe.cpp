#include "missions/screens/mission_swipe.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/events/event_system.h"
#include "ui_common/tabs/setting_value.h"

namespace TAVRO::SceneMission {
namespace {

constexpr float kSteepest = 45;
constexpr float kFlattest = 135;
constexpr float kShortest = 1e-15f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kWaitTapFrames = 2;

}  // namespace

Swipe SwipeOf(Vec2 drag, float threshold, float distance) {
  const float length = std::hypot(drag.x, drag.y);
  if (length < threshold || length < kShortest) return {};
  // The angle between upward and the drag.
  const float degrees = std::acos(std::clamp(drag.y / length, -1.0f, 1.0f)) * kDegreesPerRadian;
  if (degrees <= kSteepest || degrees >= kFlattest) return {};
  if (drag.x > distance) return {true, -1};
  if (drag.x < -distance) return {true, 1};
  return {true, 0};
}

Swipe SwipeOf(const PointerEventData& data) {
  return SwipeOf(data.position - data.pressPosition,
                 static_cast<float>(engine::EventSystem::DragThreshold()),
                 Common::SettingValue::swipeJudgmentDistance());
}

void OnSwipeDrag(const PointerEventData& data, bool& checked, const Ref<Image>& filter,
                 const Action<>& previous, const Action<>& next) {
  if (checked) return;
  const Swipe swipe = SwipeOf(data);
  if (!swipe.horizontal) return;
  if (filter) filter->raycastTarget = true;
  if (swipe.turn == 0) return;
  swipe.turn < 0 ? previous() : next();
  checked = true;
}

Step ReleaseSwipeFilter(Ref<Image> filter) {
  for (int i = 0; i < kWaitTapFrames; ++i) co_await NextFrame();
  if (filter) filter->raycastTarget = false;
}

}  // namespace TAVRO::SceneMission
