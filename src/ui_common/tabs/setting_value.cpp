#include "ui_common/tabs/setting_value.h"

#include <algorithm>

#include "core/prelude.h"
#include "engine/render/screen.h"

namespace TAVRO::Common {
namespace {

constexpr float kSwipeShare = 0.0625f;

struct SwipeDistances {
  float horizontal = 0;
  float vertical = 0;
};

// Taken from the screen at the first ask, and again for as long as that gave none.
float ShareOfScreen(float& distance, int pixels) {
  if (distance == 0) distance = static_cast<float>(pixels) * kSwipeShare;
  return distance;
}

}  // namespace

float SettingValue::swipeJudgmentDistance() {
  return ShareOfScreen(Global<SwipeDistances>().horizontal, engine::Screen::width());
}

float SettingValue::swipeVerticalJudgmentDistanceVertical() {
  return ShareOfScreen(Global<SwipeDistances>().vertical, engine::Screen::height());
}

bool SettingValue::IsNgWord(std::string_view text) {
  return std::ranges::any_of(ngStrings,
                             [&](std::string_view ng) { return text.find(ng) != text.npos; });
}

}  // namespace TAVRO::Common
