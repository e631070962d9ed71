/*
 * Plays the game by feeding input and running frames. Time passes only through RunFrame, whose
 * returned frame time the waits and moves add up. Input calls hand InputFeed an event and then run
 * a frame so that the game can react. pointers_ remembers where the pressed pointers are, from
 * Press through the moves to the release. Waits that fail throw a DriverError with a dump of the
 * screen.
 */
#include "engine/driver/driver.h"

#include <fmt/format.h>

#include "engine/driver/scene_point.h"
#include "engine/driver/screen_survey.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"
#include "engine/step/time.h"

namespace engine {

void Driver::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) RunFrame();
}

void Driver::Seconds(float seconds) {
  constexpr double kRounding = 1e-5;
  // The head start absorbs rounding. Three frames of 0.1f add up to slightly less than 0.3f, and
  // without it a fourth would run.
  for (double passed = kRounding; passed < seconds;) passed += RunFrame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
  // The condition is tested before the limits, so one that already holds runs no frame, and one
  // that comes true in the last frame still counts.
  for (double passed = 0; !condition(); passed += RunFrame()) {
    if (Application::isQuitting()) {
      throw DriverError(fmt::format("The game quit during the wait for {}.\n{}", what, Dump()));
    }
    if (passed >= timeLimit) {
      throw DriverError(fmt::format("Waited {} s in vain for {}.\n{}", timeLimit, what, Dump()));
    }
  }
}

void Driver::WaitFor(const Target& target) {
  WaitUntil([&] { return IsVisible(target); }, target.ToString());
}

void Driver::WaitUntilGone(const Target& target) {
  WaitUntil([&] { return !IsVisible(target); }, target.ToString() + " to go");
}

bool Driver::IsVisible(const Target& target) const { return ScreenSurvey().IsVisible(target); }

bool Driver::IsTappable(const Target& target) const {
  return ScreenSurvey().TapPoint(target).has_value();
}

std::vector<Vec2> Driver::TapPoints() const { return ScreenSurvey().TapPoints(); }

Vec2 Driver::Locate(const Target& target) {
  // Like a player, let it come to rest first; but some things never do.
  constexpr int kMostFramesInMotion = 60;
  std::optional<Vec2> point;
  int framesInMotion = 0;
  WaitUntil(
      [&] {
        // exchange stores the new point and gives the previous one, so two equal points in a row
        // mean rest. A first sighting has nothing to equal and counts as motion. Frames without a
        // tap point are not counted, and the 61st sighting in motion is accepted as it is.
        const std::optional<Vec2> before = std::exchange(point, ScreenSurvey().TapPoint(target));
        return point && (point == before || ++framesInMotion > kMostFramesInMotion);
      },
      target.ToString() + " to be tappable");
  return *point;
}

Vec2 Driver::LocateInScene(std::string_view tag) {
  std::optional<Vec2> point;
  WaitUntil([&] { return (point = ScenePoint(tag)).has_value(); },
            fmt::format("the scene's {} to be within reach", tag));
  return *point;
}

void Driver::HoldAt(Vec2 position, float seconds) {
  Press(position);
  Seconds(seconds);
  Release();
}

void Driver::DragAt(Vec2 start, const std::vector<Vec2>& offsets, float seconds) {
  Press(start);
  // Offsets count from the start, not from the last stop: from (10, 10), the offsets (5, 0) and
  // (0, 5) lead to (15, 10) and then (10, 15). Every leg takes `seconds`.
  for (const Vec2 offset : offsets) MoveTo(start + offset, seconds);
  Release();
}

void Driver::Press(Vec2 position, int pointer) {
  InputFeed::Press(pointer, pointers_[pointer] = position);
  RunFrame();
}

void Driver::MoveTo(Vec2 position, float seconds, int pointer) {
  MoveAll({{pointer, position}}, seconds);
}

void Driver::MoveAll(const std::map<int, Vec2>& positions, float seconds) {
  std::map<int, Vec2> starts;
  // Moves begin where Press or the last move left the pointer, so it must be pressed first.
  for (const auto& [pointer, position] : positions) starts[pointer] = pointers_[pointer];
  // Starting with one frame's time makes the first step move already. Over 0.5 s with frames of
  // 0.25 s, the pointer is halfway in the first frame and there in the second.
  float passed = Time::unscaledDeltaTime();
  for (bool arrived = false; !arrived; passed += RunFrame()) {
    arrived = passed >= seconds;
    for (const auto& [pointer, position] : positions) {
      // The last step uses the target itself, so it cannot overshoot. With zero seconds it arrives
      // at once and the division is skipped.
      const Vec2 now = arrived ? position : Lerp(starts[pointer], position, passed / seconds);
      InputFeed::Move(pointer, pointers_[pointer] = now);
    }
  }
}

void Driver::Release(int pointer) { ReleaseAt(pointers_[pointer], pointer); }

void Driver::ReleaseAt(Vec2 position, int pointer) {
  InputFeed::Release(pointer, position);
  // `position` is a copy, so erasing the entry that Release read it from does not affect it.
  pointers_.erase(pointer);
  RunFrame();
}

void Driver::WheelAt(Vec2 position, float notches) {
  InputFeed::Hover(position);
  InputFeed::Scroll({0, notches});
  RunFrame();
  // The pointer leaves only after the frame that handles the scroll.
  InputFeed::LeaveWindow();
}

void Driver::Type(const std::string& text) {
  InputFeed::Type(text);
  RunFrame();
}

void Driver::PressKey(Key key, bool shift) {
  InputFeed::PressKey(key, shift);
  RunFrame();
}

void Driver::HoldKey(Key key, float seconds) {
  InputFeed::HoldKey(key);
  Seconds(seconds);
  InputFeed::ReleaseKey(key);
  // Seconds has already run its frames, so the release needs one of its own.
  RunFrame();
}

void Driver::Shake() {
  InputFeed::Shake();
  Frames(InputFeed::kShakeFrames + 1);
}

void Driver::Shot(const std::filesystem::path& path) {
  // A typing mistake in the folder would otherwise make folders wherever it points.
  const std::filesystem::path folder = path.parent_path();
  std::error_code error;
  // A bare file name has no folder to check. With the error code, a folder that cannot be examined
  // counts as missing instead of throwing another exception.
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    throw DriverError(
        fmt::format("Cannot save {}: there is no folder {}.", path.string(), folder.string()));
  }
  Renderer::SaveScreenshot(path);
}

std::string Driver::Dump() const { return ScreenSurvey().Describe(); }

float Driver::RunFrame() {
  host_.RunFrame();
  return Time::unscaledDeltaTime();
}

}  // namespace engine
