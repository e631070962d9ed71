/*
 * Fills one comment row and passes taps on it to its owner. Init sorts the poster by id: below 1
 * is an account from the master data, the current user's id is the player, and other ids are
 * looked up among the known users. That choice sets the name, the colour, whether the button works
 * and where the icon comes from. The icon arrives later through a callback, while the text is laid
 * out at once by SetMessage.
 */
#include "glintly/comments/comment.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "data/service/user_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "engine/text/text_layout.h"
#include "net/response_cache.h"
#include "ui_common/items/icon_loaders.h"

namespace TAVRO::Glintly {
namespace {

using Network::ResponseCache;
using Network::Response::MasterFlickreelAccount;

constexpr const char* kPostAnimation = "Comment_Post";

}  // namespace

COMPONENT(::TAVRO::Glintly::Comment)

void Comment::Awake() { SetButtonListener(m_button, {this, &Comment::OnOpenProfile}); }

void Comment::Init(int userId, int charaId, const std::string& comment,
                   Action<int, int> onOpenProfile, bool playPostAnim, bool disableRaycast) {
  gameObject()->SetActive(true);
  m_userId = userId;
  m_charaId = charaId;
  m_onOpenProfile = std::move(onOpenProfile);
  SetActive(m_icon, false);
  // White is set on every Init because the row may still be pink from showing the player's own
  // comment.
  SetColor(m_commentText, Color(1, 1, 1, 1));
  // Each Init takes a new number and its callback keeps a copy. If Init runs twice before the
  // first picture comes, that callback holds 1 while the field holds 2, so its picture is dropped.
  const int serial = ++m_loadSerial;
  const Action<Ref<Texture>> onIcon = {this, [this, serial](Ref<Texture> texture) {
                                         if (serial == m_loadSerial) ShowIcon(texture);
                                       }};
  std::string name;
  const auto own = Data::UserManager::GetCurrentUser();
  int iconCollection = 0;
  if (userId < 1) {
    const auto account = ResponseCache::Tables().master_flickreel_account.list.Find(
        [&](auto& row) { return row->flickreel_account_id == charaId; });
    name = account ? account->title : Localize::LocalizeManager::Get(kUnknownAccountKey);
    if (account) OrbisUtil::GeneralImageManager::Load(account->SnsIconPath(), onIcon);
    SetButtonInteractable(m_button, true);
  } else if (own && userId == own->id) {
    Color pink;
    TryParseHtmlColor(csPLAYER_COLOR, pink);
    SetColor(m_commentText, pink);
    SetButtonInteractable(m_button, false);
    name = own->name;
    iconCollection = own->set_icon_collection_id;
  } else {
    const auto author = Data::FlickreelDataManager::GetUser(userId);
    name = author ? author->name : "";
    iconCollection = author ? author->icon_id : 0;
    SetButtonInteractable(m_button, true);
  }
  using Common::UserIconLoader;
  if (userId >= 1) UserIconLoader::Load(UserIconLoader::IconType::Small, iconCollection, onIcon);
  SetActive(m_background, userId == 0);
  SetMessage(name, comment, userId >= 1);
  if (playPostAnim && m_postAnimation) m_postAnimation->Play(kPostAnimation);
  if (disableRaycast) SetDisableRaycast();
}

void Comment::SetMessage(const std::string& name, const std::string& comment, bool plain) {
  // The joined text is measured against the label's own width before its final form is chosen. If
  // "Ann：Hi" takes one line, a line break goes in after the colon; if it already wraps, it stays
  // as it is.
  const std::string oneLine = Format(csMESSAGE_FORMAT, name, comment);
  SetPlainText(m_commentText, oneLine, plain);
  const auto settings = m_commentText->GetSettings(m_commentText->transform()->rect().size());
  if (LayOutText(ToUtf16(oneLine), settings).lines.size() == 1)
    SetPlainText(m_commentText, Format(csMESSAGE_FORMAT, name, "\r\n" + comment), plain);
}

void Comment::ShowIcon(const Ref<Texture>& texture) {
  if (!texture) return;
  SetTexture(m_icon, texture);
  SetActive(m_icon, true);
}

void Comment::OnOpenProfile() {
  if (m_onOpenProfile) m_onOpenProfile(m_userId, m_charaId);
}

}  // namespace TAVRO::Glintly
