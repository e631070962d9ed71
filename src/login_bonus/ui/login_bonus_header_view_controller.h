#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
}

namespace TAVRO::LoginBonus::UI {

/// The scene's header: the currency counters without their buttons, and no home button.
class LoginBonusHeaderViewController : public UIBase {
 public:
  Step HeaderIn();
  Step HeaderOut();
  /// Lets the counters follow the stores, or holds them where they are.
  static void SetAutoUpdate(bool isAutoUpdate);

  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<GameObject> titleObj;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<GameObject> canvasPhoneObj;

 protected:
  void Awake() override;
  void Start() override;

 private:
  FIELDS(LoginBonusHeaderViewController, animInOut, titleObj, headerCommon, canvasPhoneObj)
};

}  // namespace TAVRO::LoginBonus::UI
