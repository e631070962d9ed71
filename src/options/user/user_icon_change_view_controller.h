#pragma once

#include "options/root/view_base.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Common::Tab {
class TabToggle;
}

namespace TAVRO::Option::User {

class UserIconChangeList;
class UserFrameChangeList;

/// The change of the player's icon and frame: a tab of each, the large preview of both, and Set,
/// which stores the choice and returns to the profile.
class UserIconChangeViewController : public ViewBase {
 public:
  std::string ViewTitleLocalizeLabel() const override { return "OPTION_ICON_CHANGE_TITLE"; }
  void Init(OptionRoot& root) override;
  void SetIcon(int collectionId);
  void SetFrame(int collectionId);
  void OnSet() { StartCoroutine(_OnSet()); }

 private:
  Step _OnSet();
  /// The dialog of every icon, those still to be had as well.
  void OpenAllIcons();
  /// The dialog had the server store `collectionId` as worn.
  void OnIconWorn(int collectionId);
  void ShowTab(bool frames);

  OptionalRef<UserIconChangeList> widUserIcon;
  OptionalRef<UserFrameChangeList> widFrame;
  OptionalRef<RawImage> imageIconL;
  OptionalRef<GameObject> goIconDefault;
  OptionalRef<RawImage> imageFrameL;
  OptionalRef<GameObject> goRareEffect;
  OptionalRef<Common::Tab::TabToggle> toggleUserIcon;
  OptionalRef<Common::Tab::TabToggle> toggleframe;
  OptionalRef<TAVRO::Modal::Button> buttonSet;
  OptionalRef<TAVRO::Modal::Button> buttonAllIcons;
  FIELDS(UserIconChangeViewController, widUserIcon, widFrame, imageIconL, goIconDefault,
         imageFrameL, goRareEffect, toggleUserIcon, toggleframe, buttonSet, buttonAllIcons)

  Weak<OptionRoot> optionRoot;
};

}  // namespace TAVRO::Option::User
