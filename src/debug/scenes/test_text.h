#pragma once

#include <string>
#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "debug/developer_scenes.h"

namespace TAVRO::SceneTouch::UI {
class TouchMessageBoxUI;
}

/// A developers' scene that types its messages in the touch speech window, turning pages by
/// itself and marking each page's end.
class Test_Text : public BehaviourBase {
 protected:
  void Start() override;

 private:
  OptionalRef<TAVRO::SceneTouch::UI::TouchMessageBoxUI> messageBox;
  std::vector<std::string> msgs;
  FIELDS(Test_Text, messageBox, msgs)

  Coroutine drawProc;
};
