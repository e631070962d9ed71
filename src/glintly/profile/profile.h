#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Glintly {

class Thumbnail;

ENUM(EProfileKind, eNPC = 0, eUser = 1, eOwn = 2)

/// A profile page: a character account's, another player's or the player's own, with a grid of
/// videos: the account's own, or those the player marked.
class Profile : public UIBase {
 public:
  static constexpr float kLayoutDelaySeconds = 0.1f;

  struct FriendRequestInfo {
    OptionalRef<GameObject> m_root;
    OptionalRef<Button> m_requestButton;
    FIELDS(FriendRequestInfo, m_root, m_requestButton)
  };

  /// `charaId`: the account for eNPC, the player for eUser, 0 for eOwn.
  void Init(EProfileKind kind, int charaId);
  void InitInfo();
  void MakeVideoList(const std::vector<int>& movieList);
  void UpdateLayout();
  void OnPostFriendRequest();
  void SetIcon(const std::string& /*imageId*/) {}

  EProfileKind Kind() const { return m_profileKnd; }
  int CharaId() const { return m_charaId; }
  std::vector<int> ShownVideos() const;

 protected:
  void Awake() override;

 private:
  Step UpdateLayoutLater();
  void ShowPlayerIcon(int collectionId);

  Ref<Text> m_nameText;
  Ref<Text> m_commentText;
  Ref<RawImage> m_icon;
  OptionalRef<GameObject> m_iconFrame;
  OptionalRef<GameObject> m_friendMark;
  OptionalRef<GameObject> m_officialMark;
  FriendRequestInfo m_friendReq;
  Ref<Thumbnail> m_thumbnailTemplate;
  Ref<GridLayoutGroup> m_thumbnailLayoutGroup;
  Ref<ScrollRect> m_scrollRect;
  FIELDS(Profile, m_nameText, m_commentText, m_icon, m_iconFrame, m_friendMark, m_officialMark,
         m_friendReq, m_thumbnailTemplate, m_thumbnailLayoutGroup, m_scrollRect)

  EProfileKind m_profileKnd = EProfileKind::eOwn;
  int m_charaId = 0;
};

}  // namespace TAVRO::Glintly
