#include "engine/anim/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/anim/clip_markup.h"
#include "engine/assets/resources.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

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
  TakeClipAttribute(element, "string", event.stringValue);
  TakeClipAttribute(element, "float", event.floatValue);
  return event;
}

AnimationClip ReadClip(Markup& element, std::string name) {
  AnimationClip clip{.name = std::move(name)};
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
        if (!byName.emplace(name, MakeShared<AnimationClip>(ReadClip(element, name))).second) {
          element.Fail(fmt::format("there is another clip named {}", name));
        }
      }
    }
  }
};

}  // namespace

Shared<const AnimationClip> AnimationClip::Find(std::string_view name) {
  Shared<const AnimationClip> clip = TryFind(name);
  if (!clip) throw std::runtime_error(fmt::format("no *.clips file has a clip {}", name));
  return clip;
}

Shared<const AnimationClip> AnimationClip::TryFind(std::string_view name) {
  const auto& clips = Global<ClipLibrary>().byName;
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : found->second;
}

float AnimationClip::LocalTime(float time, bool loops) const {
  if (length <= 0) return 0;
  return loops ? glm::mod(time, length) : std::clamp(time, 0.0f, length);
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
