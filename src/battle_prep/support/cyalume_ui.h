#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::UI {

/// One item icon of the support item choices, with its held count and a selection mark. In its
/// slot form it stores a glow stick for a character position of the team on screen; in its list
/// form it only reports the tap.
class CyalumeUI : public UIBase {
 public:
  static constexpr int kShownCountMax = 9999;

  /// Slot form. `setItemEvent` runs once the choice is stored, `notHaveEvent` when the player
  /// holds none of the item. `haveNum` is not shown: the owner draws the count with
  /// `UpdateHaveNumUI`.
  void Initialize(Ref<Texture> icon, int setToCharaNum, int supportItemID, int haveNum,
                  Action<> setItemEvent, Action<> notHaveEvent);
  /// List form: `onSelectItem(id, select)`; `onEmpty` for an item the player holds none of.
  void Initialize(int itemId, Ref<Texture> tex, bool selected, Action<int, bool> onSelectItem,
                  Action<> onEmpty);
  void SetSelectItem(const Ref<Texture>& texture, int id);
  int GetNowHaveNum() const;
  void UpdateHaveNumUI();
  int SupportItemID() const { return supportItemID; }

 private:
  void OnIconButton();
  void OnListTap();
  void PlaySelectVoice();
  void ShowItem(const Ref<Texture>& texture, int id);

  Ref<ButtonExtention> iconButton;
  Ref<RawImage> iconImage;
  /// The cell's own drawing, which the item's picture takes the place of.
  OptionalRef<GameObject> iconGlyph;
  Ref<Text> haveNumText;
  Ref<GameObject> nowSelect;
  int setToCharaNum = 0;
  int supportItemID = 0;
  bool isSelected = false;
  Action<> closeEvent;
  Action<> notHaveEvent;
  Action<int, bool> onSelectItem;
  Action<> onEmpty;
  FIELDS(CyalumeUI, iconButton, iconImage, iconGlyph, haveNumText, nowSelect)
};

}  // namespace TAVRO::SceneQuest::UI
