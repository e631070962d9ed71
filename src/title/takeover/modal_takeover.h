#pragma once

#include <string>

#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "net/enums/account.h"
#include "net/records/account.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Modal {

/// One account of the takeover choice, with its first and last login.
class TakeoverItem : public UIBase {
 public:
  void Init(std::string title, std::string button, DateTime firstLogin, DateTime lastLogin,
            Action<> onSelect);

 private:
  OptionalRef<::UI::TextButton> buttonSelect;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textFirstLogin;
  OptionalRef<Text> textLastLogin;
  FIELDS(TakeoverItem, buttonSelect, textTitle, textFirstLogin, textLastLogin)
};

/// The takeover code belongs to another account than this device's: keep this one, or switch to
/// the code's. A switch deletes the local save and restarts the game.
class ModalTakeover : public ModalBase {
 public:
  void Init(const Network::Response::TakeoverStatus& takeoverStatus,
            Network::TakeoverType takeoverType, std::string code, std::string pass);
  /// Plays the out clip, then destroys the dialog.
  Step Close() override;

  /// Moves the code's account to this device. `onFailed` runs after the failure dialog.
  static Step TakeOver(Network::TakeoverType takeoverType, std::string code, std::string pass,
                       Action<> onFailed);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MakeItem(std::string_view titleLabel, std::string_view buttonLabel,
                const Network::Response::LoginDates& dates, Action<> onSelect);
  void StartClose() { StartCoroutine(Close()); }

  /// Without it the dialog shows no rows.
  OptionalRef<GameObject> selectBarPrefab;
  OptionalRef<Text> textTitle;
  OptionalRef<::UI::TextButton> buttonCancel;
  FIELDS(ModalTakeover, selectBarPrefab, textTitle, buttonCancel)

  /// The back action stays on the stack until the dialog is gone: a press after the cancel button
  /// or a row would close it a second time over its closing clip.
  bool bClosing = false;
};

}  // namespace TAVRO::Modal
