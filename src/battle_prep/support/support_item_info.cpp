#include "battle_prep/support/support_item_info.h"

namespace TAVRO::SceneQuest::SupportItemInfo {

COMPONENT(SceneQuest::SupportItemInfo::SupportItemInfo)

void SupportItemInfo::InitAllInfo() {
  SelectCharaID(0);
  IsSetItemIcon(false);
  SupportItemIcon().fill(nullptr);
  SupportItemIDList().fill(0);
}

}  // namespace TAVRO::SceneQuest::SupportItemInfo
