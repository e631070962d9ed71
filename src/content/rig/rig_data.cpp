/*
 * Turns the JSON of a rig and the pictures it names into a RigData, and works out poses from its
 * animations. DecodeRigFrom parses the record and decodes and trims the pictures at once; the
 * maker it returns builds the textures, sprites and RigData when called. Bundles and loose files
 * share that path and differ only in how bytes are read. A Pose starts at rest and each Apply
 * changes it in place, so order matters: an additive animation builds on what earlier calls left.
 */
#include "content/rig/rig_data.h"

#include "engine/assets/resources.h"
#include "engine/bundle/asset_kind.h"
#include "engine/reflect/json.h"

namespace TAVRO::Rig {
namespace {

constexpr std::string_view kPictureExtension = ".png";

/// A picture cut down to the box around its pixels that are not wholly clear.
struct Trimmed {
  Bitmap bitmap;
  Vec2 size;
  Vec2 offset;
};

/// The first and last column and row of the pixels that are not wholly clear.
struct Box {
  // Both corners are inclusive: a single pixel has min equal to max.
  glm::ivec2 min, max;
};

/// Nothing when every pixel is clear. Rows are looked at from the top and the bottom, and columns
/// from each side, only until a pixel that is not clear is found.
std::optional<Box> BoxOfPixels(const Bitmap& bitmap) {
  // Alpha is the last byte of a pixel in every format.
  const int step = bitmap.bytesPerPixel();
  const auto alphas = [&](int y) { return bitmap.row(y) + step - 1; };
  const auto isClearRow = [&](int y) {
    const uint8_t* alpha = alphas(y);
    for (int x = 0; x < bitmap.width; ++x) {
      if (alpha[x * step]) return false;
    }
    return true;
  };
  // Starts inside out in x, so that the first row with a visible pixel sets both sides.
  Box box{glm::ivec2(bitmap.width, 0), glm::ivec2(-1, bitmap.height - 1)};
  while (box.min.y < bitmap.height && isClearRow(box.min.y)) ++box.min.y;
  // Past this point some row is not clear, which is what stops the next loop without a bound of
  // its own.
  if (box.min.y == bitmap.height) return std::nullopt;
  while (isClearRow(box.max.y)) --box.max.y;
  // Each row is searched only outside the columns found so far, so the box can only widen. With
  // min.x at 5, a first visible pixel at 3 moves it to 3, and one at 7 is never looked at.
  for (int y = box.min.y; y <= box.max.y; ++y) {
    const uint8_t* alpha = alphas(y);
    for (int x = 0; x < box.min.x; ++x) {
      if (!alpha[x * step]) continue;
      box.min.x = x;
      break;
    }
    for (int x = bitmap.width - 1; x > box.max.x; --x) {
      if (!alpha[x * step]) continue;
      box.max.x = x;
      break;
    }
  }
  return box;
}

Trimmed Trim(Bitmap whole) {
  // Taken before `whole` is moved from, as every return reports the uncut size.
  const Vec2 size(whole.width, whole.height);
  if (whole.format == engine::PixelFormat::Opaque) return {std::move(whole), size, Vec2(0)};
  const std::optional<Box> box = BoxOfPixels(whole);
  // A wholly clear picture keeps its size but costs one pixel.
  if (!box) return {Bitmap(1, 1, whole.format), size, Vec2(0)};
  const auto [min, max] = *box;
  if (min == glm::ivec2(0) && max == glm::ivec2(whole.width, whole.height) - 1) {
    return {std::move(whole), size, Vec2(0)};
  }
  // Both ends count: columns 10 to 29 make 20.
  const glm::ivec2 kept = max - min + 1;
  Bitmap part(kept.x, kept.y, whole.format);
  const size_t rowBytes = size_t(kept.x) * whole.bytesPerPixel();
  for (int y = 0; y < kept.y; ++y) {
    std::copy_n(whole.row(min.y + y) + size_t(min.x) * whole.bytesPerPixel(), rowBytes,
                part.row(y));
  }
  // Rows count from the top, and the offset's y points up.
  const Vec2 centre = Vec2(min) + Vec2(kept) / 2.0f;
  // In a 100 by 100 picture, a 20 by 40 box at column 10, row 20 has its centre at (20, 40), which
  // gives an offset of (-30, 10): left of the middle and above it.
  return {std::move(part), size, Vec2(centre.x - size.x / 2, size.y / 2 - centre.y)};
}

/// `read` gives the bytes of a file that sits beside the rig, by name.
AssetMaker DecodeRigFrom(std::string_view json,
                         const std::function<std::string(const std::string&)>& read) {
  // Shared, so that the maker returned below keeps the record and pictures alive after this call
  // and can still move out of them.
  auto record = std::make_shared<RigRecord>();
  engine::FromJsonOverwrite(json, *record);
  auto trimmed = std::make_shared<std::map<std::string, Trimmed>>();
  for (const RigRecord::Part& part : record->parts) {
    const std::string picture = part.picture.empty() ? part.name : part.picture;
    // Parts that name the same picture share one decoded copy, and later one sprite.
    if (trimmed->contains(picture)) continue;
    std::optional<Bitmap> bitmap = Bitmap::Decode(read(picture + std::string(kPictureExtension)));
    if (!bitmap) throw std::runtime_error(picture + " is not a picture");
    trimmed->emplace(picture, Trim(std::move(*bitmap)));
  }
  // Moves the bitmaps and the record out of what it captured, so a maker is good for one call.
  return [record, trimmed] {
    std::map<std::string, RigPicture> pictures;
    for (auto& [name, picture] : *trimmed) {
      const Ref<Sprite> sprite = New<Sprite>(New<Texture>(std::move(picture.bitmap)));
      sprite->name = name;
      pictures.emplace(name, RigPicture{sprite, picture.size, picture.offset});
    }
    return New<RigData>(std::move(*record), std::move(pictures));
  };
}

AssetMaker DecodeRig(const AssetSource& source) {
  return DecodeRigFrom(source.Read(),
                       [&](const std::string& file) { return source.archive.Read(file); });
}

/// A built-in rig: its pictures are files of its own folder.
engine::RefBase LoadRigFile(const engine::Path& file) {
  const auto read = [&](const std::string& name) {
    const std::optional<std::string> bytes = engine::ReadFile(file.parent_path() / name);
    if (!bytes) throw std::runtime_error(name + " is missing beside " + file.string());
    return *bytes;
  };
  const std::optional<std::string> json = engine::ReadFile(file);
  if (!json) throw std::runtime_error(file.string() + " cannot be read");
  // The second pair of parentheses runs the maker at once.
  return DecodeRigFrom(*json, read)();
}

}  // namespace

// The pictures belong to the rig alone.
void RigData::DestroyNow() {
  // The map is emptied before anything is destroyed, so a second call finds nothing left. The
  // texture goes first because it is reached through its sprite.
  for (const auto& [name, picture] : std::exchange(pictures_, {})) {
    if (picture.sprite) Destroy(picture.sprite->texture);
    Destroy(picture.sprite);
  }
  Object::DestroyNow();
}

// The pointer leads into this rig's own record, so it must not outlive the rig. Of two animations
// with one name, the first is found.
const RigData::Animation* RigData::FindAnimation(std::string_view name) const {
  for (const Animation& animation : record_.animations) {
    if (animation.name == name) return &animation;
  }
  return nullptr;
}

std::vector<std::string> RigData::AnimationNames() const {
  std::vector<std::string> names;
  for (const Animation& animation : record_.animations) names.push_back(animation.name);
  return names;
}

// The key must be chosen just as DecodeRigFrom chooses it, or pictures that were loaded are not
// found.
const RigPicture* RigData::PictureOf(const RigRecord::Part& part) const {
  const auto found = pictures_.find(part.picture.empty() ? part.name : part.picture);
  return found == pictures_.end() ? nullptr : &found->second;
}

Pose::Pose(const RigRecord& rig) : parts(rig.parts.size()) {
  for (const RigRecord::Part& part : rig.parts) {
    // try_emplace leaves an existing entry alone, so the first part listed in a group is the one
    // shown at rest.
    if (!part.group.empty()) shown.try_emplace(part.group, part.name);
  }
}

// Keys must be in order of time; before the first and after the last, the end values hold. With
// keys (0 s, 0) and (2 s, 10), 0.5 s gives t = 0.25, eased to 0.15625, and so 1.5625. Two keys at
// one time make a jump: that exact time gives the first, and later times start from the second.
float Pose::Sample(const std::vector<RigRecord::Key>& keys, float time) {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    const float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
    // Eased, so that a loop breathes rather than ticks.
    const float eased = t * t * (3 - 2 * t);
    return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * eased;
  }
  return keys.back().value;
}

void Pose::Apply(const RigRecord& rig, const RigRecord::Animation& animation, float time,
                 bool additive) {
  // With length 2, time 5 wraps to 1 in a loop and stays at 2 otherwise. A loop of length 0 takes
  // the second branch, since fmod by zero gives no number.
  const float at = animation.loop && animation.length > 0 ? std::fmod(time, animation.length)
                                                          : std::min(time, animation.length);
  // Choices replace the shown part even when the animation is additive.
  for (const RigRecord::Choice& choice : animation.shows) shown[choice.group] = choice.part;
  for (const RigRecord::Track& track : animation.tracks) {
    const auto part = std::ranges::find(rig.parts, track.part, &RigRecord::Part::name);
    if (part == rig.parts.end()) continue;
    // Pose parts are found by their index in the rig, so the pose must have been built from this
    // same rig.
    PartPose& pose = parts[part - rig.parts.begin()];
    const float value = Sample(track.keys, at);
    float* field = track.property == "x"          ? &pose.x
                   : track.property == "y"        ? &pose.y
                   : track.property == "rotation" ? &pose.rotation
                   : track.property == "scale"    ? &pose.scale
                   : track.property == "alpha"    ? &pose.alpha
                                                  : nullptr;
    if (!field) continue;
    // These two rest at 1, so an additive key of 1 changes nothing: a scale of 1.2 with a key of
    // 0.5 becomes 0.6.
    const bool multiplies = track.property == "scale" || track.property == "alpha";
    if (!additive) {
      *field = value;
    } else if (multiplies) {
      *field *= value;
    } else {
      *field += value;
    }
  }
}

ASSET_KIND(RigData, ".rig", DecodeRig)
RESOURCE_LOADER(RigData, ".rig", LoadRigFile)

}  // namespace TAVRO::Rig
