#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Phone::FriendInvite {

/// The phone's invitation page: shares an invitation to the game through the share sheet, with
/// the server's invitation picture when it names one.
class InviteViewController : public UIBase {
 public:
  /// Where the deciphered copy of a cached picture goes: beside it, "_share" before the
  /// extension.
  static Path SharePathOf(const Path& cachedFile);

 protected:
  void Awake() override;

 private:
  Step Share();
  /// The picture ready to share, or an empty path when there is none.
  static StepOf<Path> PrepareImage(std::string imagePath);

  Ref<Text> textTitle;
  Ref<Text> textSentence;
  Ref<Button> buttonShare;
  Ref<Text> textShare;
  /// One share at a time.
  bool bSharing = false;
  FIELDS(InviteViewController, textTitle, textSentence, buttonShare, textShare)
};

}  // namespace TAVRO::Phone::FriendInvite
