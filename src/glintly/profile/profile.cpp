/*
 * Fills one profile page for three kinds of owner, each with its own source of texts, marks and
 * videos. Init stores the kind and id, and InitInfo reads them to choose the source, rebuilds the
 * grid and starts a delayed layout pass. The player icon arrives through a callback, so it can
 * appear after the rest of the page.
 */
#include "glintly/profile/profile.h"

#include "content/images/general_image_manager.h"
#include "data/service/user_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "glintly/glintly_manager.h"
#include "glintly/profile/thumbnail.h"
#include "glintly/unlocked_lists.h"
#include "net/enums/social.h"
#include "net/response_cache.h"
#include "ui_common/items/icon_loaders.h"

namespace TAVRO::Glintly {
namespace {

using Network::FriendStatus;
using Network::ResponseCache;
constexpr float kGridTop = 1;

}  // namespace

COMPONENT(::TAVRO::Glintly::Profile)

void Profile::Awake() {
  SetButtonListener(m_friendReq.m_requestButton, {this, &Profile::OnPostFriendRequest});
  // The template stays inactive, so each clone has to be switched on in MakeVideoList.
  m_thumbnailTemplate->gameObject()->SetActive(false);
}

void Profile::Init(EProfileKind kind, int charaId) {
  m_profileKnd = kind;
  m_charaId = charaId;
  InitInfo();
}

// Can be called again without Init to refresh the page, since it works from the stored kind and
// id.
void Profile::InitInfo() {
  std::vector<int> videos;
  switch (m_profileKnd) {
    case EProfileKind::eOwn: {
      for (const auto& row : CachedMovieRows()) {
        if (row->is_favorite == 1) videos.push_back(row->flickreel_id);
      }
      const auto own = Data::UserManager::GetCurrentUser();
      SetPlainText(m_nameText, own ? own->name : "");
      SetPlainText(m_commentText, own ? own->introduction : "");
      SetActive(m_friendMark, false);
      SetActive(m_officialMark, false);
      if (own) ShowPlayerIcon(own->set_icon_collection_id);
      break;
    }
    case EProfileKind::eUser: {
      const auto user = Data::FlickreelDataManager::GetUser(m_charaId);
      // Without a user record the page still opens, with empty texts and no videos, and the icon
      // is left as it was.
      if (user) {
        for (const auto& favorite : user->favorite) videos.push_back(favorite->flickreel_id);
      }
      SetPlainText(m_nameText, user ? user->name : "");
      SetPlainText(m_commentText, user ? user->introduction : "");
      SetActive(m_officialMark, false);
      const int status = user ? user->friend_status : 0;
      const bool isFriend = status == ToInt(FriendStatus::Friend);
      SetActive(m_friendMark, isFriend);
      // The friend mark and the request block exclude each other. For someone who is not a friend,
      // the button can be pressed only with status None or ReceiveRequest; with other statuses it
      // is visible but inactive.
      SetActive(m_friendReq.m_root, !isFriend);
      SetButtonInteractable(
          m_friendReq.m_requestButton,
          status == ToInt(FriendStatus::None) || status == ToInt(FriendStatus::ReceiveRequest));
      if (user) ShowPlayerIcon(user->icon_id);
      break;
    }
    case EProfileKind::eNPC: {
      // A character's videos come from the master table by account id, so ones the player has not
      // unlocked are listed too.
      for (const auto& video : ResponseCache::Tables().master_flickreel.list) {
        if (video->flickreel_account_id == m_charaId) videos.push_back(video->flickreel_id);
      }
      const auto account = ResponseCache::Tables().master_flickreel_account.list.Find(
          [&](auto& row) { return row->flickreel_account_id == m_charaId; });
      // The game's own account: its texts keep their markup.
      SetPlainText(m_nameText, account ? account->title : "", false);
      SetPlainText(m_commentText, account ? account->introduction : "", false);
      if (account) OrbisUtil::GeneralImageManager::Load(account->SnsIconPath(), m_icon);
      SetActive(m_friendMark, false);
      SetActive(m_friendReq.m_root, false);
      SetActive(m_officialMark, true);
      break;
    }
  }
  MakeVideoList(videos);
  StartCoroutine(UpdateLayoutLater());
}

void Profile::ShowPlayerIcon(int collectionId) {
  using Common::UserIconLoader;
  UserIconLoader::Load(UserIconLoader::IconType::Large, collectionId,
                       {this, [this](Ref<Texture> texture) {
                          // A failed load that yields no texture keeps the current picture.
                          if (texture) SetTexture(m_icon, texture);
                        }});
}

// Builds the grid anew on each call, in the order of the ids given; a repeated id gets a thumbnail
// each time.
void Profile::MakeVideoList(const std::vector<int>& movieList) {
  const Ref<Transform> grid = m_thumbnailLayoutGroup->transform();
  for (const Ref<Thumbnail>& thumbnail : grid->GetComponentsInChildren<Thumbnail>(true)) {
    if (thumbnail == m_thumbnailTemplate) continue;
    // Detaching first takes the old thumbnail out of the grid at once, so neither the layout nor
    // ShownVideos counts it, whenever Destroy takes effect.
    thumbnail->transform()->SetParent(nullptr);
    Destroy(thumbnail->gameObject());
  }
  for (const int id : movieList) {
    const Ref<Thumbnail> thumbnail = Instantiate(m_thumbnailTemplate, grid);
    thumbnail->Init(id);
    thumbnail->gameObject()->name = Format("Thumbnail{0}", id);
    thumbnail->gameObject()->SetActive(true);
  }
}

std::vector<int> Profile::ShownVideos() const {
  std::vector<int> ids;
  for (const auto& thumbnail : m_thumbnailLayoutGroup->GetComponentsInChildren<Thumbnail>()) {
    if (thumbnail != m_thumbnailTemplate) ids.push_back(thumbnail->MovieId());
  }
  return ids;
}

// Runs once per InitInfo, so a second call within the 0.1 seconds leads to two passes, the later
// one working on the newest grid.
Step Profile::UpdateLayoutLater() {
  co_await Seconds(kLayoutDelaySeconds);
  UpdateLayout();
}

void Profile::UpdateLayout() {
  m_thumbnailLayoutGroup->CalculateLayoutInputVertical();
  m_thumbnailLayoutGroup->SetLayoutVertical();
  LayoutRebuilder::MarkLayoutForRebuild(m_scrollRect->content);
  // The scroll position is relative to the content's height, so it is set after the grid has been
  // laid out.
  m_scrollRect->SetVerticalNormalizedPosition(kGridTop);
}

void Profile::OnPostFriendRequest() {
  // Disabled before sending so that a second tap cannot post the request again; the next InitInfo
  // sets the button from the user's status. For this kind of page m_charaId holds the player's id.
  SetButtonInteractable(m_friendReq.m_requestButton, false);
  if (const auto manager = GlintlyManager::Instance()) manager->SendFriendRequest(m_charaId);
}

}  // namespace TAVRO::Glintly
