#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "data/cards/card_fragment_data.h"
#include "engine/ui/graphics/canvas.h"
#include "ui_common/how_to_get/confirmation_access_ui.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Common::Card {
class CardPartsLUI;
}

namespace TAVRO::SceneContacts {

/// Where a card's fragments can be had: the fragment, how many are held against what the card
/// needs, and one row a place.
class ConfirmationFragmentModal : public UIBase {
 public:
  using Sources = Array<Shared<ConfirmationAccessUI::Access>>;

  /// `endAction` runs once the dialog has closed; with `isAutoDelete` it then destroys itself,
  /// else it only hides.
  void Init(Action<> endAction = nullptr, int canvasOrder = 0, bool isAutoDelete = false);
  void Set(Shared<Data::CardFragmentData> fragmentData, Sources accessList);
  /// Lists the routes of the shown fragment anew from a newer record of them.
  void UpdateView(const Shared<Network::Response::TargetAccess>& targetAccess);
  /// Closes with the cancel sound, taps held off until the dialog has gone.
  void Close();

  /// Whether `accesses` hold the hunt of event `id`.
  static bool IsHunt(const Sources& accesses, int id);
  /// The fragment shown, as last set.
  Shared<Data::CardFragmentData> Fragment() const { return card; }

  /// Runs when the player picks a place that leaves this screen.
  Action<> OnMoveScene;
  const std::vector<Ref<ConfirmationAccessUI>>& Rows() const { return rows; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The opening, played again when the app below hid the dialog before it had ended.
  Step Run();
  /// Runs on the scene manager's host, so that it ends even when the dialog goes first.
  static Step CloseStep(Ref<ConfirmationFragmentModal> self);

  Ref<GameObject> buttonHowToGetPrefab;
  Ref<Transform> transButtonRoot;
  OptionalRef<Canvas> canvas;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textMessage;
  OptionalRef<Text> textName;
  OptionalRef<Text> textHave;
  OptionalRef<Text> textNone;
  OptionalRef<Common::Card::CardPartsLUI> cardPartsL;
  OptionalRef<GameObject> imageDefault;
  OptionalRef<Modal::Button> buttonClose;
  OptionalRef<Modal::Button> buttonBg;
  FIELDS(ConfirmationFragmentModal, buttonHowToGetPrefab, transButtonRoot, canvas, blur, anmInOut,
         textTitle, textMessage, textName, textHave, textNone, cardPartsL, imageDefault,
         buttonClose, buttonBg)

  std::vector<Ref<ConfirmationAccessUI>> rows;
  Shared<Data::CardFragmentData> card;
  Action<> endAction;
  bool autoDelete = false;
  bool bFinished = false;
  bool bRunning = false;
  bool bShown = false;
};

}  // namespace TAVRO::SceneContacts
