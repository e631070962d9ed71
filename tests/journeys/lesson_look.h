// How a player reads a lesson's step: its message box leaves clear what the lesson darkens the rest
// of the screen for, and each hole in the dark frames something the player can see.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/text/text.h"
#include "tests/title/lesson_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"

namespace LessonLook {

/// How much of a hole the message box may lie over, in pixels of a 1080-row screen: its rounded
/// corner's shadow may brush a hole's padding.
constexpr float kOverlapSlack = 16;

/// The message box shown now, or none.
inline Ref<TAVRO::Tutorial::Message> OpenMessage() {
  for (const auto& message : LessonArrow::Shown<TAVRO::Tutorial::Message>())
    if (message->IsOpen()) return message;
  return nullptr;
}

/// The box's drawn frame, on screen.
inline std::optional<Rect> BoxOf(const TAVRO::Tutorial::Message& message) {
  for (const Ref<Transform>& part : message.GetComponentsInChildren<Transform>())
    if (part->gameObject()->name == "Box" && part->gameObject()->activeInHierarchy())
      return engine::ScreenRect(*part);
  return std::nullopt;
}

inline std::string TextOf(const TAVRO::Tutorial::Message& message) {
  std::string longest;
  for (const Ref<Text>& text : message.GetComponentsInChildren<Text>())
    if (text->text.size() > longest.size()) longest = text->text;
  return longest;
}

/// The holes of the lesson's dark layer shown now.
inline std::vector<Ref<ReverseMask>> Holes() {
  std::vector<Ref<ReverseMask>> holes;
  for (const auto& filter : LessonArrow::Shown<TAVRO::Tutorial::Filter>())
    for (const Ref<ReverseMask>& hole : filter->Unmasks())
      if (hole && hole->gameObject()->activeInHierarchy()) holes.push_back(hole);
  return holes;
}

inline bool Overlap(const Rect& a, const Rect& b, float slack) {
  return a.x + slack < b.max().x && b.x + slack < a.max().x && a.y + slack < b.max().y &&
         b.y + slack < a.max().y;
}

/// Something drawn inside the rectangle that the lesson's own overlays did not draw, and that is
/// not a backdrop much larger than it.
inline bool ShowsSomethingIn(const Rect& hole) {
  constexpr float kLargerThanItsTarget = 3;
  for (const Ref<Graphic>& graphic : LessonArrow::Shown<Graphic>()) {
    if (!graphic->enabled() || graphic->color.a < 0.05f) continue;
    if (graphic->GetComponentInParent<TAVRO::Tutorial::Filter>() ||
        graphic->GetComponentInParent<TAVRO::Tutorial::Message>() ||
        graphic->GetComponentInParent<TAVRO::Tutorial::Arrow>())
      continue;
    const Rect drawn = engine::ScreenRect(*graphic->transform());
    if (drawn.width < 1 || drawn.height < 1 ||
        drawn.width * drawn.height > hole.width * hole.height * kLargerThanItsTarget)
      continue;
    if (Overlap(drawn, hole, 0)) return true;
  }
  return false;
}

/// What tells one step from the next: its text, and how many holes it makes. Where they stand is
/// left out: a hole follows its target while that slides or pulses.
inline std::string KeyOfTheStep() {
  const auto message = OpenMessage();
  const size_t holes = Holes().size();
  if (!message && holes == 0) return "";
  return fmt::format("{}|{}", message ? TextOf(*message) : "", holes);
}

/// What is wrong with the step shown now, or nothing.
inline std::string FaultOfTheStep() {
  std::string faults;
  const float slack = kOverlapSlack * Screen::height() / 1080.0f;
  const auto message = OpenMessage();
  const std::optional<Rect> box = message ? BoxOf(*message) : std::nullopt;
  for (const Ref<ReverseMask>& hole : Holes()) {
    const Rect at = engine::ScreenRect(*hole->transform());
    const std::string where =
        fmt::format("the hole at {:.0f},{:.0f} {:.0f}x{:.0f}", at.x, at.y, at.width, at.height);
    if (at.width < 1 || at.height < 1)
      faults += "; " + where + " is empty";
    else if (!ShowsSomethingIn(at))
      faults += "; " + where + " frames an empty place";
    if (box && Overlap(*box, at, slack)) faults += "; the message box covers " + where;
  }
  return faults.empty() ? "" : faults.substr(2);
}

}  // namespace LessonLook
