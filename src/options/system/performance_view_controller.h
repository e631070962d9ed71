#pragma once

#include "core/ui/text/text_button.h"
#include "data/save/user_data.h"
#include "options/system/common_toggle.h"
#include "options/system/system_toggle.h"

namespace TAVRO::Option::System {

/// The performance panel: three quality levels, moving stills and effects. The choices are
/// copies until OK, which keeps them; a new level also changes the resolution behind a fade.
class PerformanceViewController : public UIBase {
 public:
  using PerformanceType = Data::UserData::PerformanceType;

  virtual Step Init();
  /// `index` 0 low, 1 middle, 2 high.
  virtual void SetToggle(const Ref<SystemToggle>& toggle, int index);
  virtual void OnOk();
  /// Saves the choices, then fades out, applies the level, redraws every text and fades in.
  virtual Step ChangeResolution();

  Action<> DidDecide;

 protected:
  void OnEnable() override { StartCoroutine(Init()); }

  OptionalRef<Text> textTitle;
  OptionalRef<SystemToggle> toggleLow;
  OptionalRef<SystemToggle> toggleMid;
  OptionalRef<SystemToggle> toggleHigh;
  OptionalRef<CommonToggle> toggleMovieStill;
  OptionalRef<CommonToggle> toggleEffect;
  OptionalRef<::UI::TextButton> buttonOk;
  FIELDS(PerformanceViewController, textTitle, toggleLow, toggleMid, toggleHigh, toggleMovieStill,
         toggleEffect, buttonOk)

  PerformanceType currentPerformanceType = PerformanceType::High;
  bool bStillOn = true;
  bool bEffect = true;

 private:
  static Step RedrawAllTexts();
};

}  // namespace TAVRO::Option::System
