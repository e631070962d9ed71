#pragma once

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"

namespace TAVRO::Common::Card {
class CardSUI;
}

namespace TAVRO::SceneQuest::UI {

/// A character slot of a preparation team page: the card, and a corner for its glow stick.
class TeamCharaUI : public UIBase {
 public:
  /// `myNum` counts slots from 1. `closeEvent` runs once a glow stick was chosen here.
  void Initialize(int myNum, Action<> closeEvent);
  /// Null empties the slot.
  void SetCharaIconInfo(const Shared<Data::CharaCardData>& charaData);
  /// Draws nothing: the marks tell whether a glow stick is set.
  void SetSupportItemIcon(const Ref<Texture>& texture);
  void SetActivePlusMarkIcon(bool active) { SetActive(plusMarkImage, active); }
  void SetActiveChangeMarkIcon(bool active) { SetActive(changeMarkImage, active); }
  void InitAllInfo();
  void SetInteractableSupportItemButton(bool active);
  void SetInteractableCharaCard(bool active);
  void SetAllInteractable(bool active);
  Ref<Transform> GetTransAttribute() const;

  /// The area the lessons frame: the slot's glow-stick corner.
  Ref<Transform> Mask_base() const { return mask_base; }
  int SettingsCharaID() const { return settingsCharaID; }
  void SettingsCharaID(int id) { settingsCharaID = id; }
  int MyNum() const { return myNum; }

 private:
  void OnTap();
  void OnSupportItemIconButton();
  /// A long press on the slot does nothing.
  void OnLongPressCharaCard() {}

  Ref<GameObject> unitCharaCardTemplate;
  Ref<Transform> unitCharaCardParent;
  /// The glow stick's picture in the corner, which the stick's texture never reaches.
  OptionalRef<RawImage> supportItemIcon;
  Ref<ButtonExtention> supportItemButton;
  Ref<GameObject> supportItemObj;
  Ref<GameObject> plusMarkImage;
  Ref<GameObject> changeMarkImage;
  Ref<ButtonExtention> button;
  Ref<Transform> mask_base;
  Ref<Common::Card::CardSUI> charaCardUI;
  int settingsCharaID = -1;
  int myNum = 0;
  Shared<Data::CharaCardData> charaData;
  Action<> closeEvent;
  FIELDS(TeamCharaUI, unitCharaCardTemplate, unitCharaCardParent, supportItemIcon,
         supportItemButton, supportItemObj, plusMarkImage, changeMarkImage, button, mask_base)
};

}  // namespace TAVRO::SceneQuest::UI
