#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneTitle {

/// A picture that explains why the game asks for a device permission, in Japanese or English; a
/// tap anywhere dismisses it.
class ModalAndroidPermission : public UIBase {
 public:
  void Init(Action<> onTap);

 private:
  OptionalRef<Button> buttonBg;
  OptionalRef<GameObject> imageJp;
  OptionalRef<GameObject> imageEn;
  FIELDS(ModalAndroidPermission, buttonBg, imageJp, imageEn)
};

}  // namespace TAVRO::SceneTitle
