/*
 * Fills one player's card from a friend row and loads its icon and frame in the background. Init
 * and InitMe both go through Fill, which stores the two ids and then starts the loads. Each load
 * callback compares the id it was started for with the stored one, so a card reused for another
 * player drops pictures that come late. Many of the widgets are optional, which lets cards with
 * fewer parts share this code.
 */
#include "chat_phone/friends/list/friend_list_parts.h"

#include "chat_phone/friends/friend_utility.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/service/user_manager.h"
#include "net/api/friend.h"
#include "net/response_cache.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Phone::FriendList {
namespace {

using Localize::LocalizeManager;

/// A player's text shortened with "..." to one line of its box, measured as it is drawn: plain.
void SetOneLine(const OptionalRef<Text>& text, const std::string& value) {
  if (!text) return;
  UIBase::SetPlainText(text, value);
  UIBase::SetPlainText(text, Common::MessageUtility::GetEllipsis(
                                 value, text, text->transform()->rect().size(), 1, false));
}

}  // namespace

COMPONENT(Phone::FriendList::FriendListParts)

void FriendListParts::Awake() {
  SetText(textSubTitle, LocalizeManager::Get("FRIEND_LIST_ITEM_TOTALSTRENGTH_TITLE"));
}

void FriendListParts::OnDisable() { CancelLoads(); }

// An id of 0 or below has no load to cancel. The ids themselves are kept, so the card still knows
// which pictures it was filled for.
void FriendListParts::CancelLoads() {
  if (setIconCollectionId > 0) Common::UserIconLoader::Cancel(setIconCollectionId);
  if (frameId > 0) Common::UserIconFrameLoader::Cancel(frameId);
}

void FriendListParts::Reset() {
  for (const auto& text : {textLevel, textName, textIntroduction, textTotalStrength, textLastLogin})
    SetText(text, "");
  iconImage->texture = nullptr;
  iconImage->gameObject()->SetActive(false);
  if (defaultIcon) defaultIcon->SetActive(true);
  if (frameImage) frameImage->gameObject()->SetActive(false);
  if (frameEffect) frameEffect->SetActive(false);
  if (iconButton) iconButton->onClick.RemoveAllListeners();
  // Reset cancels nothing. With both ids at -1, a picture still on its way for the former player
  // no longer matches and is dropped by its callback.
  setIconCollectionId = frameId = -1;
  targetAccess = nullptr;
}

void FriendListParts::Init(const Shared<Network::Response::Friend::List>& friendData,
                           Shared<Network::Response::TargetAccess> access) {
  targetAccess = std::move(access);
  if (!friendData) return;
  Fill(*friendData, true);
  // Worked out after Fill, because it looks up setIconCollectionId, which Fill has just set. An
  // icon that targetAccess does not know leaves the button disabled.
  const bool canTell =
      targetAccess && !targetAccess->target.empty() && targetAccess->Exist(setIconCollectionId);
  if (iconButton) {
    SetButtonInteractable(iconButton, canTell);
    SetButtonListener(iconButton, {this, &FriendListParts::OnClickIcon});
  }
}

// Before the friend list has been cached there is no row to read: the access is stored, the icon
// button is disabled and the rest of the card stays as it was. The player's own icon cannot be
// tapped in either case.
void FriendListParts::InitMe(Shared<Network::Response::TargetAccess> access) {
  targetAccess = std::move(access);
  if (iconButton) SetButtonInteractable(iconButton, false);
  const auto list = Network::ResponseCache::Get<Network::Api::UserGetFriendList>();
  if (const auto me = list ? list->GetMe() : nullptr) Fill(*me, false);
}

void FriendListParts::Fill(const Network::Response::Friend::List& row, bool bLastLogin) {
  // Both ids are stored before any load starts, since the loads read them and their callbacks are
  // checked against them.
  setIconCollectionId = row.set_icon_collection_id;
  frameId = row.frame_id;
  LoadIcon();
  SetText(textLevel, Format(LocalizeManager::Get("FRIEND_LIST_ITEM_PLAYER_LV"), row.level));
  SetOneLine(textName, row.name);
  SetOneLine(textIntroduction, row.introduction);
  SetText(textTotalStrength,
          Format(LocalizeManager::Get("FRIEND_LIST_ITEM_TOTALSTRENGTH"), row.total_strenght));
  // Starts empty, so the player's own card clears the line where another player's login time may
  // have stood.
  std::string lastLogin;
  if (bLastLogin) Friend::Utility::TryToLocalizeLastLoginTime(row.last_login, lastLogin);
  SetText(textLastLogin, lastLogin);
  LoadFrame();
}

void FriendListParts::LoadIcon() {
  const int shown = setIconCollectionId;
  Friend::Utility::LoadUserIconSmallTexture(shown, {this, [this, shown](Ref<Texture> texture) {
                                                      // If the card asked for icon 12 and was then
                                                      // refilled with 30, the picture for 12 finds 12
                                                      // against 30 and is ignored. The default icon is
                                                      // hidden only once a matching picture has come, so a
                                                      // failed load leaves it showing.
                                                      if (!texture || shown != setIconCollectionId)
                                                        return;
                                                      iconImage->texture = texture;
                                                      iconImage->gameObject()->SetActive(true);
                                                      if (defaultIcon)
                                                        defaultIcon->SetActive(false);
                                                    }});
}

void FriendListParts::LoadFrame() {
  // Without a frame id no load starts and the frame image is left alone; hiding an earlier frame
  // is the work of Reset.
  if (!frameImage || frameId <= 0) return;
  const int shown = frameId;
  Common::UserIconFrameLoader::Load(Common::UserIconFrameLoader::IconType::Small, shown,
                                    {this, [this, shown](Ref<Texture> texture) {
                                       if (!texture || shown != frameId) return;
                                       frameImage->texture = texture;
                                       frameImage->gameObject()->SetActive(true);
                                       // The effect is switched together with the picture, so it
                                       // does not play around an empty frame. A frame missing from
                                       // the tables turns it off.
                                       const auto frame =
                                           Network::ResponseCache::Tables().GetFrame(shown);
                                       if (frameEffect)
                                         frameEffect->SetActive(frame && frame->IsEffect());
                                     }});
}

void FriendListParts::OnClickIcon() {
  // Checked again at the tap, since the card's access and icon id may have changed after the
  // button's state was set.
  if (!targetAccess || targetAccess->target.empty() || setIconCollectionId <= 0) return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  Friend::Utility::OpenHowToGetReward(setIconCollectionId, targetAccess);
}

}  // namespace TAVRO::Phone::FriendList
