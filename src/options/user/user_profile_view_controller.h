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
  void OnEditIntroduction();

 private:
  void LoadIcon(int collectionId);
  void LoadFrame(int collectionId);
  void SetSlideClips();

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
  OptionalRef<GameObject> goVipMark;
  OptionalRef<UserIntroduction> userIntroduction;
  FIELDS(UserProfileViewController, textStudentNotebook, textUserNameTitle, textUserName,
         buttonNameEdit, textUserIdTitle, textUserId, textBirthdayTitle, textBirthday, imageIconL,
         goIconLDefault, imageFrameL, goRareEffect, goVipMark, userIntroduction)

  Weak<OptionRoot> optionRoot;
  int currentIconCollectionId = 0;
  int currentFrameCollectionId = 0;
};

}  // namespace TAVRO::Option::User
