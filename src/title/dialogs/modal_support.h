#pragma once

#include <map>
#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "net/enums/account.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::SceneTitle {

/// A row of the support and takeover menus. A social network's row shows its mark, and whether the
/// account is linked to it.
class SupportButton : public UIBase {
 public:
  void Init(std::string buttonText, Action<> action, Network::TakeoverType takeoverType, bool bSet);
  void InitText(std::string buttonText, Action<> action);
  void SetLabel(std::string text);
  std::string Text() const;

 protected:
  void Awake() override;

 private:
  Ref<::UI::TextButton> button;
  OptionalRef<GameObject> goTwitter;
  OptionalRef<GameObject> goFacebook;
  OptionalRef<GameObject> goCooperation;
  OptionalRef<engine::Text> textCooperation;
  FIELDS(SupportButton, button, goTwitter, goFacebook, goCooperation, textCooperation)
};

/// A menu of buttons: the title's support menu and its takeover menu. The back key does nothing
/// until SetOk gives the menu its close action.
class ModalSupport : public Modal::ModalBase {
 public:
  /// None without a row template.
  Ref<SupportButton> AddButton(std::string key, Action<> action);
  void AddSnsButton(Network::TakeoverType takeoverType, Action<> action);
  /// The text is shown as it stands.
  void SetCancel(std::string text, Action<> action);
  void SetOk(std::string key, Action<> action);
  void SetCancelBg(Action<> action);
  /// The takeover comment and its help button.
  void SetInherit();
  /// The remembered labels again, in the current language.
  void ResetText();

  /// Destroys the menu once it has gone.
  Step Close() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// None without a row template.
  Ref<SupportButton> MakeRow();

  /// Without it the menu shows no rows.
  OptionalRef<GameObject> buttonPrefab;
  OptionalRef<::UI::TextButton> buttonCancel;
  OptionalRef<::UI::TextButton> buttonOk;
  OptionalRef<::UI::TextButton> buttonHelp;
  OptionalRef<Text> textComment;
  FIELDS(ModalSupport, buttonPrefab, buttonCancel, buttonOk, buttonHelp, textComment)

  Action<> closeAction;
  std::string okKey;
  /// Each row's key, for ResetText.
  std::map<Ref<SupportButton>, std::string> cachedTexts;
};

}  // namespace TAVRO::SceneTitle
