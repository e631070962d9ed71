/*
 * Polls the cached home reply on each Update and acts once the release time it names has come. It
 * raises a notice with the id of the next movie, then marks it new and clears the time in that
 * same cached reply.
 */
#include "data/notices/umbracast_notice_manager.h"

#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/store_support.h"
#include "home/entry.h"
#include "net/api/home.h"

namespace TAVRO::Notice {

COMPONENT(UmbracastNoticeManager)

void UmbracastNoticeManager::Update() {
  const auto reply = Network::ResponseCache::Get<Network::Api::InfoGetHomeData>();
  if (!reply || !reply->movie_save || !Data::HasCome(reply->movie_save->release_datetime)) return;
  auto& next = *reply->movie_save;
  NoticeWidManager::AddNotice(Network::ToastType::Umbracast, next.next_movie_id, 0);
  next.is_new = 1;
  // The reply is changed before the badge is refreshed, and the refresh is made only while the
  // home scene is current.
  next.release_datetime.clear();
  if (OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneHomeNew)
    Home::UpdateAppIconBadge(Network::HomeIcon::Umbracast);
}

}  // namespace TAVRO::Notice
