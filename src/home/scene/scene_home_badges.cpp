// The badge steps of the home scene: what the icons' badges count, asked of the server by five
// workers that drain one stack, so that at most five of these requests are in flight.
#include <vector>

#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_story_data.h"
#include "home/icons/menu_icon_base.h"
#include "home/scene/scene_home.h"
#include "home/system/home_system.h"
#include "net/api/character.h"
#include "net/api/event.h"
#include "net/api/flickreel.h"
#include "net/api/job.h"
#include "net/api/mission.h"

namespace TAVRO::SceneHome {
namespace {

using Network::HomeIcon;
using Network::QueueType;
using OrbisUtil::Scene::SceneManager;
namespace Api = Network::Api;

struct BadgeState {
  /// Last in, first out: the newest push is served first.
  std::vector<SceneHome::BadgeApi> badgeApis;
  Coroutine CallApiBadgeUpdates;
  std::vector<Coroutine> CallApiBadgeUpdatesLoops;
};

BadgeState& State() { return Global<BadgeState>(); }

/// What a finished call does: the badge of that app's icons is drawn again.
Action<> RefreshBadge(HomeIcon icon) {
  return {kNoOwner, [icon] { HomeSystem::UpdateAppIconBadge(icon); }};
}

Step RequestCardStory() {
  co_await SceneCardStory::Data::CardStoryData::RequestCharacterGetCardStory(
      QueueType::LessOnlyAsync);
}

}  // namespace

RESET_ON_RESTART(BadgeUpdates, &SceneHome::StopCallApiBadgeUpdates)

// The restart stops the badge step and its workers with every step on the scene manager's object,
// and the next start empties the stack: nothing is left here to do.
void SceneHome::StopCallApiBadgeUpdates() {}

void SceneHome::StartBadgeUpdates(bool from_title_flg) {
  State().CallApiBadgeUpdates =
      SceneManager::StartCoroutineByInstance(CallBadgeNumInfosApi(from_title_flg));
}

Step SceneHome::CallBadgeNumInfosApi(bool from_title_flg) {
  auto& stack = State().badgeApis;
  stack.clear();
  if (from_title_flg) {
    stack.push_back({New<Api::EventGetRevivalList>(), nullptr, RefreshBadge(HomeIcon::Wanderling)});
    stack.push_back({New<Api::InfoGetJobList>(), nullptr, RefreshBadge(HomeIcon::Jobs)});
  } else {
    HomeSystem::UpdateAppIconBadge(HomeIcon::Jobs);
  }
  HomeSystem::UpdateAppIconBadge(HomeIcon::Vestaire);
  stack.push_back({New<Api::CharacterGetPhone>(), nullptr, RefreshBadge(HomeIcon::Phone)});
  stack.push_back({New<Api::CharacterGetChat>(), nullptr, RefreshBadge(HomeIcon::Chat)});
  stack.push_back({New<Api::InfoGetMissionTabList>(), nullptr, nullptr});
  stack.push_back({New<Api::InfoGetMissionList>(), nullptr, RefreshBadge(HomeIcon::Todo)});
  stack.push_back({nullptr, &RequestCardStory, RefreshBadge(HomeIcon::Cardstory)});
  stack.push_back({New<Api::FlickreelGetList>(), nullptr, RefreshBadge(HomeIcon::Chat)});

  // A worker still running from an earlier start goes on draining the stack; only these are kept.
  std::vector<Coroutine>& workers = State().CallApiBadgeUpdatesLoops;
  workers.clear();
  for (int i = 0; i < kBadgeWorkers; ++i) {
    workers.push_back(SceneManager::StartCoroutineByInstance(BadgeApiLoop()));
  }
  for (const Coroutine& worker : std::vector(workers)) co_await worker;
  HomeSystem::UpdateAppIconBadge({});
  UI::MenuIcon::MenuIconBase::IsEnableAutoUpdatePlayable() = true;
}

Step SceneHome::BadgeApiLoop() {
  auto& stack = State().badgeApis;
  while (!stack.empty()) {
    const BadgeApi entry = stack.back();
    stack.pop_back();
    if (entry.api) {
      co_await entry.api->Send(QueueType::LessOnlyAsync);
    } else if (entry.routine) {
      co_await entry.routine();
    }
    // Whatever the outcome: the request layer has dealt with a failure.
    if (entry.onFinished) entry.onFinished();
  }
}

}  // namespace TAVRO::SceneHome
