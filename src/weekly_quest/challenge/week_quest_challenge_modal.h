#pragma once

#include "ui_common/modal/modal_base.h"
#include "ui_common/modal/modal_button.h"

namespace UI {
class TextButton;
}

namespace TAVRO::SceneWeekQuest {

namespace Header {
class WeekAp;
}

/// Buys back weekly AP with paid currency: the player picks how many, up to what he can pay and
/// the weekly maximum, at the price per point of the server's setting. Too little currency goes
/// through the shop's shortage dialog first.
class WeekQuestChallengeModal : public Modal::ModalBase {
 public:
  Action<> OnRecover;

  void SetShortageParent(Ref<Transform> parent) { shortageParent = std::move(parent); }
  Step Open() override;
  Step Close() override;
  void CloseImmediate();
  void OnArrowL();
  void OnArrowR();
  void OnTapPlay();
  void OnClose();

  int CurrentRecoverAp() const { return currentRecoverAp; }
  int MaxRecoverableAp() const { return maxRecoverableAp; }
  int NeedNoctaPointByAp() const { return needNoctaPointByAp; }

 protected:
  void Awake() override;

 private:
  void OnChangeRecoverAp();
  Step _OnPlay();
  /// Price × count in 64 bits, held within an int.
  int NeedCurrency() const;

  Ref<Header::WeekAp> weekAp;
  OptionalRef<Text> textNeedPointTitle;
  OptionalRef<Text> textNeedPoint;
  OptionalRef<Text> textExplanation;
  OptionalRef<Text> textRecoverNum;
  OptionalRef<Modal::Button> buttonClose;
  OptionalRef<Text> textClose;
  OptionalRef<Modal::Button> buttonPlay;
  OptionalRef<Text> textPlay;
  OptionalRef<::UI::TextButton> buttonArrowL;
  OptionalRef<::UI::TextButton> buttonArrowR;
  FIELDS(WeekQuestChallengeModal, weekAp, textNeedPointTitle, textNeedPoint, textExplanation,
         textRecoverNum, buttonClose, textClose, buttonPlay, textPlay, buttonArrowL, buttonArrowR)

  Ref<Transform> shortageParent;
  int currentRecoverAp = 1;
  int needNoctaPointByAp = 1;
  int maxRecoverableAp = 0;
  bool playing = false;
};

}  // namespace TAVRO::SceneWeekQuest
