#pragma once

#include <map>

#include "core/ui/ui_base.h"
#include "ui_common/pages/unit_page_ui.h"

namespace TAVRO::SceneQuest::UI {

/// The row of dots under the team pages: one per team number, the team on screen lit. Paging
/// wraps around at both ends.
class UnitPageManagerUI : public UIBase {
 public:
  /// Dots for the numbers from 0 (from the battle preparation) or 1 up to `unitMaxNum` - 1.
  void Initialize(int unitMaxNum, int selectUnitNo, bool isFromBattlePrepare);
  void SelectRightUnit();
  void SelectLeftUnit();
  /// Ignores a number without a dot.
  void SetUnitPage(int unitNo);
  int NowSelectUnitNo() const { return nowSelectUnitNo; }

 private:
  void Select(int unitNo);

  Ref<GameObject> pageTemplate;
  std::map<int, Ref<UnitPageUI>> unitPages;
  int unitMaxNum = 0;
  int unitMinNum = 0;
  int nowSelectUnitNo = 0;
  FIELDS(UnitPageManagerUI, pageTemplate)
};

}  // namespace TAVRO::SceneQuest::UI
