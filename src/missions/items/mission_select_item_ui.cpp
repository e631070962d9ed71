#include "missions/items/mission_select_item_ui.h"

#include <algorithm>

#include "content/images/general_image_manager.h"
#include "engine/base/format.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneMission {
namespace {

constexpr int kSelectBadgeMax = 99;

}  // namespace

COMPONENT(MissionSelectItemUI)

void MissionSelectItemUI::Init(Shared<MasterMissionRow> row, Action<int> select,
                               std::string iconPath) {
  mission = std::move(row);
  onSelect = std::move(select);
  SetText(titleText, mission ? mission->mission_title : "");
  if (toggle && toggle->Toggle()) {
    SetButtonInteractable(toggle->Toggle(), true);
    // Through the tab toggle, which plays its clips and owns the toggle's listener.
    toggle->OnToggleChange = {this, &MissionSelectItemUI::OnChanged};
    // The strip the selector stands in keeps one of them on: outside its group a selector left
    // on after another was picked would still be drawn as chosen, and its next tap would only
    // switch it off.
    if (const Ref<Transform> strip = transform()->parent())
      toggle->Toggle()->SetGroup(strip->GetComponent<ToggleGroup>());
  }
  if (!iconPath.empty() && imageIcon)
    GeneralImageManager::Load(Format(imageIconPath, iconPath), imageIcon);
}

void MissionSelectItemUI::OnChanged(bool on) {
  if (on) onSelect(mission_Id());
}

void MissionSelectItemUI::TabBadge(int num) {
  SetActive(badgeObj, num > 0);
  SetText(badgeText, std::to_string(std::min(num, kSelectBadgeMax)));
  SetActive(badgePlusObj, num > kSelectBadgeMax);
}

void MissionSelectItemUI::NotSelect(bool isNotSelect) {
  if (!toggleImage) return;
  SetRaycastTarget(toggleImage, !isNotSelect);
  if (toggle) SetButtonInteractable(toggle->Toggle(), !isNotSelect);
}

bool MissionSelectItemUI::isOn() const { return !toggle || toggle->IsOn(); }

void MissionSelectItemUI::SetIsOn(bool value) {
  if (toggle) toggle->SetOn(value, false);
}

void MissionSelectItemUI::SwitchOn() {
  if (toggle && toggle->Toggle()) toggle->Toggle()->SetIsOn(true);
}

}  // namespace TAVRO::SceneMission
