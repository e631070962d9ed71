/*
 * Keeps the map of dots and the selected number in step. Initialize must run first, as it sets the
 * limits at which paging wraps; the paging methods then go through Select, which unlights the old
 * dot before lighting the new one.
 */
#include "battle_prep/units/unit_page_manager_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::UnitPageManagerUI)

void UnitPageManagerUI::Initialize(int maxNum, int selectUnitNo, bool isFromBattlePrepare) {
  if (!pageTemplate) return;
  unitMaxNum = maxNum;
  unitMinNum = isFromBattlePrepare ? 0 : 1;
  // The upper limit is exclusive: a maxNum of 5 gives dots 0 to 4 from the battle preparation,
  // otherwise 1 to 4.
  for (int no = unitMinNum; no < unitMaxNum; ++no) {
    const Ref<UnitPageUI> dot = Instantiate<UnitPageUI>(pageTemplate, transform());
    if (!dot) continue;
    dot->gameObject()->SetActive(true);
    dot->SetPageOn(no == selectUnitNo);
    if (no == selectUnitNo) nowSelectUnitNo = no;
    unitPages[no] = dot;
  }
}

void UnitPageManagerUI::Select(int unitNo) {
  if (const auto dot = unitPages.find(nowSelectUnitNo); dot != unitPages.end())
    dot->second->SetPageOn(false);
  nowSelectUnitNo = unitNo;
  if (const auto dot = unitPages.find(unitNo); dot != unitPages.end()) dot->second->SetPageOn(true);
}

void UnitPageManagerUI::SelectRightUnit() {
  const int next = nowSelectUnitNo + 1;
  Select(next == unitMaxNum ? unitMinNum : next);
}

void UnitPageManagerUI::SelectLeftUnit() {
  Select(nowSelectUnitNo == unitMinNum ? unitMaxNum - 1 : nowSelectUnitNo - 1);
}

void UnitPageManagerUI::SetUnitPage(int unitNo) {
  if (unitPages.contains(unitNo)) Select(unitNo);
}

}  // namespace TAVRO::SceneQuest::UI
