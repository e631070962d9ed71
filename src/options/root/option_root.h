#pragma once

#include <vector>

#include "engine/ui/graphics/canvas.h"
#include "options/modal/modal_contact.h"
#include "options/modal/modal_icon_change.h"
#include "options/modal/modal_inheriting.h"
#include "options/modal/modal_input.h"
#include "options/modal/modal_other.h"
#include "options/root/top_view.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"
#include "ui_common/modal/modal_help.h"

namespace TAVRO::Option {

/// The slots of the settings' views. A slot the layout leaves empty is a view this build lacks.
ENUM(ViewKind, Top = 0, Notification = 1, System = 2, UserProfile = 3, UserIcon = 4, Download = 5,
     Inherit = 6)

/// The settings app's screen: a stack of full-screen views under one title bar, starting with the
/// top menu. The title bar's back button and the back key return to the view below; at the top
/// menu the title bar leads back to the app the player came from.
class OptionRoot : public UIBase {
 public:
  /// The first set-up: hides every view and shows the top menu.
  void Prepare();
  /// Null, changing nothing, when the slot is empty.
  Ref<ViewBase> PushView(ViewKind kind, bool bImmediate);
  /// Never removes the top menu.
  void PopView();
  void OnClickButtonInTop(TopView::ButtonKind kind);
  /// Runs the dialog's opening on the root; nothing without the dialog.
  void OpenModal(const Ref<TAVRO::Modal::ModalBase>& modal);
  /// Asks for the player's name; `onDecide` gets it once saved. Nothing without the dialog.
  void OpenNameEdit(Action<std::string> onDecide);
  void OpenIntroductionEdit(Action<std::string> onDecide);
  /// The dialog that shows the transfer code and the password just registered.
  void OpenInheriting(std::string password, Action<> onFinished);
  /// Whether the change of icon and frame is in view.
  bool IsModalIconChangeOpen() const;
  /// The dialog of every icon; `onChange` gets the one the server stored as worn.
  void OpenIconChange(Action<int> onChange, bool bPrepare);
  /// Back from another app: the dialog of every icon opens afresh when an icon came meanwhile
  /// and the change of icon is in view, fetching the icons with `bNeedApi`.
  Step Resume(bool bReleaseIcon, bool bNeedApi);
  /// How much of each currency the player holds, bought and free.
  void OpenNoctaCard();
  /// The views on the stack, bottom first.
  const std::vector<Ref<ViewBase>>& Views() const { return views; }

  Action<> OnPrevApp;
  Action<> OnHome;

 private:
  Action<> PopAction() { return {this, &OptionRoot::PopView}; }
  void SetBackToApp();
  void SetTitleOf(const Ref<ViewBase>& view);

  OptionalRef<GameObject> modalNoctaPointPrefab;
  OptionalRef<GameObject> cacheClearRunningPrefab;
  std::vector<Ref<Canvas>> canvases;
  std::vector<OptionalRef<ViewBase>> viewObjs;  // Indexed by ViewKind.
  Ref<Common::Header::TitleBase> headerTitle;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Modal::ModalHelp> modalHelp;
  OptionalRef<Modal::ModalContact> modalContact;
  OptionalRef<Modal::ModalOther> modalOther;
  OptionalRef<Modal::ModalNameEdit> modalNameEdit;
  OptionalRef<Modal::ModalIntroductionEdit> modalIntroductionEdit;
  OptionalRef<Modal::ModalIconChange> modalIconChange;
  OptionalRef<Modal::ModalInheriting> modalInheriting;
  FIELDS(OptionRoot, modalNoctaPointPrefab, cacheClearRunningPrefab, canvases, viewObjs,
         headerTitle, headerCommon, modalHelp, modalContact, modalOther, modalNameEdit,
         modalIntroductionEdit, modalIconChange, modalInheriting)

  void OpenInput(const Ref<Modal::ModalInputBase>& modal, Action<std::string> onDecide);

  std::vector<Ref<ViewBase>> views;
};

}  // namespace TAVRO::Option
