#pragma once

#include <memory>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "engine/ui/graphics/canvas.h"
#include "net/records/target_access.h"
#include "ui_common/how_to_get/confirmation_access_ui.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Modal {

class HowToGetCardController;

/// The view of the dialog that tells where a character or memory card can be had: the card's
/// picture and name above the rows. HowToGetCardController fills and runs it.
class ModalHowToGetCard : public UIBase {
 public:
  Step Open();
  Step Close();
  void SetIconCharaCard() { SetSprite(partsIcon, spriteCharaCardIcon); }
  void SetIconMemoryCard() { SetSprite(partsIcon, spriteMemoryCardIcon); }
  int SortingOrder() const { return canvas ? canvas->sortingOrder : 0; }
  void SetSortingOrder(int order);

  /// Set while a controller runs the dialog.
  std::weak_ptr<HowToGetCardController> Controller;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class HowToGetCardController;
  void ClickClose();

  Ref<GameObject> buttonHowToGetPrefab;
  Ref<GameObject> cardLSPrefab;
  Ref<::Common::Modal::ModalBlur> modalBlur;
  OptionalRef<Canvas> canvas;
  Ref<Button> buttonBg;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textMessage;
  Ref<Text> textCardName;
  Ref<Transform> transButtonRoot;
  Ref<Transform> transCardRoot;
  Ref<Button> buttonClose;
  OptionalRef<Text> textNone;
  OptionalRef<GameObject> buttonParts;
  OptionalRef<Image> partsIcon;
  OptionalRef<Sprite> spriteCharaCardIcon;
  OptionalRef<Sprite> spriteMemoryCardIcon;
  FIELDS(ModalHowToGetCard, buttonHowToGetPrefab, cardLSPrefab, modalBlur, canvas, buttonBg,
         anmInOut, textTitle, textMessage, textCardName, transButtonRoot, transCardRoot,
         buttonClose, textNone, buttonParts, partsIcon, spriteCharaCardIcon, spriteMemoryCardIcon)
};

/// Fills the card dialog: the card's open sources first, then one route through its fragments,
/// then the sources not yet open. The opener owns it for as long as the dialog runs.
class HowToGetCardController : public std::enable_shared_from_this<HowToGetCardController> {
 public:
  using TargetAccess = Shared<Network::Response::TargetAccess>;

  HowToGetCardController(Ref<ModalHowToGetCard> view, TargetAccess targetAccess,
                         bool bDestroyBySelect);
  virtual ~HowToGetCardController() = default;

  /// Fills the dialog and gives the step that runs it; it ends when the dialog is gone.
  virtual Step Open(int cardId);
  bool IsFinished() const { return bFinished; }
  Ref<ModalHowToGetCard> View() const { return view; }
  /// Rebuilds the rows for a newer answer of the server.
  void UpdateView(TargetAccess targetAccess);
  void Finish() { bFinished = true; }

  /// Runs after each jump.
  Action<> OnMoveScene;
  int CardId = 0;
  const std::vector<Ref<SceneContacts::ConfirmationAccessUI>>& Rows() const { return accessUis; }

 private:
  void SetRows();
  void SetAccess(int cardId, bool bAble);
  void SetRoute(int cardId);
  void ClearRows();
  Ref<SceneContacts::ConfirmationAccessUI> AddRow();

  std::vector<Ref<SceneContacts::ConfirmationAccessUI>> accessUis;
  bool bFinished = false;
  Ref<ModalHowToGetCard> view;
  TargetAccess targetAccess;
  bool bDestroyBySelect = false;
};

/// Whether a source of `target` is offered: a ranking that shares its event with a hunt is the
/// hunt's, and the weekly quests only count once released.
bool IsSourceShown(const Network::Response::TargetAccess::Target& target,
                   const SceneContacts::ConfirmationAccessUI::Access& access);

}  // namespace TAVRO::Modal
