#include "engine/ui/graphics/draw_order.h"

#include <algorithm>
#include <optional>

#include "engine/base/prefetch.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/tree_copy.h"

namespace engine {
namespace {

/// Visits each of `siblings` that is active in turn, `shown` of them, from `first` on, before which
/// none is, and stops after the last. The walk spends most of its time waiting on memory, so the
/// active flags of the transforms well ahead are fetched, and while one sibling's tree is walked
/// the next one's transform and object. A hidden sibling is passed over by its flag alone, as the
/// pooled ones of a busy scene are many. Gives the index of the first one shown.
template <class VisitOne>
size_t VisitInTurn(const std::vector<Ref<Transform>>& siblings, size_t first, size_t shown,
                   VisitOne visit) {
  constexpr size_t kFlagsAhead = 16;
  const size_t count = siblings.size();
  const auto transformAt = [&](size_t i) {
    return static_cast<const Transform*>(siblings[i].object());
  };
  for (size_t i = first; i < std::min(count, first + kFlagsAhead); ++i)
    PrefetchLine(&transformAt(i)->objectActiveSelf());
  size_t firstShown = count;
  for (size_t i = first; i < count && shown > 0; ++i) {
    if (i + kFlagsAhead < count) PrefetchLine(&transformAt(i + kFlagsAhead)->objectActiveSelf());
    const Transform& sibling = *transformAt(i);
    if (!sibling.objectActiveSelf()) continue;
    --shown;
    firstShown = std::min(firstShown, i);
    if (i + 1 < count && transformAt(i + 1)->objectActiveSelf()) {
      Prefetch(transformAt(i + 1));
      Prefetch(static_cast<const GameObject*>(transformAt(i + 1)->gameObject().object()));
    }
    visit(sibling);
  }
  return firstShown;
}

/// Neither drawn nor hit: transparent, and no target of a pointer.
bool ShowsNothing(const Graphic& graphic, const DrawOrder::Scope& scope) {
  const bool takesHits = graphic.raycastTarget && scope.blocksRaycasts && scope.raycasterEnabled;
  return !takesHits && scope.alpha * graphic.tint.a <= 0;
}

}  // namespace

void DrawOrder::Collect() {
  items_.clear();
  clips_.clear();
  filters_.clear();
  holes_.clear();
  copiedTrees_.clear();
  Canvas::FitAll();
  const auto visit = [this](const Scene& scene) {
    // A scene does not count its shown objects: all of them are read.
    VisitInTurn(scene.roots(), 0, scene.roots().size(),
                [this](const Transform& root) { Visit(root, {}, {}, kNone); });
  };
  for (const Ref<Scene>& scene : Scenes::Loaded()) visit(*scene);
  visit(*Scenes::Persistent());
}

void DrawOrder::Visit(const Transform& transform, const Placement& parent, const Scope& inherited,
                      int parentItem) {
  const GameObject& object = *transform.gameObject();
  if (!object.activeInHierarchy()) return;
  // Most objects pass on what they inherit unchanged, so a copy is made only by one that changes
  // it.
  std::optional<Scope> changed;
  const auto edit = [&]() -> Scope& {
    if (!changed) changed = inherited;
    return *changed;
  };
  const auto scope = [&]() -> const Scope& { return changed ? *changed : inherited; };

  Graphic* graphic = nullptr;
  const Mask* mask = nullptr;
  const RectMask* rectMask = nullptr;
  const ReverseMask* reverseMask = nullptr;
  const TreeCopy* treeCopy = nullptr;
  bool modified = false;
  // The walk stops at the last draw component, and so never reads the others of most objects.
  const std::vector<Ref<Component>>& components = object.components();
  int unread = object.drawComponentCount();
  for (auto component = components.begin() + 1; unread > 0 && component != components.end();
       ++component) {
    DrawComponent* part = DrawComponent::Of(component->get());
    if (!part) continue;
    --unread;
    using Role = DrawComponent::Role;
    // As Graphic::BuildMesh asks it: a modifier counts from the moment it is enabled.
    modified |= part->role() == Role::MeshModifier && part->enabled();
    if (!part->isActiveAndEnabled()) {
      if (part->role() == Role::Canvas) return;
      continue;
    }
    switch (part->role()) {
      case Role::Graphic:
        graphic = static_cast<Graphic*>(part);
        break;
      case Role::Canvas:
        Enter(static_cast<Canvas&>(*part), edit());
        break;
      case Role::CanvasGroup:
        Enter(static_cast<CanvasGroup&>(*part), edit());
        break;
      case Role::RectMask:
        rectMask = static_cast<RectMask*>(part);
        break;
      case Role::Mask:
        mask = static_cast<Mask*>(part);
        break;
      case Role::ReverseMask:
        if (parentItem != kNone) reverseMask = static_cast<ReverseMask*>(part);
        break;
      case Role::RaycastFilter:
        filters_.push_back({static_cast<RaycastFilter*>(part), scope().filter});
        edit().filter = static_cast<int>(filters_.size()) - 1;
        break;
      case Role::TreeCopy:
        treeCopy = static_cast<TreeCopy*>(part);
        break;
      case Role::MeshModifier:
        break;
    }
  }

  if (graphic && !mask && ShowsNothing(*graphic, scope())) graphic = nullptr;
  // Such as a mark's ring that has faded out while its word still rises: nothing below needs
  // where it is.
  const bool showsNothing =
      !graphic && !mask && !rectMask && !reverseMask && transform.shownChildCount() == 0;
  if (showsNothing && !treeCopy) return;
  const Placement own{transform.WorldMatrixIn(parent.matrix, parent.rect),
                      transform.RectIn(parent.rect)};
  if (treeCopy && treeCopy->original() && AddTreeCopy(*treeCopy->original(), own, scope())) return;
  // An original that shows nothing is noted too, for then its copies show nothing either.
  const bool noted = treeCopy && treeCopy->isCopied();
  const size_t firstItem = items_.size(), firstHole = holes_.size();
  const std::optional<Scope> rootScope = noted ? std::optional(scope()) : std::nullopt;
  const auto note = [&] {
    if (noted) {
      copiedTrees_.push_back(
          {treeCopy, own, *rootScope, firstItem, items_.size(), firstHole, holes_.size()});
    }
  };
  if (showsNothing) return note();
  if (reverseMask) holes_.push_back({reverseMask, own, parentItem});

  const int item = graphic ? static_cast<int>(items_.size()) : kNone;
  if (graphic) {
    if (!scope().canvas) {
      edit().layer = object.layer;
      edit().key = graphic->sortKey();
    }
    items_.push_back({graphic, own, scope(), mask && !mask->showMaskGraphic, modified});
  }
  if (rectMask) {
    const Vec4 padding = rectMask->padding;
    const Rect box = Rect::FromCorners(own.rect.min() + Vec2(padding.x, padding.y),
                                       own.rect.max() - Vec2(padding.z, padding.w));
    const int outer = scope().clip;
    edit().clip = AddClip({own.matrix, box}, nullptr, outer);
  }
  if (mask) {
    const int outer = scope().clip;
    edit().clip = AddClip(own, graphic, outer);
  }
  const Scope& passed = scope();
  const size_t bound = std::min<size_t>(transform.firstShownChildBound(), transform.childCount());
  const size_t firstShown =
      VisitInTurn(transform.children(), bound, transform.shownChildCount(),
                  [&](const Transform& child) { Visit(child, own, passed, item); });
  transform.MoveFirstShownChildBound(static_cast<int>(firstShown));
  note();
}

bool DrawOrder::AddTreeCopy(const TreeCopy& original, const Placement& placement,
                            const Scope& scope) {
  // Copies mostly follow their original closely, so the search starts from the last noted.
  for (size_t i = copiedTrees_.size(); i-- > 0;) {
    const CopiedTree& tree = copiedTrees_[i];
    if (tree.copy != &original) continue;
    // A hole belongs to the one item it cuts, which a copy's items are not.
    if (tree.firstHole != tree.endHole || tree.placement != placement || tree.scope != scope)
      return false;
    for (size_t at = tree.firstItem; at < tree.endItem; ++at) {
      items_[at].repeated = true;
      Item again = items_[at];
      again.repeated = false;
      again.repeat = true;
      items_.push_back(again);
    }
    return true;
  }
  return false;
}

void DrawOrder::Enter(const Canvas& canvas, Scope& scope) {
  if (!scope.canvas) scope.inWorld = canvas.renderMode == RenderMode::WorldSpace;
  if (!scope.canvas || canvas.sortsItself()) {
    scope.key = canvas.sortKey();
    scope.clip = kNone;
  }
  scope.canvas = &canvas;
  scope.camera = canvas.drawingCamera().get();
  scope.layer = canvas.gameObject()->layer;
  scope.raycasterEnabled &= canvas.raycasterEnabled;
}

void DrawOrder::Enter(const CanvasGroup& group, Scope& scope) {
  scope.alpha = Clamp01(group.alpha) * (group.ignoreParentGroups ? 1 : scope.alpha);
  scope.blocksRaycasts = group.blocksRaycasts && (group.ignoreParentGroups || scope.blocksRaycasts);
}

int DrawOrder::AddClip(const Placement& placement, Graphic* shape, int outer) {
  clips_.push_back({placement, shape, outer});
  return static_cast<int>(clips_.size()) - 1;
}

const std::vector<const DrawOrder::Item*>& DrawOrder::ItemsOf(const Camera* camera) {
  sorted_.clear();
  for (const Item& item : items_) {
    const Scope& scope = item.scope;
    const bool isItsCamera = scope.inWorld ? camera != nullptr : scope.camera == camera;
    if (isItsCamera && (!camera || camera->Sees(scope.layer))) sorted_.push_back(&item);
  }
  const auto isBehind = [](const Item* a, const Item* b) {
    return a->scope.key == b->scope.key ? a < b : a->scope.key < b->scope.key;
  };
  if (!std::ranges::is_sorted(sorted_, isBehind)) std::ranges::sort(sorted_, isBehind);
  return sorted_;
}

Rect DrawOrder::ClipBounds(int clip, const View& view) const {
  Rect bounds = view.viewport;
  for (; clip != kNone; clip = clips_[clip].outer) {
    const Placement& placement = clips_[clip].placement;
    if (placement.rect.IsEmpty()) return {};
    bounds = bounds.Intersection(view.PixelBounds(placement.matrix, placement.rect));
  }
  return bounds;
}

}  // namespace engine
