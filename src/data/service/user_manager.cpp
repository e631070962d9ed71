/*
 * Keeps players' rows by id and takes the row whose id is in the cached login reply as the
 * player's own. The getters for the own player go through GetCurrentUser, so they need both that
 * reply and a row passed to Set. Set also compares the stored own row with the arriving one to
 * announce a higher level.
 */
#include "data/service/user_manager.h"

#include "data/dressup/dressup_set_manager.h"
#include "data/notices/call_collection_manager.h"
#include "data/notices/job_notice_manager.h"
#include "data/post/present_data_manager.h"
#include "data/post/present_result_manager.h"
#include "data/store_support.h"
#include "net/api/user.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Data {

namespace {

using UserRow = Response::User::List;

struct UserStore {
  KeyedList<UserRow> users;
  std::optional<int> lastLoginId;
};

UserStore& Users() { return Global<UserStore>(); }

template <class T>
T Own(T UserRow::*field) {
  return FieldOf(UserManager::GetCurrentUser(), field);
}

}  // namespace

void UserManager::Set(const Response::User& user) {
  for (const auto& row : NonNullRows(user.list)) {
    // The comparison has to come before Put, while the store still holds the old row. Going from
    // level 4 to 6 is announced once, with both numbers; the first own row has nothing to be
    // compared with and announces nothing.
    if (const auto own = GetCurrentUser(); own && own->id == row->id && row->level > own->level) {
      Util::Ad::Event::Manager::PlayerLevelUP(own->level, row->level);
      Notice::JobNoticeManager::CheckOpenJobColumns(own->level, row->level);
    }
    Users().users.Put(row->id, row);
  }
  // Runs after the loop so that it reads the own row as just stored.
  if (const auto own = GetCurrentUser())
    DressupSetManager::SetHomeSettingCharaID(own->set_character_id);
}

void UserManager::OnLogin(int playerId) {
  // The exchange stores the new id and yields the old one. At the first login there is no old id,
  // so value_or gives playerId itself and nothing is cleared. With 7 stored, another 7 returns
  // here, while 9 goes on to the resets.
  if (std::exchange(Users().lastLoginId, playerId).value_or(playerId) == playerId) return;
  CallCollectionManager::Reset();
  PresentDataManager::Clear();
  PresentResultManager::Set({});
}

Shared<UserRow> UserManager::Get(int player_id) { return Users().users.Find(player_id); }

Shared<UserRow> UserManager::GetCurrentUser() {
  // Null has three causes: no cached reply, a reply without its login part, or no stored row for
  // that id yet.
  const auto reply = ResponseCache::Get<Api::UserLogin>();
  return reply && reply->login ? Get(reply->login->id) : nullptr;
}

bool UserManager::IsVipUser() { return Own(&UserRow::is_vip) == 1; }

std::string UserManager::GetVipExpiresDateTimeString() {
  return Own(&UserRow::vip_expires_datetime);
}

std::optional<DateTime> UserManager::TryGetVipExpiresDateTime() {
  if (GetVipExpiresDateTimeString().empty()) return std::nullopt;
  // The pointer needs no check: without a current user the text above would have been empty.
  return GetCurrentUser()->VipExpiresDatetime();
}

bool UserManager::IsOverVipExpiredDateTime() { return HasCome(GetVipExpiresDateTimeString()); }
bool UserManager::IsSubscriptionStateCancel() { return Own(&UserRow::is_cancel) == 1; }
bool UserManager::IsNeedRestore() { return Own(&UserRow::is_restore) == 1; }
int UserManager::MaxFriend() { return Own(&UserRow::max_friend); }
int UserManager::MaxGetFriendAp() { return Own(&UserRow::max_friend_ap); }
std::string UserManager::FriendCode() { return Own(&UserRow::friend_code); }
// Unlike the flags compared with 1 above, any value other than 0 counts here.
bool UserManager::IsTermView() { return Own(&UserRow::is_term_view) != 0; }

}  // namespace TAVRO::Data
