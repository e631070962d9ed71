#pragma once

#include "ui_common/modal/modal_base.h"

namespace TAVRO::Option::Modal {

/// What the settings' document dialogs share: placed hidden in the scene, opened by Open, and
/// closed, once, by their close button, a tap beside them or the back key, which is theirs while
/// they show.
class OptionModal : public TAVRO::Modal::ModalBase {
 public:
  /// Shows the dialog with its close button labelled by `closeKey`.
  Step Open() override;
  /// Plays the out clip, then hides the dialog.
  Step Close() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The key of the close button's label.
  virtual std::string_view CloseKey() const = 0;
  /// Gives the dialog's own buttons their actions once it has come in.
  virtual void BindButtons() {}
  /// Whether the close button and the background close the dialog while it comes in, too.
  virtual bool ClosesWhileOpening() const { return false; }
  /// Closes the dialog once, whichever way out is taken first.
  void OnClose();

  OptionalRef<Text> textTitle;
  OptionalRef<TAVRO::Modal::Button> buttonClose;
  FIELDS(OptionModal, textTitle, buttonClose)

 private:
  void BindClose();

  Action<> closeAction;
  bool bClosing = false;
};

}  // namespace TAVRO::Option::Modal
