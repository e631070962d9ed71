#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "debug/developer_scenes.h"
#include "engine/ui/widgets/button.h"

/// A developers' scene that walks through the tutorial overlays: the arrow with its filter over
/// two buttons, filters with one, two and three holes, the arrow in its four directions, the
/// message window at each position, and picture dialogs of one, two and four pages.
class Test_Tutorial : public UIBase {
 protected:
  void Awake() override;
  void Start() override;

 private:
  Step Run();
  void OnClicked() { clicked = true; }
  /// Until one of the buttons is tapped, then one more frame.
  Step WaitTap();
  /// Until the primary pointer is let go, then one more frame.
  Step WaitRelease();
  Step PointAtButton(int index);
  Step ShowFilters();
  Step TurnArrow();
  Step MoveMessage();
  Step ShowPictureDialogs();

  Ref<Text> text;
  Ref<Transform> canvas;
  std::vector<Ref<Button>> buttons;
  FIELDS(Test_Tutorial, text, canvas, buttons)

  bool clicked = false;
};
