#pragma once

#include "options/modal/option_modal.h"

namespace TAVRO::Option::User {
class AllIconChangeList;
}

namespace TAVRO::Option::Modal {

/// Every player icon as a dialog, those still to be had as well: one owned is chosen and worn
/// by OK; one missing opens the ways to get it.
class ModalIconChange : public OptionModal {
 public:
  using OptionModal::Open;
  /// Lists the icons afresh, fetching them first with `bNeedApi`; `bPrepare` keeps the loading
  /// overlay off, as the settings' own opening shows one of its own. Ends once it is in view.
  Step Open(bool bPrepare, bool bNeedApi);
  Step Close() override;

  /// Told the icon the server has just stored as worn.
  Action<int> OnIconChange;

 protected:
  void Awake() override;
  std::string_view CloseKey() const override { return "OPTION_ICON_CLOSE"; }
  void BindButtons() override;

 private:
  void OnOk() { StartCoroutine(_OnOk()); }
  Step _OnOk();

  OptionalRef<User::AllIconChangeList> list;
  OptionalRef<TAVRO::Modal::Button> buttonOk;
  FIELDS(ModalIconChange, list, buttonOk)
};

}  // namespace TAVRO::Option::Modal
