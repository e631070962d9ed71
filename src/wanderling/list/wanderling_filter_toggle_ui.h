#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneWanderling {

/// One year of the re-run list's filter; 0 stands for all years.
class WanderlingFilterToggleUI : public UIBase {
 public:
  void Init(int year, Action<int> selectAct);
  /// The filter's caption of a year.
  static std::string YearText(int year);

 private:
  Ref<Text> text;
  Ref<Toggle> toggle;
  FIELDS(WanderlingFilterToggleUI, text, toggle)
};

}  // namespace TAVRO::SceneWanderling
