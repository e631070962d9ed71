#pragma once

#include "core/ui/ui_base.h"
#include "quest/quest_types.h"

namespace TAVRO::SceneQuest::UI {

/// The box with the chapter's title, the stars earned of those the map offers, and the count of
/// the map's key item. Its backgrounds follow the map type.
class MapInfoUI : public UIBase {
 public:
  /// Digits grouped, as 1,234.
  void SetNowGetResultNum(int stars);
  void SetAllCanGetResultNum(int stars);
  void SetAllCanGetResultNum(std::string text) {
    SetText(allCanGetResultNum.get(), std::move(text));
  }
  void SetChapterTitle(std::string title) { SetText(chapterTitle.get(), std::move(title)); }
  void SetKeyItem(bool shown) { SetActive(keyObject.get(), shown); }
  void SetKeyItemNum(int count);
  void SetKeyItemImage(const Ref<Texture>& picture) { SetTexture(keyIcon.get(), picture); }
  void SetActiveBases(MapType mapType);

 private:
  OptionalRef<Text> chapterTitle;
  OptionalRef<Text> nowGetResultNum;
  OptionalRef<Text> allCanGetResultNum;
  OptionalRef<GameObject> keyObject;
  OptionalRef<Text> getKeyNum;
  OptionalRef<RawImage> keyIcon;
  OptionalRef<GameObject> normalBase;
  OptionalRef<GameObject> hardBase;
  FIELDS(MapInfoUI, chapterTitle, nowGetResultNum, allCanGetResultNum, keyObject, getKeyNum,
         keyIcon, normalBase, hardBase)
};

}  // namespace TAVRO::SceneQuest::UI
