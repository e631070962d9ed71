#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/mask.h"

namespace TAVRO::Tutorial {

/// The dark layer of guided lessons, with holes over the controls the player may use. Touches
/// pass only through the holes; a tap elsewhere runs OnClick.
class Filter : public UIBase {
 public:
  /// Replaces every hole; an empty entry still makes one, that follows nothing.
  void SetUnmask(const std::vector<Ref<Transform>>& transforms);
  void RemoveUnmask();
  const std::vector<Ref<ReverseMask>>& Unmasks() const { return unmasks; }
  void SetSortingOrder(int order);

  Action<> OnClick;

 protected:
  void Awake() override;

 private:
  OptionalRef<Canvas> canvas;
  OptionalRef<EventTrigger> eventTrigger;
  Ref<GameObject> unmaskPrefab;
  OptionalRef<ReverseMaskFilter> raycastFilter;
  FIELDS(Filter, canvas, eventTrigger, unmaskPrefab, raycastFilter)

  std::vector<Ref<ReverseMask>> unmasks;
};

}  // namespace TAVRO::Tutorial
