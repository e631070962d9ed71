#pragma once

#include "battle_prep/team_edit/team_edit_types.h"
#include "battle_prep/widgets/phone_layer.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"

namespace TAVRO::Common::Card {
class CardMUI;
class CardSUI;
}  // namespace TAVRO::Common::Card

namespace TAVRO::Modal {
class ModalCommon;
}

namespace TAVRO::SceneQuest::UI::TeamEdit {

/// One cell of the editor's card list. A tap puts the card into the selected slot of the team
/// by the placement rules; the first cell of the list empties the slot instead.
class EditCardUI : public UIBase {
 public:
  enum class CardSize { SIZE_S = 0, SIZE_M = 1 };

  void Initialize(bool isSelect, const Ref<ToggleGroup>& toggleGroup, CardSize size,
                  const Shared<Data::CardData>& card, bool isChara, bool isRemoveCard,
                  int battleType, Action<> goTree);
  void ViewType_S(ChangeDisplayType type, bool useTeamDataSin);
  void ViewType_M(ChangeDisplayType type, bool useTeamDataSin);
  void SetActiveTeamMark();
  void SetActiveSelectMark(bool active);
  void SetEnabledAnimator();
  void ReloadImage(int cardId);
  void OnCardTap();
  void CreateCardDetailsModal();
  void OnReturnPoolEvent();
  int CardID() const { return cardID; }

 protected:
  void Awake() override;

 private:
  void Place(const Shared<Network::Response::Team::List>& team, int setNum);
  /// The team's card views rebuilt and the editor redrawn.
  void Redraw();
  /// Redraw, then the in-team marks and the press looks of the list.
  void AfterChange();
  void CreateRemoveCharaCardConfirmModal(int otherSlot, const std::string& otherName);
  Step CloseConfirm();
  /// A dialog of the cell draws over the phone frame while it is open; taps elsewhere wait.
  void HoldForDialog();
  void ReleaseAfterDialog();
  Ref<ButtonExtention> SizeButton() const;

  Ref<Toggle> toggle;
  Ref<GameObject> teamMark;
  OptionalRef<Text> teamMarkText;
  OptionalRef<ButtonExtention> card_button_S;
  OptionalRef<ButtonExtention> card_button_M;
  Ref<GameObject> removeCardObj;
  OptionalRef<Common::Card::CardSUI> cardUI_S;
  OptionalRef<Common::Card::CardMUI> cardUI_M;
  int cardID = -1;
  int charaID = -1;
  CardSize cardSize = CardSize::SIZE_S;
  bool isRemoveCard = false;
  bool isChara = true;
  Shared<Data::CardData> card;
  Action<> goTree;
  bool bMatchSin = false;
  Ref<Modal::ModalCommon> confirm;
  PhoneRenderType prevRenderTypeByOpenModal = PhoneRenderType::Invalid;
  FIELDS(EditCardUI, toggle, teamMark, teamMarkText, card_button_S, card_button_M, removeCardObj,
         cardUI_S, cardUI_M)
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
