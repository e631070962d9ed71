/*
 * Fits canvases to the views that show them, and tells which camera, scale and sorting apply. A
 * root canvas in screen space takes its size from the view's pixels and its reference resolution,
 * then its scale, rotation and position from the camera; a nested one follows its parent. Enabling
 * a canvas adds it to the list that FitAll walks, and disabling takes it out.
 */
#include "engine/ui/graphics/canvas.h"

#include <typeinfo>

#include "engine/base/enabled_list.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/scene/game_object.h"
#include "engine/step/frame.h"
#include "engine/ui/graphics/canvas_group.h"

namespace engine {
namespace {

// A name's position is its sorting index, so this order is the drawing order: "Notice" gives 2 and
// lies behind "Modal" at 3. "Default" must stay first, as empty and unknown names give 0.
constexpr std::string_view kSortingLayers[] = {"Default",      "LockScreen", "Notice",
                                               "Modal",        "Modal_Home", "ModalFront",
                                               "SplashScreen", "Loading"};

void FillParent(Transform& transform) {
  transform.anchorMin = Vec2(0);
  transform.anchorMax = Vec2(1);
  transform.anchoredPosition = transform.sizeDelta = Vec2(0);
  transform.localZ = 0;
  transform.localScale = Vec3(1);
  transform.localEulerAngles = Vec3(0);
}

/// The first group on `object`. Every widget asks this of each object above it in every frame,
/// so the class, being final, is told by its exact type rather than by a cast that searches the
/// hierarchy of every component met.
const CanvasGroup* GroupOn(const GameObject& object) {
  for (const Ref<Component>& held : object.components()) {
    const Component* component = held.get();
    if (component && typeid(*component) == typeid(CanvasGroup))
      return static_cast<const CanvasGroup*>(component);
  }
  return nullptr;
}

}  // namespace

COMPONENT(Canvas)
COMPONENT(CanvasGroup)
// Once for the game's code, after a change of the window, and once more for a camera that it moved.
FRAME_SYSTEM(Phase::Begin, Canvas::FitAll)
FRAME_SYSTEM(Phase::Layout, Canvas::FitAll)

int SortingLayerIndex(std::string_view name) {
  if (name.empty()) return 0;
  const auto* found = std::ranges::find(kSortingLayers, name);
  return found == std::end(kSortingLayers) ? 0 : static_cast<int>(found - kSortingLayers);
}

Canvas* Canvas::ParentCanvas() const {
  const Ref<Transform> parent = transform() ? transform()->parent() : nullptr;
  return parent ? parent->GetComponentInParent<Canvas>(true).get() : nullptr;
}

bool Canvas::isRootCanvas() const { return !ParentCanvas(); }

Ref<Canvas> Canvas::rootCanvas() {
  Canvas* parent = ParentCanvas();
  return parent ? parent->rootCanvas() : this;
}

bool Canvas::sortsItself() const {
  // Naming "Default" outright counts as a layer of its own, though its index equals that of an
  // empty name.
  return overrideSorting || !sortingLayerName.empty() || sortingOrder != 0;
}

Ref<Camera> Canvas::drawingCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (worldCamera) return worldCamera;
  const int layer = gameObject()->layer;
  if (const Canvas* parent = ParentCanvas()) {
    Ref<Camera> above = parent->drawingCamera();
    // A null camera above is handed down too, so a canvas nested in an overlay stays in the
    // overlay.
    if (!above || above->Sees(layer)) return above;
  }
  return Camera::ForLayer(layer);
}

float Canvas::ScaleFor(Vec2 pixels) const {
  const float longer = std::max(referenceResolution.x, referenceResolution.y);
  const float shorter = std::min(referenceResolution.x, referenceResolution.y);
  const Vec2 scales =
      pixels / (pixels.x < pixels.y ? Vec2(shorter, longer) : Vec2(longer, shorter));
  // The smaller scale keeps the whole reference rectangle in view. With 1920 x 1080 in a view of
  // 1600 x 1200 the scales are 0.83 and 1.11; 0.83 makes the canvas 1920 x 1440 units.
  return std::min(scales.x, scales.y);
}

float Canvas::scaleFactor() {
  const Ref<Canvas> root = rootCanvas();
  const Ref<Camera> camera = root->drawingCamera();
  return root->ScaleFor(camera ? camera->pixelRect().size() : Screen::size());
}

void Canvas::FitToCamera() {
  if (renderMode == RenderMode::WorldSpace) return;
  Transform& own = *transform();
  if (ParentCanvas()) {
    const bool sizeless = own.anchorMin == own.anchorMax && own.sizeDelta == Vec2(0) &&
                          own.anchoredPosition == Vec2(0) && own.localScale == Vec3(1);
    // A former root still has the size and scale of its last fit, so it does not look sizeless;
    // driven_ remembers it. Clearing the flag makes this happen once, and a layout set afterwards
    // is kept.
    if (std::exchange(driven_, false) || sizeless) FillParent(own);
    return;
  }
  const Ref<Camera> camera = drawingCamera();
  const Vec2 pixels = camera ? camera->pixelRect().size() : Screen::size();
  // A view without pixels would give a scale of zero to divide by, so the last fit stays.
  if (pixels.x <= 0 || pixels.y <= 0) return;

  driven_ = true;
  own.anchorMin = own.anchorMax = own.pivot = Vec2(0.5f);
  own.sizeDelta = pixels / ScaleFor(pixels);
  const float halfHeight = camera ? camera->HalfViewAt(planeDistance).y : kOverlayHalfHeight;
  // Needs the size set above: height in units times this scale is the view's height at the plane.
  own.localScale = Vec3(2 * halfHeight / own.sizeDelta.y);
  // The parent's scale multiplies this one, so it is divided out; the floor avoids division by
  // zero.
  if (own.parent()) own.localScale /= glm::max(own.parent()->lossyScale(), FLT_EPSILON);
  own.SetRotation(camera ? camera->transform()->rotation() : glm::identity<Quat>());
  own.SetPosition(camera ? camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance}) : Vec3(0));
}

void Canvas::FitAll() {
  for (Canvas* canvas : EnabledList<Canvas>::All()) canvas->FitToCamera();
}

void Canvas::OnEnable() {
  EnabledList<Canvas>::Join(this);
  FitToCamera();
}

void Canvas::OnDisable() { EnabledList<Canvas>::Leave(this); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const Transform* at = object.transform().get(); at; at = at->parent().get()) {
    const CanvasGroup* group = GroupOn(*at->gameObject());
    if (!group || !group->enabled()) continue;
    // Tested before ignoreParentGroups, which shuts out only the groups further up, not this one's
    // own setting.
    if (!group->interactable) return false;
    if (group->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace engine
