#pragma once

#include "engine/ui/layout/layout_element.h"

namespace engine {

// The base of layout groups and fitters. In each frame's Layout phase widths are settled first,
// then heights: for each, sizes are measured from the leaves up and handed out from the roots down.
class LayoutController : public Component {
 public:
  // Single passes of this controller alone.
  void CalculateLayoutInputHorizontal() { Measure(kHorizontal); }
  void CalculateLayoutInputVertical() { Measure(kVertical); }
  void SetLayoutHorizontal() { SetLayout(kHorizontal); }
  void SetLayoutVertical() { SetLayout(kVertical); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void Measure(Axis) {}
  // Sizes the controller's own object, once all on it and below it are measured.
  virtual void Fit(Axis) {}
  // Runs once the parent has been arranged.
  virtual void Arrange(Axis) {}
  // Makes the next Arrange write its result even if that has not changed.
  virtual void Invalidate() {}
  // On one object, groups are measured before fitters and arranged after them.
  virtual bool controlsChildren() const { return false; }

 private:
  friend class LayoutRebuilder;

  void SetLayout(Axis axis);
};

class LayoutRebuilder {
 public:
  // Lays out `root` and all that is active below it, now.
  static void ForceRebuildLayoutImmediate(const Ref<Transform>& root);
  // Has the groups at and below `root` put their children back in place in this frame. Changed
  // sizes, texts and children are noticed without it.
  static void MarkLayoutForRebuild(const Ref<Transform>& root);
  // What the Layout phase does.
  static void RebuildAll();

 private:
  struct Entry;
  struct Schedule;
  friend class LayoutController;

  static void Run(std::vector<Entry>& entries);
};

}  // namespace engine
