#pragma once

#include <string_view>
#include <vector>

#include "net/enums/account.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Option {
class OptionRoot;
}  // namespace TAVRO::Option

namespace TAVRO::Option::Modal {

/// The help topics and the legal notices of paid items, as a column of buttons that each open a
/// page of the server in the web view dialog. The legal notices are shown only in yen mode.
class ModalHelp : public TAVRO::Modal::ModalBase {
 public:
  ENUM(ButtonKind, Question = 0, HowToPlay = 1, AboutApp = 2, Others = 3, Events = 4, CheckItem = 5,
       ActOnSettlement = 6, SpecifiedCommercialTransactions = 7)

  struct Button {
    ButtonKind kind = ButtonKind::Question;
    Ref<TAVRO::Modal::Button> button;
  };

  static constexpr std::string_view kPrefabPath = "Modal/Modal_Help";
  /// The dialog that lists the player's paid and free currency; its topic waits for it.
  static constexpr std::string_view kNoctaPointPath = "Modal/Modal_NoctaPoint";

  Step Open() override;
  Step Close() override;

  /// Shown unless it is a legal notice and the login's config turned yen mode off.
  static bool IsDisplay(ButtonKind kind);
  void SetButtonAction(const Button& entry);

  const std::vector<Button>& Buttons() const { return buttons; }

  /// The settings app that placed this dialog, handed over by its top menu; empty where the
  /// dialog is made on demand.
  Ref<OptionRoot> root;
  bool IsAutoDelete = false;  ///< Destroy, rather than hide, on close.
  Action<> CloseModalAction;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClose();
  void OpenTopic(ButtonKind kind);

  OptionalRef<Text> textTitle;
  OptionalRef<TAVRO::Modal::Button> buttonClose;
  OptionalRef<TAVRO::Modal::Button> buttonTemplate;
  FIELDS(ModalHelp, textTitle, buttonClose, buttonTemplate)

  std::vector<Button> buttons;
  Action<> closeAction;
  bool bClosing = false;
};

}  // namespace TAVRO::Option::Modal
