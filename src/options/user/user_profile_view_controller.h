#pragma once

#include "options/root/view_base.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Option::User {

class UserIntroduction;

/// The player's profile card: name, user id, birthday, the large icon in its frame, the VIP mark
/// and the introduction. The name and the introduction are edited in dialogs of the root.
class UserProfileViewController : public ViewBase {
 public:
  std::string ViewTitleLocalizeLabel() const override { return "OPTION_PROFILE_TITLE"; }
  void Init(OptionRoot& root) override;
  /// Shows the icon and frame again when they changed since Init.
  Step In(bool bImmediate) override;
  Step Out() override;
  void OnEditIntroduction();
  /// Leaves for the change of icon and frame, asking first for the icons the player holds;
  /// `bPrepare` when the app opens on it, without the overlay or a slide.
  void OpenIconChange(bool bPrepare, bool bNeedApi);

 private:
  Step IconChangeStep(bool bPrepare, bool bNeedApi);
  void LoadIcon(int collectionId);
  void LoadFrame(int collectionId);
  void SetSlideClips(bool towardsIconChange);

  OptionalRef<Text> textStudentNotebook;
  OptionalRef<Text> textUserNameTitle;
  OptionalRef<Text> textUserName;
  OptionalRef<TAVRO::Modal::Button> buttonNameEdit;
  OptionalRef<Text> textUserIdTitle;
  OptionalRef<Text> textUserId;
  OptionalRef<Text> textBirthdayTitle;
  OptionalRef<Text> textBirthday;
  OptionalRef<RawImage> imageIconL;
  OptionalRef<GameObject> goIconLDefault;
  OptionalRef<RawImage> imageFrameL;
  OptionalRef<GameObject> goRareEffect;
  OptionalRef<TAVRO::Modal::Button> buttonIcon;
  OptionalRef<GameObject> goVipMark;
  OptionalRef<UserIntroduction> userIntroduction;
  OptionalRef<TAVRO::Modal::Button> buttonNoctaCard;
  FIELDS(UserProfileViewController, textStudentNotebook, textUserNameTitle, textUserName,
         buttonNameEdit, textUserIdTitle, textUserId, textBirthdayTitle, textBirthday, imageIconL,
         goIconLDefault, imageFrameL, goRareEffect, buttonIcon, goVipMark, userIntroduction,
         buttonNoctaCard)

  Weak<OptionRoot> optionRoot;
  int currentIconCollectionId = 0;
  int currentFrameCollectionId = 0;
  bool bIconChange = false;
};

}  // namespace TAVRO::Option::User
