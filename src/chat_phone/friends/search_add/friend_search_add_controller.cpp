/*
 * Connects the tab bar with the search page and the requests page. Prepare starts the search page
 * without waiting for it, fetches the requests, then lets the requests page build itself from the
 * cache. Two counts are kept apart: the inner tab shows the rows still in the list, while the
 * phone-level badge shows the unseen requests in FriendStatus, cleared from the requests toggle.
 */
#include "chat_phone/friends/search_add/friend_search_add_controller.h"

#include "chat_phone/friends/search_add/friend_search_add_api_manager.h"
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/api/friend.h"
#include "net/records/friend.h"

namespace TAVRO::Phone::FriendSearchAdd {
namespace {

using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

}  // namespace

COMPONENT(Phone::FriendSearchAdd::FriendSearchAddController)

void FriendSearchAddController::Awake() {
  SetText(textNone, Localize::LocalizeManager::Get("FRIEND_AWAITING_NONE"));
  textNone->gameObject()->SetActive(false);
}

void FriendSearchAddController::OnEnable() {
  if (TutorialManager::IsTutorial(Network::TutorialType::Friend, TutorialStep::Start)) {
    StartCoroutine(ShowFriendTutorial());
  }
}

Step FriendSearchAddController::ShowFriendTutorial() {
  const Ref<FriendSearchAddController> self = this;
  co_await TutorialManager::OpenModal(Network::TutorialType::Friend, TutorialStep::Start, nullptr,
                                      false, false);
  // Moving the step on from Start is what releases the pages waiting in HoldUntilPrepared, so it
  // comes after the modal has been awaited.
  TutorialManager::SetTutorialStep(Network::TutorialType::Friend, TutorialStep::AdvPrologue, true);
}

Step FriendSearchAddController::Prepare() {
  const Ref<FriendSearchAddController> self = this;
  tabUI->Init({this, &FriendSearchAddController::OnToggleChangeSearch},
              {this, &FriendSearchAddController::OnToggleChangeAwaiting});
  tabUI->badgeNum(0);
  // Hosted by the scene manager and not awaited, so the search page loads alongside the requests.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(searchUI->Init());
  // The result is not used: after a failure the page is still set up, from whatever reply the
  // cache holds, or empty.
  co_await FriendSearchAddApiManager::AwaitingApprovalList();
  // The phone may have closed while the requests came.
  if (!self) co_return;
  UpdateTabBadge();
  awaitingUI->Init({tabUI, &FriendSearchAddTabUI::badgeNum},
                   {this, &FriendSearchAddController::SetActiveAwaitingNone});
}

void FriendSearchAddController::UpdateTabBadge() {
  if (tabBadge) tabBadge->SetFriendCount(Network::Response::FriendStatus::RequestCount());
}

void FriendSearchAddController::OnToggleChangeSearch(bool value) {
  searchUI->gameObject()->SetActive(value);
  textNone->gameObject()->SetActive(false);
}

void FriendSearchAddController::OnToggleChangeAwaiting(bool value) {
  // The page must be switched first, because NoneCheck reads whether it is active in the
  // hierarchy.
  awaitingUI->gameObject()->SetActive(value);
  awaitingUI->NoneCheck();
  // Opening the requests counts them as seen.
  if (Network::Response::FriendStatus::RequestCount() <= 0) return;
  New<Network::Api::UserViewRequestCount>()->Send(Network::QueueType::Sync);
  // Cleared without waiting for the reply, so the next toggle returns early and sends nothing.
  Network::Response::FriendStatus::SetRequestCount(0);
  UpdateTabBadge();
}

}  // namespace TAVRO::Phone::FriendSearchAdd
