#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// An object's place in the tree and in space, for the world and the UI alike; y points up.
///
/// Every transform is also a rectangle. Its anchors are fractions of the parent's rectangle,
/// `sizeDelta` is added to the span between them, and `anchoredPosition` leads from the anchors to
/// the pivot. With the defaults it is a point, and `anchoredPosition` is its local position.
/// Whatever is not a field is computed on each call.
class Transform final : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{0};
  float localZ = 0;
  Vec3 localScale{1};
  /// Degrees, applied about z, then x, then y. They are the source of the rotation, so what is set
  /// reads back as set, not as a rotation would give it.
  Vec3 localEulerAngles{0};

  Ref<Transform> parent() const { return parent_; }
  /// Its object's own active flag, kept here as well, so that a walk down the tree passes over a
  /// hidden child without reading the child's object. A reference, so that such a walk can fetch
  /// the flag's line ahead of reading it.
  const bool& objectActiveSelf() const { return objectActiveSelf_; }
  Ref<Transform> root();
  /// Copy the list before a loop that adds, moves or at once destroys children.
  const std::vector<Ref<Transform>>& children() const { return children_; }
  /// How many of the children have objects active by themselves: a walk over the shown ones stops
  /// after the last, and so never reads the hidden ones that follow it, as a pool's waiting ones
  /// do.
  int shownChildCount() const { return shownChildren_; }
  /// No child before this one is shown, so a walk over the shown ones starts here and never reads
  /// the hidden ones before it, as a chart's notes already judged are. Only a bound: the child
  /// there may be hidden. A walk that finds the first shown one further on moves it there.
  int firstShownChildBound() const { return firstShownBound_; }
  void MoveFirstShownChildBound(int index) const { firstShownBound_ = index; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Ref<Transform> GetChild(int index) const { return children_.at(index); }
  /// A child by name, or a descendant by "child/grandchild"; inactive ones too.
  Ref<Transform> Find(std::string_view path) const;
  /// True for the transform itself as well.
  bool IsChildOf(const Ref<Transform>& ancestor) const;
  /// Becomes the last child, or a top-level object of its scene when `parent` is empty.
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// In local space, where the pivot is the origin.
  Rect rect() const { return RectIn(ParentRect()); }
  void SetSize(Vec2 size) { sizeDelta += size - rect().size(); }
  void SetWidth(float width) { sizeDelta.x += width - rect().width; }
  void SetHeight(float height) { sizeDelta.y += height - rect().height; }
  /// From the lower left anchor to that corner, and likewise for the upper right.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, offsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(offsetMin(), max); }

  Vec3 localPosition() const { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec3 position);
  Quat localRotation() const;
  void SetLocalRotation(Quat rotation);
  /// Keeps each angle as given, but in 0..360: a pitch of -10 reads back as 350.
  void SetLocalEulerAngles(Vec3 degrees);

  Vec3 position() const { return localToWorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  /// The world rotation, each angle in 0..360.
  Vec3 eulerAngles() const;
  /// Turns +z towards the point and +y as near to `up` as that leaves.
  void LookAt(Vec3 worldPoint, Vec3 up = Vec3(0, 1, 0));
  Vec3 lossyScale() const;
  Mat4 localToWorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> GetWorldCorners() const;

  // For a walk down the tree, which already knows the parent's rectangle.
  Rect RectIn(const Rect& parentRect) const;
  Vec3 PositionIn(const Rect& parentRect) const;
  Mat4 LocalMatrixIn(const Rect& parentRect) const;
  /// `parentMatrix * LocalMatrixIn(parentRect)`, with the product left out where it only adds
  /// zeros, as it does for a transform that is not turned.
  Mat4 WorldMatrixIn(const Mat4& parentMatrix, const Rect& parentRect) const;
  void SetLocalPositionIn(Vec3 position, const Rect& parentRect);

 private:
  friend class GameObject;

  /// A transform goes only with its object.
  void RequestDestroy() override {}
  Rect ParentRect() const { return parent_ ? parent_->rect() : Rect(); }
  Mat4 WorldMatrixAndRect(Rect& rect) const;
  /// InverseTransformPoint, giving this transform's rectangle as well, so that each level of the
  /// walk reads its parent's from the level above rather than from the root again.
  Vec3 InverseTransformPointAndRect(Vec3 world, Rect& rect) const;
  std::vector<Ref<Transform>>& Siblings() const;
  void Attach(Transform* parent);
  /// Moves it out of its siblings, or into them at the end, keeping the parent's count.
  void LeaveSiblings();
  void JoinSiblings();
  void SetObjectActiveSelf(bool active);
  /// Where it stands among its siblings, found at once when it has not moved since it last knew.
  int SiblingIndex() const;
  /// A child at `index` may now be shown, or the children from there on have moved.
  void LowerFirstShownChildBound(int index) {
    firstShownBound_ = std::min(firstShownBound_, index);
  }

  Transform* parent_ = nullptr;  // A parent destroys its children before it goes.
  std::vector<Ref<Transform>> children_;
  int shownChildren_ = 0;
  mutable int firstShownBound_ = 0;
  /// Where it last stood among its siblings; it may since have moved.
  mutable int siblingIndex_ = 0;
  bool objectActiveSelf_ = true;

  FIELDS(Transform, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, localZ, localScale,
         localEulerAngles)
};

/// The rotation that turns +z towards `forward` and +y as near to `up` as that leaves; none for a
/// zero `forward`, and about the nearest other axis when `up` is parallel to it.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
/// Of local Euler angles in degrees, applied as a transform applies them.
Quat EulerRotation(Vec3 degrees);
/// The shortest turn from one direction to another; none when either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Each angle wrapped into 0..360.
Vec3 WrapDegrees(Vec3 degrees);

}  // namespace engine
