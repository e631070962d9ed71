#include "quest/ui/map_info_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(MapInfoUI)

void MapInfoUI::SetNowGetResultNum(int stars) {
  SetText(nowGetResultNum.get(), Format("{0:#,0}", stars));
}

void MapInfoUI::SetAllCanGetResultNum(int stars) {
  SetText(allCanGetResultNum.get(), Format("{0:#,0}", stars));
}

void MapInfoUI::SetKeyItemNum(int count) {
  SetText(getKeyNum.get(), Format("{0}", std::max(count, 0)));
}

void MapInfoUI::SetActiveBases(MapType mapType) {
  SetActive(normalBase.get(), mapType == MapType::NORMAL);
  SetActive(hardBase.get(), mapType == MapType::SECRET);
}

}  // namespace TAVRO::SceneQuest::UI
