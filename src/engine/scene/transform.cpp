/*
 * Computes where objects stand and keeps the tree of parents and children. World values are not
 * stored: each call climbs recursively to the root, and each level uses the rectangle of its
 * parent to place itself. Setters of world values go the other way, turning them into local fields
 * with the help of the parent's present state. Moves within the tree also keep the parent's count
 * of shown children and its bound on the first shown one correct, which walks down the tree rely
 * on.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Undoes EulerRotation, so both must keep the order y, x, z. The angles may differ from those that
// made the rotation: x comes out within 90 degrees of zero, so a pitch of 100 returns as 80 with y
// and z at 180.
Vec3 EulerDegrees(Quat rotation) {
  Vec3 radians;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
  return WrapDegrees(glm::degrees(radians));
}

/// Where the divisor is zero there is no answer, and the dividend is kept.
Vec3 DivideWherePossible(Vec3 dividend, Vec3 divisor) {
  // Each zero divisor becomes 1: (6, 4, 2) by (2, 0, 1) gives (3, 4, 2).
  return dividend / glm::mix(divisor, Vec3(1), glm::equal(divisor, Vec3(0)));
}

}  // namespace

COMPONENT(Transform)

Vec3 WrapDegrees(Vec3 degrees) {
  // Rounding down makes this work for negative angles: -10 / 360 floors to -1, which gives 350,
  // and 370 gives 10.
  Vec3 wrapped = degrees - 360.0f * glm::floor(degrees / 360.0f);
  // Just below zero, the sum rounds up to 360 itself.
  for (int axis = 0; axis < 3; ++axis) {
    if (wrapped[axis] >= 360) wrapped[axis] = 0;
  }
  return wrapped;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::dot(forward, forward) == 0) return glm::identity<Quat>();
  const Vec3 ahead = glm::normalize(forward);
  constexpr float kParallel = 1e-6f;
  // A zero `up` ends up here too. The new axis cannot be parallel to `ahead`: +y serves while
  // `ahead` is less than 30 degrees off the horizontal, and the z axis otherwise, so that looking
  // straight up takes -z.
  if (glm::length(glm::cross(up, ahead)) < kParallel) {
    up = std::abs(ahead.y) < 0.5f ? Vec3(0, 1, 0) : Vec3(0, 0, ahead.y > 0 ? -1 : 1);
  }
  return glm::quatLookAtLH(ahead, up);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  if (glm::dot(from, from) == 0 || glm::dot(to, to) == 0) return glm::identity<Quat>();
  const Vec3 a = glm::normalize(from);
  const Vec3 b = glm::normalize(to);
  const float cosine = glm::dot(a, b);
  constexpr float kOpposite = -0.999999f;
  // For opposite directions the quaternion below is close to zero in every part and cannot be
  // normalized.
  if (cosine < kOpposite) {
    // Any axis at right angles serves for a half turn.
    const Vec3 side = std::abs(a.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(glm::cross(a, side)));
  }
  const Vec3 axis = glm::cross(a, b);
  // The cross product is as long as the sine, and (1 + cosine, sine) points along the half angle,
  // so normalizing is enough. At 90 degrees, (1, 1) becomes (0.707, 0.707), the cosine and sine of
  // 45.
  return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

Ref<Transform> Transform::root() { return parent_ ? parent_->root() : this; }

Ref<Transform> Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const Ref<Transform>& child : children_) {
    if (child->name() != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // A miss below one child goes on to the next of the same name: "a/b" is found even if only the
    // second "a" has a "b".
    if (Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
  return ancestor == this || (parent_ && parent_->IsChildOf(ancestor));
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
  if (IsDestroyed() || parent.get() == parent_) return;
  // Covers the transform itself as well. A loop in the tree would make the recursive walks
  // endless, and checking first leaves the tree as it was when this throws.
  if (parent && parent->IsChildOf(this))
    throw std::logic_error(name() + " cannot be put below itself");
  // Keeps the transform alive while Attach has it out of its old list and not yet in the new one.
  const Ref<Transform> self = this;
  if (worldPositionStays) {
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    const Vec2 size = rect().size();
    Attach(parent.get());
    // Stretched anchors would take on the new parent's size. With anchors 0 to 1, going from a
    // parent 100 wide to one 300 wide turns a sizeDelta of 0 into -200, and the width stays 100.
    SetSize(size);
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // A world scale of 2 below a parent scaled by 4 becomes a local 0.5.
    localScale = parent ? DivideWherePossible(worldScale, parent->lossyScale()) : worldScale;
  } else {
    Attach(parent.get());
  }
  Lifecycle::Refresh(*gameObject());
  Lifecycle::NotifyParentChanged(*gameObject());
}

// The order matters: the scene is read and the old list left while parent_ and scene_ still
// describe the old place. Only a top-level object has scene_ set, so a detached one becomes a root
// of the scene its old parent was in.
void Transform::Attach(Transform* parent) {
  const Ref<Scene> scene = gameObject()->scene();
  LeaveSiblings();
  parent_ = parent;
  gameObject()->scene_ = parent ? nullptr : &*scene;
  JoinSiblings();
}

void Transform::LeaveSiblings() {
  std::vector<Ref<Transform>>& siblings = Siblings();
  const int index = SiblingIndex();
  if (index < std::ssize(siblings)) siblings.erase(siblings.begin() + index);
  if (!parent_) return;
  // The children after the gap have moved down by one. With the bound at 3 and child 1 gone, the
  // first shown one may now be at 2, so the bound drops to 1.
  parent_->LowerFirstShownChildBound(index);
  if (objectActiveSelf_) --parent_->shownChildren_;
}

void Transform::JoinSiblings() {
  std::vector<Ref<Transform>>& siblings = Siblings();
  siblingIndex_ = static_cast<int>(siblings.size());
  siblings.emplace_back(this);
  if (parent_ && objectActiveSelf_) {
    ++parent_->shownChildren_;
    parent_->LowerFirstShownChildBound(siblingIndex_);
  }
}

void Transform::SetObjectActiveSelf(bool active) {
  // Setting the same value twice must not count the child twice.
  if (active == objectActiveSelf_) return;
  objectActiveSelf_ = active;
  if (!parent_) return;
  parent_->shownChildren_ += active ? 1 : -1;
  // Hiding a child needs no such step, as the bound still holds.
  if (active) parent_->LowerFirstShownChildBound(SiblingIndex());
}

std::vector<Ref<Transform>>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : gameObject()->scene_->roots_;
}

int Transform::GetSiblingIndex() const { return IsDestroyed() ? 0 : SiblingIndex(); }

int Transform::SiblingIndex() const {
  const std::vector<Ref<Transform>>& siblings = Siblings();
  // The remembered index counts only if this transform is still found there. After A leaves A, B,
  // C, B finds C at its old 1 and C's 2 is past the end, so both search again. One that is not in
  // the list gets the list's size.
  if (siblingIndex_ >= std::ssize(siblings) || siblings[siblingIndex_].get() != this) {
    siblingIndex_ =
        static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
  }
  return siblingIndex_;
}

// The index counts places after the transform has been taken out: moving A to 2 in A, B, C, D
// gives B, C, A, D. A negative index, or one past the end, means last.
void Transform::SetSiblingIndex(int index) {
  if (IsDestroyed()) return;
  const Ref<Transform> self = this;
  auto& siblings = Siblings();
  const int from = SiblingIndex();
  if (from < std::ssize(siblings)) siblings.erase(siblings.begin() + from);
  siblingIndex_ =
      index < 0 || index > std::ssize(siblings) ? static_cast<int>(siblings.size()) : index;
  siblings.insert(siblings.begin() + siblingIndex_, self);
  // Everything between the old and the new place has moved, so the bound drops to the lower of the
  // two.
  if (parent_) parent_->LowerFirstShownChildBound(std::min(from, siblingIndex_));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(-1); }

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  // With pivot 0.5, offsets 10 and 30 give a sizeDelta of 20 and an anchoredPosition of 20, from
  // which offsetMin reads 10 again.
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta * pivot;
}

void Transform::SetLocalPosition(Vec3 position) { SetLocalPositionIn(position, ParentRect()); }

void Transform::SetLocalPositionIn(Vec3 position, const Rect& parentRect) {
  // With this at zero, PositionIn gives the anchors' own point, and the difference is what has to
  // be stored. Anchors at the right edge of a parent reaching from -50 to 50 give 50, so a
  // position of 20 stores -30.
  anchoredPosition = Vec2(0);
  anchoredPosition = position - PositionIn(parentRect);
  localZ = position.z;
}

Quat EulerRotation(Vec3 degrees) {
  if (degrees == Vec3(0)) return glm::identity<Quat>();
  const Vec3 radians = glm::radians(degrees);
  return glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
}

Quat Transform::localRotation() const { return EulerRotation(localEulerAngles); }

void Transform::SetLocalRotation(Quat rotation) { localEulerAngles = EulerDegrees(rotation); }

void Transform::SetLocalEulerAngles(Vec3 degrees) { localEulerAngles = WrapDegrees(degrees); }

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
  SetRotation(LookRotation(worldPoint - position(), up));
}

void Transform::SetPosition(Vec3 position) {
  Rect parentRect;
  // One climb gives both the local point and the parent's rectangle. A root keeps the default
  // rectangle, as in ParentRect.
  const Vec3 local =
      parent_ ? parent_->InverseTransformPointAndRect(position, parentRect) : position;
  SetLocalPositionIn(local, parentRect);
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation() : localRotation();
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 Transform::eulerAngles() const { return EulerDegrees(rotation()); }

// Multiplies axis by axis and ignores rotation, so it is not exact below an unevenly scaled parent
// when the child is turned.
Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Mat4 Transform::localToWorldMatrix() const {
  Rect ownRect;
  return WorldMatrixAndRect(ownRect);
}

Mat4 Transform::WorldMatrixAndRect(Rect& rect) const {
  Rect parentRect;
  // Matrix and rectangle come from the same climb; asking each level for its rect() would climb to
  // the root again every time.
  const Mat4 parentMatrix = parent_ ? parent_->WorldMatrixAndRect(parentRect) : Mat4(1);
  rect = RectIn(parentRect);
  return WorldMatrixIn(parentMatrix, parentRect);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Rect ownRect;
  return InverseTransformPointAndRect(world, ownRect);
}

// Level by level, so that a zero scale on one axis does not spoil the others.
Vec3 Transform::InverseTransformPointAndRect(Vec3 world, Rect& rect) const {
  Rect parentRect;
  const Vec3 inParent = parent_ ? parent_->InverseTransformPointAndRect(world, parentRect) : world;
  rect = RectIn(parentRect);
  // Takes the local matrix apart in reverse: first the position, then the turn, then the scale.
  const Vec3 offset = inParent - PositionIn(parentRect);
  // Turning back by no turn gives the offset itself (at most a zero changes its sign), and most
  // levels are not turned.
  const bool turned = localEulerAngles != Vec3(0);
  return DivideWherePossible(turned ? glm::inverse(localRotation()) * offset : offset, localScale);
}

std::array<Vec3, 4> Transform::GetWorldCorners() const {
  Rect own;
  const Mat4 matrix = WorldMatrixAndRect(own);
  const auto corner = [&](float x, float y) { return Vec3(matrix * Vec4(x, y, 0, 1)); };
  const Vec2 max = own.max();
  return {corner(own.x, own.y), corner(own.x, max.y), corner(max.x, max.y), corner(max.x, own.y)};
}

// These three run for every object in every frame, hence the plain floats.
Rect Transform::RectIn(const Rect& parentRect) const {
  // In a parent 200 wide, anchors 0.25 to 0.75 with a sizeDelta of 20 give a width of 120; with
  // pivot 0.5 the rectangle starts at -60.
  const float width = parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  const float height = parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * width, -pivot.y * height, width, height};
}

Vec3 Transform::PositionIn(const Rect& parentRect) const {
  // The pivot also picks the point between the anchors: for anchors 0.25 to 0.75, pivot 0 takes
  // 0.25, which in a parent from -100 to 100 lies at -50.
  const float anchorX = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  const float anchorY = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {parentRect.x + parentRect.width * anchorX + anchoredPosition.x,
          parentRect.y + parentRect.height * anchorY + anchoredPosition.y, localZ};
}

Mat4 Transform::LocalMatrixIn(const Rect& parentRect) const {
  const Vec3 at = PositionIn(parentRect);
  if (localEulerAngles.x == 0 && localEulerAngles.y == 0 && localEulerAngles.z == 0) {
    return {localScale.x, 0,    0,    0, 0, localScale.y, 0, 0, 0, 0, localScale.z, 0,
            at.x,         at.y, at.z, 1};
  }
  // Scales first, then turns; the position goes into the last column, untouched by either.
  Mat4 matrix = glm::scale(glm::mat4_cast(localRotation()), localScale);
  matrix[3] = Vec4(at, 1);
  return matrix;
}

Mat4 Transform::WorldMatrixIn(const Mat4& parentMatrix, const Rect& parentRect) const {
  // Both branches must agree with LocalMatrixIn, so a change to how it composes has to be made
  // here too.
  if (localEulerAngles.x != 0 || localEulerAngles.y != 0 || localEulerAngles.z != 0) {
    return parentMatrix * LocalMatrixIn(parentRect);
  }
  // The columns of the full product, less its terms that multiply by zero. The last one keeps the
  // full sum, so that it rounds as the product does.
  const Vec3 at = PositionIn(parentRect);
  return {
      parentMatrix[0] * localScale.x, parentMatrix[1] * localScale.y,
      parentMatrix[2] * localScale.z,
      parentMatrix[0] * at.x + parentMatrix[1] * at.y + parentMatrix[2] * at.z + parentMatrix[3]};
}

}  // namespace engine
