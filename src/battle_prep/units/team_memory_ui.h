#pragma once

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"

namespace TAVRO::Common::Card {
class CardSUI;
}

namespace TAVRO::Modal {
class CardInfoModal;
}

namespace TAVRO::SceneQuest::UI {

/// A memory slot of a preparation team page. A long press on a filled slot shows the card's
/// details.
class TeamMemoryUI : public UIBase {
 public:
  void Initialize(int myNum);
  /// Null empties the slot.
  void SetMemoryIconInfo(const Shared<Data::MemoryCardData>& memoryData);
  void SetInteractable(bool active) { SetButtonInteractable(button, active); }
  Ref<Transform> GetTransAttribute() const;

  bool HasCard() const { return memoryData != nullptr; }
  float RequireCardLongPressTime() const;
  bool IsMemoryCardPressing() const;
  /// The details dialog opened from this slot, while it is open.
  Ref<Modal::CardInfoModal> CardInfoModal() const;
  bool IsEndInAnim() const;
  Ref<Transform> CloseBtn_Rect_CardInfoModal() const;
  Ref<Transform> Tutorial_Mask_SkillInfo_Rect_CardInfoModal() const;

 private:
  void OnTap();
  void OnLongPressMemoryCard();

  Ref<GameObject> unitMemoryCardTemplate;
  Ref<Transform> unitMemoryCardParent;
  Ref<ButtonExtention> button;
  Ref<Common::Card::CardSUI> memoryCardUI;
  Shared<Data::MemoryCardData> memoryData;
  Ref<Modal::CardInfoModal> cardInfoModal;
  int myNum = 0;
  FIELDS(TeamMemoryUI, unitMemoryCardTemplate, unitMemoryCardParent, button)
};

}  // namespace TAVRO::SceneQuest::UI
