#pragma once

#include "core/ui/ui_base.h"
#include "quest/quest_types.h"

namespace TAVRO::SceneQuest::UI {

/// The box with the chapter's title, the stars earned of those the map offers, and the count of
/// the map's key item. Its backgrounds follow the map type.
class MapInfoUI : public UIBase {
 public:
  /// The quest's screen fills the box through the setters below: nothing to prepare.
  void Initialize() {}
  // Write-only, as the quest screen fills the box. The star counts have their digits grouped, as
  // 1,234.
  void NowGetResultNum(int stars);
  void AllCanGetResultNum(int stars);
  void AllCanGetResultNum(std::string text) { SetText(allCanGetResultNum.get(), std::move(text)); }
  void ChapterTitle(std::string title) { SetText(chapterTitle.get(), std::move(title)); }
  void KeyItem(bool shown) { SetActive(KeyObject.get(), shown); }
  void KeyItemNum(int count);
  void KeyItemImage(const Ref<Texture>& picture) { SetTexture(KeyIcon.get(), picture); }
  // Each pair of backgrounds shows the normal one on a normal map and the secret one on a secret
  // map.
  void SetActiveTitleBase(MapType mapType) { SetActiveBase(normalBase, hardBase, mapType); }
  void SetActiveStarBase(MapType mapType) { SetActiveBase(starnormalBase, starhardBase, mapType); }
  void SetActiveKeyBase(MapType mapType) { SetActiveBase(keynormalBase, keyhardBase, mapType); }

 private:
  static void SetActiveBase(const OptionalRef<GameObject>& normal,
                            const OptionalRef<GameObject>& secret, MapType mapType);

  OptionalRef<Text> chapterTitle;
  OptionalRef<Text> nowGetResultNum;
  OptionalRef<Text> allCanGetResultNum;
  OptionalRef<GameObject> KeyObject;
  OptionalRef<Text> GetKeyNum;
  OptionalRef<RawImage> KeyIcon;
  OptionalRef<GameObject> normalBase;
  OptionalRef<GameObject> hardBase;
  OptionalRef<GameObject> starnormalBase;
  OptionalRef<GameObject> starhardBase;
  OptionalRef<GameObject> keynormalBase;
  OptionalRef<GameObject> keyhardBase;
  FIELDS(MapInfoUI, chapterTitle, nowGetResultNum, allCanGetResultNum, KeyObject, GetKeyNum,
         KeyIcon, normalBase, hardBase, starnormalBase, starhardBase, keynormalBase, keyhardBase)
};

}  // namespace TAVRO::SceneQuest::UI
