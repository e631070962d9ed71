/*
 * Turns drag events into page turns and holds back taps meanwhile; `checked` belongs to the
 * caller, who has to clear it before the next gesture.
 */
#include "missions/screens/mission_swipe.h"

#include "ui_common/tabs/setting_value.h"
#include "ui_common/tabs/swipe_judgment.h"

namespace TAVRO::SceneMission {
namespace {

constexpr int kWaitTapFrames = 2;

}  // namespace

void OnSwipeDrag(const PointerEventData& data, bool& checked, const Ref<Image>& filter,
                 const Action<>& previous, const Action<>& next) {
  if (checked) return;
  const std::optional<int> step = Common::SidewaysStep(
      data.position - data.pressPosition, Common::SettingValue::swipeJudgmentDistance());
  if (!step) return;
  if (filter) filter->raycastTarget = true;
  // A step of 0 is sideways but too short: taps are blocked already, while `checked` stays false
  // so that a later event can still turn the page.
  if (*step == 0) return;
  *step > 0 ? previous() : next();
  checked = true;
}

Step ReleaseSwipeFilter(Ref<Image> filter) {
  for (int i = 0; i < kWaitTapFrames; ++i) co_await NextFrame();
  if (filter) filter->raycastTarget = false;
}

}  // namespace TAVRO::SceneMission
