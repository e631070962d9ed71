#pragma once

#include "net/enums/account.h"
#include "shop/modal/modal_base.h"

namespace OrbisUtil::Animation {
class AnimationInOut;
}
namespace UI {
class TextButton;
}
namespace TAVRO::Common::Tab {
class TabToggle;
}
namespace TAVRO::Modal {
class WebView;
}

namespace TAVRO::Shop::Modal {

/// The legal notices of selling for money, two pages under their tabs in a web view: the payment
/// law's and the specified commercial transactions'. OK, the background and the back key close
/// it.
class ModalImportantSubjects : public ModalBase {
 public:
  Step Open();
  void Setup(Action<> onOk);
  void OnToggle_Fund(bool value);
  void OnToggle_Specific(bool value);
  void OnClick_Ok();
  /// The page of one law: its built-in address, else the web page the server's settings name.
  static std::string PageUrl(Network::ServerSettingType type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Step _Finish() override;

 private:
  void OnToggle(bool value, Network::ServerSettingType page,
                const Ref<Common::Tab::TabToggle>& tab);
  void LoadPage(Network::ServerSettingType page);

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<::OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Text> titleText;
  OptionalRef<Common::Tab::TabToggle> fundToggle;
  OptionalRef<Common::Tab::TabToggle> specificToggle;
  OptionalRef<::UI::TextButton> okButton;
  // A desktop has no system web view to lay over the window by margins: the page is a view of the
  // layout, drawn in its area like the rest of the dialog, so nothing needs placing at run time.
  OptionalRef<TAVRO::Modal::WebView> webViewObject;
  OptionalRef<Button> backgroundButton;
  FIELDS(ModalImportantSubjects, canvas, animInOut, titleText, fundToggle, specificToggle, okButton,
         webViewObject, backgroundButton)

  Action<> onOk;
  /// OK as the back key's action, from the end of the opening on.
  Action<> backAction;
  bool isBackArmed = false;
};

}  // namespace TAVRO::Shop::Modal
