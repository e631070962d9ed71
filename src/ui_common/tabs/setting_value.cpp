#include "ui_common/tabs/setting_value.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace TAVRO::Common {
namespace {

constexpr float kSwipeShare = 0.0625f;

}  // namespace

// Read from the screen at each ask rather than once: a window can be resized while the game runs,
// and a swipe is judged against the screen the finger is on now.
float SettingValue::swipeJudgmentDistance() {
  return static_cast<float>(engine::Screen::width()) * kSwipeShare;
}

float SettingValue::swipeVerticalJudgmentDistanceVertical() {
  return static_cast<float>(engine::Screen::height()) * kSwipeShare;
}

bool SettingValue::IsNgWord(std::string_view text) {
  return std::ranges::any_of(ngStrings,
                             [&](std::string_view ng) { return text.find(ng) != text.npos; });
}

}  // namespace TAVRO::Common
