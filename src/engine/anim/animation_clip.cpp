#include "engine/anim/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/resources.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/layout/theme.h"
#include "engine/reflect/fields.h"

namespace engine {
namespace {

template <class T>
void TakeClipAttribute(Markup& element, std::string_view name, T& value) {
  const std::optional<std::string> text = element.Take(name);
  if (text && !ParseValue(ValueOf(value), Theme::Resolve(*text))) {
    element.Fail(fmt::format("{} cannot be \"{}\"", name, *text));
  }
}

void RequireAllTaken(const Markup& element) {
  if (element.attributes.empty()) return;
  element.Fail(
      fmt::format("<{}> has no attribute {}", element.tag, element.attributes.front().name));
}

AnimationClip::Track ReadTrack(Markup& element) {
  element.Require("field");
  element.Require("keys");
  AnimationClip::Track track{.place = element.place};
  TakeClipAttribute(element, "path", track.path);
  TakeClipAttribute(element, "field", track.field);
  TakeClipAttribute(element, "keys", track.curve);
  TakeClipAttribute(element, "relative", track.relative);
  TakeClipAttribute(element, "optional", track.optional);
  return track;
}

ClipEvent ReadClipEvent(Markup& element) {
  ClipEvent event;
  TakeClipAttribute(element, "time", event.time);
  TakeClipAttribute(element, "call", event.call);
  TakeClipAttribute(element, "int", event.intValue);
  return event;
}

AnimationClip ReadClip(Markup& element) {
  AnimationClip clip;
  TakeClipAttribute(element, "length", clip.length);
  TakeClipAttribute(element, "loop", clip.loop);
  TakeClipAttribute(element, "stepsPerSecond", clip.stepsPerSecond);
  RequireAllTaken(element);
  for (Markup& child : element.children) {
    if (child.tag != "Track" && child.tag != "Event") child.Fail("expected <Track> or <Event>");
    const float end = child.tag == "Track"
                          ? clip.tracks.emplace_back(ReadTrack(child)).curve.keys.back().time
                          : clip.events.emplace_back(ReadClipEvent(child)).time;
    clip.length = std::max(clip.length, end);
    RequireAllTaken(child);
  }
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  return clip;
}

struct ClipLibrary {
  std::map<std::string, Shared<const AnimationClip>, std::less<>> byName;

  ClipLibrary() {
    for (const std::string& path : Resources::List(".clips")) {
      for (Markup& element : Markup::Load(*Resources::FindFile(path, ".clips")).children) {
        const std::string name = element.Require("name");
        element.Take("name");
        if (!byName.emplace(name, MakeShared<AnimationClip>(ReadClip(element))).second) {
          element.Fail(fmt::format("there is another clip named {}", name));
        }
      }
    }
  }
};

}  // namespace

Shared<const AnimationClip> AnimationClip::Find(std::string_view name) {
  const auto& clips = Global<ClipLibrary>().byName;
  const auto found = clips.find(name);
  if (found == clips.end())
    throw std::runtime_error(fmt::format("no *.clips file has a clip {}", name));
  return found->second;
}

std::optional<ClipList> ClipList::Parse(std::string_view text) {
  ClipList list;
  for (const std::string& item : Contains(text, ";") ? Split(text, ';') : SplitWords(text)) {
    const std::vector<std::string> sides = Split(Trim(item), ':');
    const std::vector<std::string> names = Split(sides.back(), ',');
    if (sides.size() > 2 || names.size() > 2) return std::nullopt;
    if (names.size() == 1) {
      list.entries.push_back({names[0], AnimationClip::Find(sides[0])});
    } else {
      list.entries.push_back({names[0], AnimationClip::Find(sides[0] + "-in")});
      list.entries.push_back({names[1], AnimationClip::Find(sides[0] + "-out")});
    }
  }
  return list;
}

}  // namespace engine
