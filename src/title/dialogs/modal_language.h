#pragma once

#include "core/ui/ui_base.h"
#include "net/enums/account.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Option::System {
class LanguageView;
}

namespace TAVRO::SceneTitle {

/// The choice of the game's language. Choosing saves it, shows every text in it and closes.
class ModalLanguage : public Modal::ModalBase {
 public:
  /// With `bSameSelectEnable` the language in use may be chosen again; with `bSetBackAction` the
  /// back key keeps it and closes.
  Step Open(bool bSameSelectEnable, bool bSetBackAction);
  /// Destroys the dialog once it has gone.
  Step Close() override;
  void Changed(Network::LanguageId languageId);
  /// Draws the dialog without a camera of its own.
  void SetNoneCamera();

  Action<> OnChanged;

 private:
  // The language is chosen only with its two switches.
  using ModalBase::Open;
  void OnBackButton();

  /// Every language's row, Traditional Chinese and Korean too.
  void ShowEveryLanguage();

  Ref<Option::System::LanguageView> view;
  FIELDS(ModalLanguage, view)

  bool bSetBackAction = false;
  /// One tap tells both toggles of the group, and each choice closes the dialog: it closes once.
  bool bClosing = false;
};

/// Shows every text in the saved language.
void ApplyTextLanguage();

}  // namespace TAVRO::SceneTitle
