#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::UI {

/// One dot of a row of page marks; lit on the page shown.
class UnitPageUI : public UIBase {
 public:
  void SetPageOn(bool on) { SetActive(page_On, on); }

 private:
  Ref<GameObject> page_On;
  FIELDS(UnitPageUI, page_On)
};

}  // namespace TAVRO::SceneQuest::UI
