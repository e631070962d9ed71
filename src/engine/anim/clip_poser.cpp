/*
 * Poses the objects below a root from a clip's curves and can lead the driven numbers back
 * afterwards. The first use of a clip runs Bind, which resolves each track to an object, a field
 * and, for numbers, the address of the first float; bound_ keeps the result, so later calls just
 * evaluate and write. Binding also notes in restValues_ what each float held before, which
 * relative tracks add to and Rest and RestOthers return to. A float's address is its identity when
 * tracks of different clips are compared.
 */
#include "engine/anim/clip_poser.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "engine/layout/markup.h"
#include "engine/model/skinned_mesh_renderer.h"
#include "engine/ui/graphics/canvas_group.h"

namespace engine {
namespace {

constexpr std::string_view kBlendShapeField = "blendShape.";

[[noreturn]] void FailTrack(const AnimationClip::Track& track, std::string_view message) {
  throw MarkupError(fmt::format("{}: {}", track.place, message));
}

/// The component of that class or, for "Graphic" and subclasses, the first one with such a field.
Ref<Component> ComponentWithField(GameObject& object, const std::string& type,
                                  const std::string& field) {
  Ref<Component> fallback;
  for (const Ref<Component>& component : object.components()) {
    const std::optional<Value> fields = component->Reflect();
    if (!fields || !fields->FindField(field)) continue;
    // An exact class match wins even after a fallback was noted, so a component further down the
    // list can beat an earlier one that merely has a field of the same name.
    if (type != "Graphic" && ComponentType::Of(*component) == &ComponentType::Named(type))
      return component;
    if (!fallback) fallback = component;
  }
  return fallback;
}

}  // namespace

void ClipPoser::Pose(GameObject& root, const Shared<const AnimationClip>& clip, float time,
                     float weight) {
  for (const BoundTrack& bound : Bound(root, clip)) {
    // The active flag has neither component nor field type, so the second test lets it through.
    if (bound.object && (bound.component || !bound.field.type)) Apply(bound, time, weight);
  }
}

void ClipPoser::Rest(GameObject& root, const Shared<const AnimationClip>& clip,
                     const Shared<const AnimationClip>& keep, float weight) {
  static const std::vector<BoundTrack> kNone;
  // This reference survives the Bound call below, since inserting into a std::map leaves its other
  // elements in place.
  const std::vector<BoundTrack>& kept = keep ? Bound(root, keep) : kNone;
  for (const BoundTrack& bound : Bound(root, clip)) {
    if (!Drives(kept, bound.numbers)) RestTrack(bound, weight);
  }
}

void ClipPoser::RestOthers(GameObject& root, const Shared<const AnimationClip>& first,
                           const Shared<const AnimationClip>& second, float weight) {
  static const std::vector<BoundTrack> kNone;
  // Both clips are bound before the loop, so that nothing is inserted into bound_ while it is
  // walked.
  const std::vector<BoundTrack>& one = first ? Bound(root, first) : kNone;
  const std::vector<BoundTrack>& other = second ? Bound(root, second) : kNone;
  for (const auto& [clip, tracks] : bound_) {
    if (clip == first.get() || clip == second.get()) continue;
    for (const BoundTrack& bound : tracks) {
      if (!Drives(one, bound.numbers) && !Drives(other, bound.numbers)) RestTrack(bound, weight);
    }
  }
}

void ClipPoser::RestTrack(const BoundTrack& bound, float weight) {
  // Values that change in steps have no numbers and stay as last set.
  if (!bound.numbers || !bound.object || !bound.component) return;
  Vec4 rest{0};
  // Bind enters each driven float in restValues_ before its track reaches bound_, so at() finds
  // it.
  for (int i = 0; i < bound.numberCount; ++i) rest[i] = restValues_.at(bound.numbers + i);
  if (bound.isRotation && weight < 1) {
    auto& transform = static_cast<Transform&>(*bound.component.Lock());
    transform.SetLocalRotation(
        glm::slerp(transform.localRotation(), EulerRotation(Vec3(rest)), weight));
    return;
  }
  // The clamp stops a weight above 1 from overshooting the rest value. A number at 8 with rest 2
  // and weight 0.25 goes to 6.5.
  for (int i = 0; i < bound.numberCount; ++i)
    bound.numbers[i] = glm::mix(bound.numbers[i], rest[i], Clamp01(weight));
}

const std::vector<ClipPoser::BoundTrack>& ClipPoser::Bound(
    GameObject& root, const Shared<const AnimationClip>& clip) {
  // The lookup is by clip alone and `root` counts only on first use, so one poser must serve one
  // root. Bind runs before the insertion: if it throws, the clip stays unbound and the next call
  // tries again.
  auto found = bound_.find(clip.get());
  if (found == bound_.end()) found = bound_.emplace(clip.get(), Bind(root, *clip)).first;
  return found->second;
}

bool ClipPoser::Drives(const std::vector<BoundTrack>& tracks, const float* number) {
  return std::ranges::any_of(tracks, [&](const BoundTrack& bound) {
    // A range test, not equality: a track over three floats also drives what another clip's track
    // reaches as the second of them alone.
    return bound.numbers && number >= bound.numbers && number < bound.numbers + bound.numberCount;
  });
}

std::vector<ClipPoser::BoundTrack> ClipPoser::Bind(GameObject& root, const AnimationClip& clip) {
  std::vector<BoundTrack> tracks;
  for (const AnimationClip::Track& track : clip.tracks) {
    const Ref<Transform> target =
        track.path.empty() ? root.transform() : root.transform()->Find(track.path);
    // `optional` excuses a missing object only; an object that is there but lacks the field still
    // throws.
    if (!target && track.optional) continue;
    if (!target) FailTrack(track, fmt::format("{} has nothing at {}", root.name, track.path));
    BoundTrack& bound = tracks.emplace_back(&track, target->gameObject());
    // For "active" numberCount stays 0, and the loop below does nothing.
    if (track.field != "active") BindField(bound, *target->gameObject());
    for (int i = 0; i < bound.numberCount; ++i) {
      // emplace keeps an entry that exists. If a number stood at 10 and an earlier clip drove it
      // to 50, a relative track bound now still gets 10, and its curve value 5 gives 15.
      const float rest = restValues_.emplace(bound.numbers + i, bound.numbers[i]).first->second;
      if (track.relative) bound.rest[i] = rest;
    }
  }
  return tracks;
}

void ClipPoser::BindField(BoundTrack& bound, GameObject& object) {
  const AnimationClip::Track& track = *bound.track;
  // Tested before the split at dots, so a shape's name may contain dots itself.
  if (track.field.starts_with(kBlendShapeField)) {
    BindBlendShape(bound, object);
    return;
  }
  if (track.field == "alpha") object.GetOrAddComponent<CanvasGroup>();
  std::vector<std::string> names =
      Split(track.field == "alpha" ? "CanvasGroup.alpha" : track.field, '.');
  // A field without a class belongs to the Transform: "localEulerAngles.z" becomes Transform,
  // localEulerAngles, z.
  if (names.size() == 1 || !std::isupper(static_cast<unsigned char>(names[0][0])))
    names.insert(names.begin(), "Transform");
  const Ref<Component> component = ComponentWithField(object, names[0], names[1]);
  if (!component) FailTrack(track, fmt::format("{} has no {}", object.name, track.field));
  bound.component = component;
  bound.field = *component->Reflect()->FindField(names[1]);

  const TypeInfo& type = *bound.field.type;
  // Other kinds leave `numbers` null, which makes Apply set them from the key's text.
  if (type.kind != TypeKind::Float && type.kind != TypeKind::Floats) return;
  bound.numbers = &bound.field.As<float>();
  bound.numberCount = std::max(type.componentCount, 1);
  if (names.size() > 2) {
    const std::vector<std::string> parts = SplitWords(type.componentNames);
    const auto part = std::ranges::find(parts, names[2]);
    if (part == parts.end()) FailTrack(track, fmt::format("{} has no part {}", names[1], names[2]));
    // With parts x, y and z, "z" moves the pointer two floats on and narrows the track to one.
    bound.numbers += part - parts.begin();
    bound.numberCount = 1;
  }
  for (const AnimationCurve::Key& key : track.curve.keys) {
    if (key.numberCount == 0) FailTrack(track, fmt::format("\"{}\" is not a number", key.text));
    // The key with the fewest numbers sets the width; components beyond it are left untouched.
    bound.numberCount = std::min(bound.numberCount, key.numberCount);
  }
  bound.isRotation = names.size() == 2 && names[0] == "Transform" &&
                     names[1] == "localEulerAngles" && bound.numberCount == 3;
}

void ClipPoser::BindBlendShape(BoundTrack& bound, GameObject& object) {
  const AnimationClip::Track& track = *bound.track;
  const std::string_view shape = std::string_view(track.field).substr(kBlendShapeField.size());
  const Ref<SkinnedMeshRenderer> mesh = object.GetComponent<SkinnedMeshRenderer>();
  bound.numbers = mesh ? mesh->BlendShapeWeightSlot(mesh->GetBlendShapeIndex(shape)) : nullptr;
  if (!bound.numbers) FailTrack(track, fmt::format("{} has no blend shape {}", object.name, shape));
  bound.component = mesh;
  bound.numberCount = 1;
}

void ClipPoser::Apply(const BoundTrack& bound, float time, float weight) {
  const AnimationClip::Track& track = *bound.track;
  // Numbers must be handled first: a blend shape track has no field type either and would be taken
  // for the active flag below.
  if (bound.numbers) {
    const Vec4 values = bound.rest + track.curve.EvaluateAll(time);
    // Halfway from 350 to 10 degrees about one axis the turn passes through 0, where mixing the
    // numbers would give 180.
    if (bound.isRotation && weight < 1) {
      auto& transform = static_cast<Transform&>(*bound.component.Lock());
      transform.SetLocalRotation(
          glm::slerp(transform.localRotation(), EulerRotation(Vec3(values)), weight));
      return;
    }
    for (int i = 0; i < bound.numberCount; ++i) {
      bound.numbers[i] = weight >= 1 ? values[i] : glm::mix(bound.numbers[i], values[i], weight);
    }
    return;
  }
  if (weight < 0.5f) return;
  const std::string& text = track.curve.KeyAt(time).text;
  if (!bound.field.type) {
    // Any other text, an empty one included, deactivates the object.
    bound.object->SetActive(text == "true" || text == "1");
  } else if (bound.field.type->kind == TypeKind::Reference) {
    bound.field.As<RefBase>() = Resources::Require(*bound.field.type->target, text);
  } else if (!ParseValue(bound.field, text)) {
    FailTrack(track, fmt::format("{} cannot be \"{}\"", track.field, text));
  } else if (track.field.ends_with(".enabled")) {
    bound.component->SetEnabled(bound.component->enabled());
  }
}

}  // namespace engine
