#pragma once

#include "core/ui/ui_base.h"
#include "net/records/friend.h"
#include "net/records/target_access.h"

namespace TAVRO::Phone::FriendList {

/// A player's card: icon and frame, level, name, self-introduction, total strength and when they
/// last logged in. The friend rows, the footer and the search and request rows show one.
class FriendListParts : public UIBase {
 public:
  /// Empties every text and the icon; the default icon shows and the frame hides.
  void Reset();
  void Init(const Shared<Network::Response::Friend::List>& friendData,
            Shared<Network::Response::TargetAccess> targetAccess);
  /// The player's own card, from their row of the last friend list; it tells no last login.
  void InitMe(Shared<Network::Response::TargetAccess> targetAccess);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Fill(const Network::Response::Friend::List& row, bool bLastLogin);
  void LoadIcon();
  void LoadFrame();
  void CancelLoads();
  void OnClickIcon();

  OptionalRef<Button> iconButton;
  Ref<RawImage> iconImage;
  OptionalRef<GameObject> defaultIcon;
  OptionalRef<Text> textLevel;
  OptionalRef<Text> textName;
  OptionalRef<Text> textIntroduction;
  OptionalRef<Text> textSubTitle;
  OptionalRef<Text> textTotalStrength;
  OptionalRef<Text> textLastLogin;
  OptionalRef<RawImage> frameImage;
  OptionalRef<GameObject> frameEffect;
  Shared<Network::Response::TargetAccess> targetAccess;
  /// The collections the card shows, -1 for none: a picture that arrives for another is dropped.
  int setIconCollectionId = -1;
  int frameId = -1;
  FIELDS(FriendListParts, iconButton, iconImage, defaultIcon, textLevel, textName, textIntroduction,
         textSubTitle, textTotalStrength, textLastLogin, frameImage, frameEffect)
};

}  // namespace TAVRO::Phone::FriendList
