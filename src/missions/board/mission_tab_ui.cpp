/*
 * Turns one tab of the mission board into a named or pictured toggle and reports when it is
 * chosen. One Init serves the mission tabs, the other the time-limited tab; each stores its
 * action, joins the toggle group, sets the name and then waits for the logo, if there is one to
 * load. When the toggle goes on, OnChanged calls the action that belongs to the kind of tab.
 */
#include "missions/board/mission_tab_ui.h"

#include <algorithm>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"
#include "engine/base/format.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;

constexpr std::string_view kLimitedTimeLogo = "600000_tab";
constexpr int kBadgeMax = 99;
enum NamedTab { kDailyTab = 3, kChainTab = 4, kCharaTab = 5 };

}  // namespace

// Fills {0} with the code and {1} with the enum name of the player's language: the code 600000_tab
// in imagePath gives Mission/Logo/600000_tab_ followed by that name.
std::string LanguagePicture(std::string_view pattern, std::string_view code) {
  return Format(pattern, std::string(code),
                EnumName(Data::SaveData::Instance().userData.LanguageId()));
}

COMPONENT(MissionTabUI)

void MissionTabUI::Join(const Ref<ToggleGroup>& toggleGroup, Action<bool> onChange) {
  if (!toggle || !toggle->Toggle()) return;
  // Through the tab toggle, which plays its clips and owns the toggle's listener.
  toggle->OnToggleChange = std::move(onChange);
  toggle->Toggle()->SetGroup(toggleGroup);
}

void MissionTabUI::OnChanged(bool on) {
  if (!on) return;
  if (isLimitedTime) {
    limitedAction();
  } else {
    missionAction(tab->id, nullptr);
  }
}

Step MissionTabUI::Init(Shared<MasterTab> masterTab, Ref<ToggleGroup> toggleGroup,
                        Action<int, Action<>> tabAction, Shared<UserTab> userTabData,
                        int missionNum) {
  isLimitedTime = false;
  tab = std::move(masterTab);
  tabData_user_ = std::move(userTabData);
  missionAction = std::move(tabAction);
  // Joining comes after the action, the tab and isLimitedTime are set, since OnChanged reads all
  // three as soon as the toggle reports.
  Join(toggleGroup, {this, &MissionTabUI::OnChanged});
  switch (tab->tab_type) {
    case kDailyTab:
      SetText(nameText, LocalizeManager::Get("MISSION_TAB_TYPE2"));
      break;
    case kChainTab:
      SetText(nameText, LocalizeManager::Get("MISSION_TAB_TYPE3"));
      break;
    case kCharaTab:
      // The second argument is false for exactly one mission, and true for 0 as well as for 2 or
      // more.
      SetText(nameText, LocalizeManager::Get("MISSION_TAB_TYPE4", missionNum != 1));
      break;
    default:
      break;
  }
  if (!logoIcon) co_return;
  std::string code = tab->tab_code;
  // A tab without a code of its own is shown by its first mission's logo; one without missions
  // either keeps its name.
  if (code.empty() && !tab->mission.empty() && tab->mission[0])
    code = tab->mission[0]->mission_code;
  if (code.empty()) co_return;
  co_await LoadLogo(std::move(code), false);
}

Step MissionTabUI::Init(Ref<ToggleGroup> toggleGroup, Action<> tabAction) {
  // A tab made on the spot that carries just the id, so that the board can compare tabData ids
  // here as on any other tab.
  tab = MakeShared<MasterTab>();
  tab->id = kLimitedTimeTabId;
  tabData_user_ = nullptr;
  isLimitedTime = true;
  limitedAction = std::move(tabAction);
  Join(toggleGroup, {this, &MissionTabUI::OnChanged});
  SetText(nameText, LocalizeManager::Get("MISSION_LIMIT_BTM_TITLE"));
  if (!logoIcon) co_return;
  co_await LoadLogo(std::string(kLimitedTimeLogo), true);
}

Step MissionTabUI::LoadLogo(std::string code, bool hideName) {
  const Ref<MissionTabUI> self = this;
  // Shared, because the callback and the wait below each hold it and either may end first.
  auto reported = MakeShared<bool>(false);
  GeneralImageManager::Load(LanguagePicture(imagePath, code),
                            {this,
                             [this, reported, hideName](Ref<Texture> texture) {
                               *reported = true;
                               // The template keeps the logo hidden until its load has
                               // reported; a failed load leaves it without a picture.
                               SetTexture(logoIcon, texture);
                               SetActive(logoIcon, true);
                               if (hideName) SetActive(nameText, false);
                             }},
                            GeneralImageManager::LoadType::LoadOrDownload, "", true);
  while (self && !*reported) co_await NextFrame();
}

// With 120 the text is 99 and the plus shows; with 99 there is no plus. At 0 the count is hidden,
// and the new badge shows instead if the player's record has is_new at 1.
void MissionTabUI::TabBadge(int num) {
  SetActive(badgeObj, num > 0);
  SetText(badgeText, std::to_string(std::min(num, kBadgeMax)));
  SetActive(badgePlusObj, num > kBadgeMax);
  SetActive(newBadgeObj, num == 0 && tabData_user_ && tabData_user_->is_new == 1);
}

bool MissionTabUI::isOn() const { return toggle && toggle->IsOn(); }

void MissionTabUI::SetIsOn(bool on) {
  if (toggle) toggle->SetOn(on, false);
}

Ref<Transform> MissionTabUI::rect() const {
  if (logoIcon) return logoIcon->transform();
  return nameText ? nameText->transform() : nullptr;
}

}  // namespace TAVRO::SceneMission
