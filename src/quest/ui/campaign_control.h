#pragma once

#include "net/enums/quest.h"
#include "quest/quest_types.h"
#include "quest/ui/base_icon_ui.h"

namespace TAVRO::SceneQuest::UI {

/// One boost of the map's battles (experience, drops or money), shown while its campaign runs,
/// with the time it has left.
class BoostInfoUI : public BaseIconUI {
 public:
  void Initialize(std::string questCode, int chapterNo, MapType mode_type,
                  Network::CampaignType campaignType, bool isDisplayLimitTime);

 protected:
  void OnEnable() override;

 private:
  Step UpdateCampaignDateTime();

  OptionalRef<Text> eventLimitText;
  FIELDS(BoostInfoUI, eventLimitText)
};

/// The three boosts of a map, once the quest lesson is over.
class CampaignControl : public UIBase {
 public:
  void Initialize(std::string questCode, int chapterNo, MapType mode_type, bool isDisplayLimitTime);

 private:
  OptionalRef<BoostInfoUI> expBoostInfoUI;
  OptionalRef<BoostInfoUI> itemBoostInfoUI;
  OptionalRef<BoostInfoUI> coinBoostInfoUI;
  FIELDS(CampaignControl, expBoostInfoUI, itemBoostInfoUI, coinBoostInfoUI)
};

}  // namespace TAVRO::SceneQuest::UI
