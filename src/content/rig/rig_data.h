#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/render/sprite.h"

namespace TAVRO::Rig {

/// How a puppet or an animated still is put together, as its ".rig" file says: pictures placed on
/// a stage, drawn in order, and animations that move them or choose among them.
struct RigRecord {
  struct Part {
    std::string name;
    std::string picture;  // An asset of the same bundle; the part's name when empty.
    std::string parent;   // Moves with that part.
    std::string group;  // Of the parts of one group, one shows at a time: the first unless chosen.
    float x = 0;        // Of the picture's centre, from the stage's centre, y up.
    float y = 0;
    FIELDS(Part, name, picture, parent, group, x, y)
  };
  struct Key {
    float time = 0;  // Seconds.
    float value = 0;
    FIELDS(Key, time, value)
  };
  struct Track {
    std::string part;
    std::string property;  // x, y, rotation, scale or alpha.
    std::vector<Key> keys;
    FIELDS(Track, part, property, keys)
  };
  struct Choice {
    std::string group;
    std::string part;
    FIELDS(Choice, group, part)
  };
  struct Animation {
    std::string name;
    float length = 0;  // Seconds; 0 for a pose that holds.
    bool loop = false;
    bool difference = false;  // Adds to the main timelines rather than setting the parts.
    std::vector<Track> tracks;
    std::vector<Choice> shows;
    FIELDS(Animation, name, length, loop, difference, tracks, shows)
  };

  float width = 0;
  float height = 0;
  std::vector<Part> parts;
  std::vector<Animation> animations;
  FIELDS(RigRecord, width, height, parts, animations)
};

/// A part's picture without its empty margins, which would only cost memory and drawing, and
/// where the rest lay in the whole.
struct RigPicture {
  Ref<Sprite> sprite;
  Vec2 size{0};    ///< Of the whole picture, in pixels.
  Vec2 offset{0};  ///< From the whole's centre to the sprite's, y up.
};

/// A rig with its pictures, ready to show. Decoded on a worker from a bundle.
class RigData : public engine::Object {
 public:
  using Animation = RigRecord::Animation;

  RigData(RigRecord record, std::map<std::string, RigPicture> pictures)
      : record_(std::move(record)), pictures_(std::move(pictures)) {}

  const RigRecord& record() const { return record_; }
  /// Null for a name the rig lacks.
  const Animation* FindAnimation(std::string_view name) const;
  std::vector<std::string> AnimationNames() const;
  /// Null when the bundle lacks it.
  const RigPicture* PictureOf(const RigRecord::Part& part) const;

 protected:
  void DestroyNow() override;

 private:
  RigRecord record_;
  std::map<std::string, RigPicture> pictures_;
};

/// Where each part is at one moment, as the animations playing have placed it.
struct Pose {
  struct PartPose {
    float x = 0, y = 0, rotation = 0, scale = 1, alpha = 1;
  };
  std::vector<PartPose> parts;               // In the rig's order.
  std::map<std::string, std::string> shown;  // By group.

  explicit Pose(const RigRecord& rig);
  /// Sets what the animation holds at `time`; `additive` adds its offsets to what is there.
  void Apply(const RigRecord& rig, const RigRecord::Animation& animation, float time,
             bool additive);
  /// The value a track has at `time`, between its keys.
  static float Sample(const std::vector<RigRecord::Key>& keys, float time);
};

}  // namespace TAVRO::Rig
