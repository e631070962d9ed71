#pragma once

#include "core/behaviour/behaviour_base.h"
#include "core/ui/ui_base.h"
#include "debug/developer_scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"

// Developers' scene components that only hold what a scene places in them: they do nothing of
// their own.

class Test_AdvDebug : public UIBase {};

class Test_Movie : public UIBase {
 private:
  OptionalRef<Image> image;
  OptionalRef<Button> button;
  OptionalRef<Button> buttonStop;
  FIELDS(Test_Movie, image, button, buttonStop)
};

class Test_Particle : public BehaviourBase {};

class Test_Spine : public UIBase {};
