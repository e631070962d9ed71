#include "data/service/target_access_manager.h"

#include <map>

#include "data/store_support.h"
#include "net/api/notice.h"
#include "net/network_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Data {

namespace {

using AccessCache = std::map<Network::SceneType, Shared<Response::TargetAccess>>;

bool IsFetchingAccess() { return Network::NetworkManager::ExistQueue<Api::InfoGetTargetAccess>(); }

}  // namespace

RESET_ON_RESTART(TargetAccess, TargetAccessManager::Reset)

void TargetAccessManager::Send(Network::SceneType sceneType, int cardId) {
  Global<AccessCache>().erase(sceneType);
  auto request = New<Api::InfoGetTargetAccess>();
  request->post_data.scene_type = ToInt(sceneType);
  request->post_data.card_id = cardId;
  // A failed request leaves nothing: an empty record in its place would pass the server's failure
  // off as "nowhere to get it", and no later wait would ask again.
  request->OnRequestFinish = {
      kNoOwner, [sceneType](Ref<Api::Base> finished) {
        if (!finished->IsSuccess()) return;
        // Likewise a reply that left the record out, which holds the empty one it started with.
        const auto& access =
            finished->Response().As<Api::InfoGetTargetAccess::ResponseData>()->target_access;
        if (access->IsSent()) Global<AccessCache>()[sceneType] = access;
      }};
  request->Send(Network::QueueType::LessOnlyAsync);
}

Step TargetAccessManager::WaitRequest(Network::SceneType sceneType) {
  if (Get(sceneType)) co_return;
  if (!IsFetchingAccess()) Send(sceneType, 0);
  if (!IsFetchingAccess()) co_return;
  Common::Loading::LoadingManager::SetSimpleLoading(true);
  co_await While(IsFetchingAccess);
  Common::Loading::LoadingManager::SetSimpleLoading(false);
}

Shared<Response::TargetAccess> TargetAccessManager::Get(Network::SceneType sceneType) {
  return Global<AccessCache>()[sceneType];
}

void TargetAccessManager::Reset() { Global<AccessCache>().clear(); }

}  // namespace TAVRO::Data
