#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneHome::UI {

/// The icon that suggests a touch visit to the character on the home. It has two looks: one over
/// a standing character and one over a moving still.
class SkinshipIconUI : public UIBase {
 public:
  static constexpr int kStandingType = 1;
  static constexpr int kMovieStillType = 2;

  /// Shows the look of that type.
  void SetButtonType(int type);
  /// Run by a press on either look.
  Action<> OnPressAction;

 protected:
  void Awake() override;

 private:
  void OnPressButton();

  Ref<Button> button;
  Ref<Button> button2;
  FIELDS(SkinshipIconUI, button, button2)
};

}  // namespace TAVRO::SceneHome::UI
