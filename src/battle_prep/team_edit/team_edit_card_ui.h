#pragma once

#include "battle_prep/team_edit/team_edit_types.h"
#include "battle_prep/widgets/phone_layer.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"

namespace TAVRO::Common::Card {
class CardSUI;
}

namespace TAVRO::Modal {
class CardInfoModal;
}

namespace TAVRO::SceneQuest::UI::TeamEdit {

/// One slot of a team in the editor. A tap selects it; a long press shows the card's details.
class TeamEditCardUI : public UIBase {
 public:
  using CardType = TeamEditCardType;

  void Initialize(bool isFromBattlePrepare, bool isSelect, const Ref<ToggleGroup>& toggleGroup,
                  int battleType, Action<> goTree);
  void SetCharaCardInfo_S(const Shared<Data::CharaCardData>& charaData, int setNum);
  void SetMemoryCardInfo_S(const Shared<Data::MemoryCardData>& memoryData, int setNum);
  void SetViewType(ChangeDisplayType type, bool useTeamDataSin);
  void SetEnabledAnimator();
  void SetActiveSelectMark(bool active);
  void ActiveDecisionEffect();
  void ReloadImage(int cardId);
  void OnCardTap();
  void CreateCardDetailsModal();

  Ref<Toggle> CardToggle() const { return cardToggle; }
  const SettingsData& Settings() const { return settingsData; }
  void SetCardType(CardType type) { settingsData.cardType = type; }

 private:
  /// The slot's widget is made with the slot, before a card is in it.
  bool HoldsCard() const { return settingsData.cardID != 0; }
  /// The small card widget, when the slot has none.
  void CreateCardWidget();
  void Show(const Shared<Data::CardData>& card, CardType type, int setNum);
  void ShowDetails(const Ref<Modal::CardInfoModal>& dialog);
  /// Gives back the quick-launch bar, the frame's layer and the editor's taps.
  void OnDetailsClosed();

  Ref<GameObject> unitCardTemplate;
  Ref<Transform> unitCardParent;
  Ref<Toggle> cardToggle;
  OptionalRef<GameObject> decisionEffect;
  Ref<ButtonExtention> card_button;
  Ref<Common::Card::CardSUI> cardUI_S;
  SettingsData settingsData;
  Shared<Data::CharaCardData> charaData;
  Shared<Data::MemoryCardData> memoryData;
  bool isFromBattlePrepare = false;
  int battleType = 0;
  Action<> goTree;
  bool bMatch = false;
  PhoneRenderType prevRenderTypeByOpenModal = PhoneRenderType::Invalid;
  FIELDS(TeamEditCardUI, unitCardTemplate, unitCardParent, cardToggle, decisionEffect, card_button)
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
