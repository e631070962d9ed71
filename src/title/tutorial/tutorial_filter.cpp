/*
 * Clones a hidden hole template once per target and hands the same holes to the raycast filter, so
 * the drawn holes and the touchable ones stay in step.
 */
#include "title/tutorial/tutorial_filter.h"

#include "core/ui/canvas_extension.h"

namespace TAVRO::Tutorial {

COMPONENT(Filter)

void Filter::Awake() {
  UIBase::Awake();
  if (canvas) CanvasExtension::SetCanvasCamera(canvas);
  // The lambda reads OnClick at the moment of the tap, so a handler assigned after Awake still
  // runs.
  SetEventTriggerOnClick(eventTrigger, {this, [this] { OnClick(); }});
  SetActive(unmaskPrefab, false);
}

void Filter::RemoveUnmask() {
  for (const Ref<ReverseMask>& hole : unmasks) Destroy(hole->gameObject());
  unmasks.clear();
}

void Filter::SetUnmask(const std::vector<Ref<Transform>>& transforms) {
  RemoveUnmask();
  // RemoveUnmask leaves this second list alone, so it is emptied here.
  if (raycastFilter) raycastFilter->TargetUnmasks.clear();
  for (const Ref<Transform>& target : transforms) {
    const Ref<GameObject> made = Instantiate(unmaskPrefab, unmaskPrefab->transform()->parent());
    made->SetActive(true);
    const Ref<ReverseMask> hole = made->GetComponent<ReverseMask>();
    hole->fitTarget = target;
    unmasks.push_back(hole);
    if (raycastFilter) raycastFilter->TargetUnmasks.push_back(hole);
  }
}

void Filter::SetSortingOrder(int order) {
  if (canvas) canvas->sortingOrder = order;
}

}  // namespace TAVRO::Tutorial
