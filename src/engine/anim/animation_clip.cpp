/*
 * Loads the clips of the *.clips files into one library and finds them by name. The library's
 * constructor reads each file into clips filed by name and folder; Find and TryFind then choose
 * among clips of one name by the current ClipScope. ClipList::Parse builds on Find to turn a
 * written list into named entries.
 */
#include "engine/anim/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/anim/clip_markup.h"
#include "engine/assets/resources.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

AnimationClip::Track ReadTrack(Markup& element) {
  // Both attributes are demanded before anything is read, so a track without them fails at its own
  // element.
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
  // Comes after the known attributes are taken, so that only unknown ones are left to complain
  // about.
  RequireAllTaken(element);
  for (Markup& child : element.children) {
    if (child.tag != "Track" && child.tag != "Event") child.Fail("expected <Track> or <Event>");
    // A curve's keys are parsed in order of time, so the last one is the latest.
    const float end = child.tag == "Track"
                          ? clip.tracks.emplace_back(ReadTrack(child)).curve.keys.back().time
                          : clip.events.emplace_back(ReadClipEvent(child)).time;
    // A written length can only lengthen the clip: with length 1 and a last key at 1.5 it becomes
    // 1.5, while a written 2 stays 2.
    clip.length = std::max(clip.length, end);
    RequireAllTaken(child);
  }
  // Stable, so events at the same time keep the order of the file.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  return clip;
}

thread_local Path currentClipFolder;

struct ClipLibrary {
  /// At most one clip of a name per folder.
  std::map<std::string, std::vector<Shared<const AnimationClip>>, std::less<>> byName;

  ClipLibrary() {
    for (const std::string& path : Resources::List(".clips")) {
      const Path file = *Resources::FindFile(path, ".clips");
      const Path folder = Resources::FolderOf(file);
      for (Markup& element : Markup::Load(file).children) {
        const std::string name = element.Require("name");
        // Taken here because ReadClip doesn't know the attribute and would find it left over.
        element.Take("name");
        auto& named = byName[name];
        // Names must differ within a folder, even across its files; clips in different folders may
        // share one.
        if (std::ranges::any_of(named, [&](const auto& clip) { return clip->folder == folder; }))
          element.Fail(
              fmt::format("{} has another clip named {}", folder.filename().string(), name));
        AnimationClip clip = ReadClip(element, name);
        clip.folder = folder;
        named.push_back(MakeShared<AnimationClip>(std::move(clip)));
      }
    }
  }

  Shared<const AnimationClip> InFolder(std::string_view folder, std::string_view name) const {
    const auto found = byName.find(name);
    if (found == byName.end()) return nullptr;
    for (const Shared<const AnimationClip>& clip : found->second) {
      // Compares only the last part of the folder's path, which is what a name like
      // "cards/Present_Add" gives.
      if (clip->folder.filename().native() == folder) return clip;
    }
    return nullptr;
  }
};

/// The scope's own, else the only one.
Shared<const AnimationClip> Pick(const std::vector<Shared<const AnimationClip>>& named) {
  for (const Shared<const AnimationClip>& clip : named) {
    if (clip->folder == currentClipFolder) return clip;
  }
  if (named.size() == 1) return named.front();
  // Several folders have the name and the scope is none of them, so the error lists them and shows
  // a name that works: "cards and shop have a clip X: name it as cards/X".
  std::string folders;
  for (const Shared<const AnimationClip>& clip : named)
    folders += (folders.empty() ? "" : " and ") + clip->folder.filename().string();
  throw std::runtime_error(
      fmt::format("{} have a clip {}: name it as {}/{}", folders, named.front()->name,
                  named.front()->folder.filename().string(), named.front()->name));
}

}  // namespace

// Keeps the folder that was current, so that scopes can nest; they must end in the reverse order
// of their start, on the same thread.
ClipScope::ClipScope(Path folder) : outer_(std::exchange(currentClipFolder, std::move(folder))) {}

ClipScope::~ClipScope() { currentClipFolder = std::move(outer_); }

const Path& ClipScope::Current() { return currentClipFolder; }

Shared<const AnimationClip> AnimationClip::Find(std::string_view name) {
  Shared<const AnimationClip> clip = TryFind(name);
  if (!clip) throw std::runtime_error(fmt::format("no *.clips file has a clip {}", name));
  return clip;
}

Shared<const AnimationClip> AnimationClip::TryFind(std::string_view name) {
  const ClipLibrary& library = Global<ClipLibrary>();
  // The whole name is tried first; only if no clip has it is the part before the first slash read
  // as a folder. A name found that way ignores the scope.
  if (const auto found = library.byName.find(name); found != library.byName.end())
    return Pick(found->second);
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos) return nullptr;
  return library.InFolder(name.substr(0, slash), name.substr(slash + 1));
}

float AnimationClip::LocalTime(float time, bool loops) const {
  // Also keeps glm::mod from dividing by zero.
  if (length <= 0) return 0;
  // With length 2, time 5 gives 1 when looping and 2 when not, and -0.5 gives 1.5 or 0. A looping
  // clip at exactly 2 is back at 0.
  return loops ? glm::mod(time, length) : std::clamp(time, 0.0f, length);
}

std::optional<ClipList> ClipList::Parse(std::string_view text) {
  ClipList list;
  // One semicolon anywhere makes semicolons the separator, and items may then contain spaces.
  for (const std::string& item : Contains(text, ";") ? Split(text, ';') : SplitWords(text)) {
    const std::vector<std::string> sides = Split(Trim(item), ':');
    // Without a colon, front and back are the same text, so the clip's name serves as the entry's
    // name too.
    const std::vector<std::string> names = Split(sides.back(), ',');
    if (sides.size() > 2 || names.size() > 2) return std::nullopt;
    if (names.size() == 1) {
      Shared<const AnimationClip> clip = AnimationClip::Find(sides[0]);
      // The braces are evaluated from left to right, so the name is read before the clip is moved
      // away. For "cards/Present_Add" the entry is called Present_Add.
      list.entries.push_back({sides.size() == 1 ? clip->name : names[0], std::move(clip)});
    } else {
      // Two names stand for a pair of clips: "pop:Modal_In,Modal_Out" plays pop-in as Modal_In and
      // pop-out as Modal_Out.
      list.entries.push_back({names[0], AnimationClip::Find(sides[0] + "-in")});
      list.entries.push_back({names[1], AnimationClip::Find(sides[0] + "-out")});
    }
  }
  return list;
}

}  // namespace engine
