/*
 * Backs the friend screens with icon loading, the how-to-get dialog, a last-login text and the
 * check that ends a friend request. The dialog's step is started on the scene manager, so it does
 * not depend on the screen that asked. CheckOutcome needs a request whose send has been awaited,
 * since it reads the status left by it.
 */
#include "chat_phone/friends/friend_utility.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "net/client/network_dialog.h"
#include "net/records/server_date.h"
#include "net/request/base.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Friend {

void Utility::LoadUserIconSmallTexture(int setIconCollectionId, Action<Ref<Texture>> onFinished) {
  Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Small, setIconCollectionId,
                               std::move(onFinished));
}

void Utility::OpenHowToGetReward(int collectionId,
                                 Shared<Network::Response::TargetAccess> targetAccess) {
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      TAVRO::Modal::ModalManager::OpenHowToGetReward(collectionId, std::move(targetAccess),
                                                     TransModalParent()));
}

bool Utility::TryToLocalizeLastLoginTime(const std::string& lastLoginTimeString,
                                         std::string& result) {
  result.clear();
  const auto lastLogin = DateTime::ParseZoned(lastLoginTimeString);
  if (lastLoginTimeString.empty() || !lastLogin) return false;
  const TimeSpan elapsed = Network::Response::ServerNow() - *lastLogin;
  // Rounded down to whole days: 47 hours show as 1 day, while 23.9 hours give 0 days and show as
  // 23 hours.
  const int days = static_cast<int>(std::floor(elapsed.TotalDays()));
  if (days < 1) {
    const int hours = static_cast<int>(std::floor(elapsed.TotalHours()));
    result = Format(Localize::LocalizeManager::Get("FRIEND_LAST_LOGIN_TIME_HOURS"), hours);
  } else {
    result = Format(Localize::LocalizeManager::Get("FRIEND_LAST_LOGIN_TIME_DAYS"), days);
  }
  return !result.empty();
}

StepOf<bool> Utility::CheckOutcome(Ref<Network::Api::Base> request) {
  if (request->IsSuccess()) co_return true;
  // Only a refusal waits for the player here; other failures give false at once.
  if (request->Status == Network::Status::ApiError) {
    co_await Network::ShowDialog(Network::kFailureDialog);
  }
  co_return false;
}

}  // namespace TAVRO::Friend
