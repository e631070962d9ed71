/*
 * Formats the counts of the map's info box and switches its backgrounds by map type.
 */
#include "quest/ui/map_info_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(MapInfoUI)

void MapInfoUI::NowGetResultNum(int stars) {
  SetText(nowGetResultNum.get(), Format("{0:#,0}", stars));
}

void MapInfoUI::AllCanGetResultNum(int stars) {
  SetText(allCanGetResultNum.get(), Format("{0:#,0}", stars));
}

// A negative count shows as 0, and the digits are not grouped: 1234 stays 1234.
void MapInfoUI::KeyItemNum(int count) {
  SetText(GetKeyNum.get(), Format("{0}", std::max(count, 0)));
}

// A type that is neither hides both backgrounds.
void MapInfoUI::SetActiveBase(const OptionalRef<GameObject>& normal,
                              const OptionalRef<GameObject>& secret, MapType mapType) {
  SetActive(normal.get(), mapType == MapType::NORMAL);
  SetActive(secret.get(), mapType == MapType::SECRET);
}

}  // namespace TAVRO::SceneQuest::UI
