#include "content/rig/rig_view.h"

#include <optional>

namespace TAVRO::Rig {

COMPONENT(RigView)

namespace {

/// The parts of this group are the eyes, open or shut: the eye line is theirs.
constexpr std::string_view kEyesGroup = "eyes";

/// The height of the eyes' inked middle on the stage at rest, or none for a rig without eyes.
std::optional<float> EyeLine(const RigData& data) {
  const auto& parts = data.record().parts;
  const auto eyes = std::ranges::find(parts, kEyesGroup, &RigRecord::Part::group);
  if (eyes == parts.end()) return std::nullopt;
  const RigPicture* picture = data.PictureOf(*eyes);
  return eyes->y + (picture ? picture->offset.y : 0);
}

}  // namespace

void RigView::SetData(const Ref<RigData>& data) {
  if (stage_) Destroy(stage_->gameObject());
  stage_ = nullptr;
  parts_.clear();
  images_.clear();
  data_ = data;
  if (!data) return;
  stage_ = GameObject::Create("Stage", transform())->transform();
  for (const RigRecord::Part& part : data->record().parts) {
    const Ref<Transform> holder = GameObject::Create(part.name, stage_)->transform();
    const Ref<engine::Image> image =
        GameObject::Create("Picture", holder)->AddComponent<engine::Image>();
    image->raycastTarget = false;
    if (const RigPicture* picture = data->PictureOf(part)) {
      holder->sizeDelta = picture->size;
      image->sprite = picture->sprite;
      image->transform()->anchoredPosition = picture->offset;
      image->SetNativeSize();
    }
    parts_.push_back(holder);
    images_.push_back(image);
  }
  Show(Pose(data->record()));
}

void RigView::Show(const Pose& pose) {
  if (!data_ || !stage_) return;
  const RigRecord& rig = data_->record();
  const Rect area = transform()->rect();
  const float fit = rig.width > 0 && rig.height > 0
                        ? std::min(area.width / rig.width, area.height / rig.height)
                        : 1;
  stage_->localScale = Vec3(fit, fit, 1);
  stage_->anchoredPosition = StagePlace(area, fit);

  std::vector<Vec2> placed(rig.parts.size());
  for (size_t i = 0; i < rig.parts.size() && i < images_.size(); ++i) {
    const RigRecord::Part& part = rig.parts[i];
    const Pose::PartPose& at = pose.parts[i];
    Vec2 position(part.x + at.x, part.y + at.y);
    // A parent comes before its children, so its place is known.
    const auto parent = std::ranges::find(rig.parts, part.parent, &RigRecord::Part::name);
    if (!part.parent.empty() && parent < rig.parts.begin() + static_cast<std::ptrdiff_t>(i)) {
      const size_t index = parent - rig.parts.begin();
      position += placed[index] - Vec2(rig.parts[index].x, rig.parts[index].y);
    }
    placed[i] = position;
    const Ref<Transform>& holder = parts_[i];
    const bool shown = part.group.empty() || pose.shown.at(part.group) == part.name;
    holder->gameObject()->SetActive(shown);
    holder->anchoredPosition = position;
    holder->localEulerAngles = Vec3(0, 0, at.rotation);
    holder->localScale = Vec3(at.scale, at.scale, 1);
    images_[i]->color = Color(tint.r, tint.g, tint.b, tint.a * at.alpha);
  }
}

Vec2 RigView::StagePlace(const Rect& area, float fit) const {
  switch (alignment) {
    case TransformAlignment::BOTTOM:
      return {0, -(area.height - data_->record().height * fit) / 2};
    case TransformAlignment::EYES:
      // At rest, so that the face does not carry the frame along as it moves.
      if (const std::optional<float> eyes = EyeLine(*data_)) return {0, -*eyes * fit};
      return Vec2(0);
    case TransformAlignment::CENTER:
      break;
  }
  return Vec2(0);
}

}  // namespace TAVRO::Rig
