// Clips: keyframed changes to fields, kept in *.clips files. See docs/layouts.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/base/files.h"
#include "engine/base/shared.h"

namespace engine {

/// `<Event time="0.5" call="UpdateScore"/>`, with `int="2"`, `string="run2"` or `float="0.5"` for
/// an operation that takes one.
struct ClipEvent {
  bool operator==(const ClipEvent&) const = default;

  /// In seconds from the clip's start.
  float time = 0;
  /// The name of the operation called, on each component of the animated object that has it.
  std::string call;
  int intValue = 0;
  std::string stringValue;
  float floatValue = 0;
};

/// A component that implements this hears the events of the clips played on its object.
class ClipEventReceiver {
 public:
  virtual void OnClipEvent(const ClipEvent& event) = 0;

 protected:
  ~ClipEventReceiver() = default;
};

struct AnimationClip {
  struct Track {
    std::string path;
    std::string field;
    AnimationCurve curve;
    bool relative = false;
    bool optional = false;
    /// File and line, for errors that show only against an object.
    std::string place;
  };

  /// Throws when no *.clips file has it.
  static Shared<const AnimationClip> Find(std::string_view name);
  /// Empty when no *.clips file has it. A name means the clip of the folder that the ClipScope
  /// names, else the one clip of that name; "cards/Present_Add" names the folder. Throws for a
  /// name that several other folders have.
  static Shared<const AnimationClip> TryFind(std::string_view name);

  /// The time within the clip that a player at `time` shows: wrapped for a clip that loops, else
  /// held between 0 and the length. Time = length is the last pose.
  float LocalTime(float time, bool loops) const;

  std::string name;
  /// The folder of its *.clips file; others may have clips of the same name.
  Path folder;

  /// In seconds: the last key or event, unless the clip names a longer one.
  float length = 0;
  bool loop = false;
  /// A slow motion may pose its object only this often, which keeps it smooth yet spares most
  /// redraws; 0 poses it every frame.
  float stepsPerSecond = 0;
  std::vector<Track> tracks;
  /// In order of time. Those of one player may differ: see ClipPlayer::SetEvents.
  std::vector<ClipEvent> events;
};

/// While it lives, clip names mean first the clips of `folder`: a layout's clips are those of its
/// own feature, which need not differ from another feature's.
class ClipScope {
 public:
  explicit ClipScope(Path folder);
  ~ClipScope();
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

  static const Path& Current();

 private:
  Path outer_;
};

/// An object's clips in order, written "Title_Start pop:Modal_In,Modal_Out fade-in:Hello". A clip
/// named with its folder, as "cards/Present_Add", plays under its own name.
struct ClipList {
  struct Entry {
    std::string name;
    Shared<const AnimationClip> clip;
  };

  /// Throws for an unknown clip.
  static std::optional<ClipList> Parse(std::string_view text);

  std::vector<Entry> entries;
};

}  // namespace engine
