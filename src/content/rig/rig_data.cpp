#include "content/rig/rig_data.h"

#include "engine/bundle/asset_kind.h"
#include "engine/reflect/json.h"

namespace TAVRO::Rig {
namespace {

constexpr std::string_view kPictureExtension = ".png";

AssetMaker DecodeRig(const AssetSource& source) {
  auto record = std::make_shared<RigRecord>();
  engine::FromJsonOverwrite(source.Read(), *record);
  auto bitmaps = std::make_shared<std::map<std::string, Bitmap>>();
  for (const RigRecord::Part& part : record->parts) {
    const std::string picture = part.picture.empty() ? part.name : part.picture;
    if (bitmaps->contains(picture)) continue;
    std::optional<Bitmap> bitmap =
        Bitmap::Decode(source.archive.Read(picture + std::string(kPictureExtension)));
    if (!bitmap) throw std::runtime_error(picture + " is not a picture");
    bitmaps->emplace(picture, std::move(*bitmap));
  }
  return [record, bitmaps] {
    std::map<std::string, Ref<Sprite>> sprites;
    for (auto& [name, bitmap] : *bitmaps) {
      const Ref<Sprite> sprite = New<Sprite>(New<Texture>(std::move(bitmap)));
      sprite->name = name;
      sprites.emplace(name, sprite);
    }
    return New<RigData>(std::move(*record), std::move(sprites));
  };
}

}  // namespace

// The pictures belong to the rig alone.
void RigData::DestroyNow() {
  for (const auto& [name, sprite] : std::exchange(sprites_, {})) {
    if (sprite) Destroy(sprite->texture);
    Destroy(sprite);
  }
  Object::DestroyNow();
}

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

Ref<Sprite> RigData::SpriteOf(const RigRecord::Part& part) const {
  const auto found = sprites_.find(part.picture.empty() ? part.name : part.picture);
  return found == sprites_.end() ? nullptr : found->second;
}

Pose::Pose(const RigRecord& rig) : parts(rig.parts.size()) {
  for (const RigRecord::Part& part : rig.parts) {
    if (!part.group.empty()) shown.try_emplace(part.group, part.name);
  }
}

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
  const float at = animation.loop && animation.length > 0 ? std::fmod(time, animation.length)
                                                          : std::min(time, animation.length);
  for (const RigRecord::Choice& choice : animation.shows) shown[choice.group] = choice.part;
  for (const RigRecord::Track& track : animation.tracks) {
    const auto part = std::ranges::find(rig.parts, track.part, &RigRecord::Part::name);
    if (part == rig.parts.end()) continue;
    PartPose& pose = parts[part - rig.parts.begin()];
    const float value = Sample(track.keys, at);
    float* field = track.property == "x"          ? &pose.x
                   : track.property == "y"        ? &pose.y
                   : track.property == "rotation" ? &pose.rotation
                   : track.property == "scale"    ? &pose.scale
                   : track.property == "alpha"    ? &pose.alpha
                                                  : nullptr;
    if (!field) continue;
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

}  // namespace TAVRO::Rig
