/*
 * Wraps the card requests to the server as steps that a caller can await. Apart from CardGet,
 * which hands over to the card data manager, each step builds a request, fills in its post data
 * and sends it, with a scope object putting the loading overlay up and taking it down. Two things
 * outlive a step: the last tree request, so that it can be cancelled, and the outcome of the last
 * level-up. Both sit in one global state that is cleared on restart.
 */
#include "ui_common/card/contacts_api_manager.h"

#include "core/scene/restart.h"
#include "data/cards/card_data_manager.h"
#include "engine/base/format.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Common::Loading::LoadingManager;

struct ApiState {
  Ref<Network::Api::CardGetTree> cardGetTreeApi;
  Network::Status lastUpLvStatus = Network::Status::Success;
};

void Overlay(bool visible) { LoadingManager::SetSimpleLoading(visible, false, true, false); }

// Sends with the overlay around it; the overlay goes whatever the outcome.
template <class Request>
engine::Step SendWithOverlay(Ref<Request> request) {
  // The scope lives in the coroutine's frame, so its destructor runs when the step ends and also
  // when a step still waiting is destroyed.
  const SimpleLoadingScope overlay;
  co_await request->Send(false);
}

}  // namespace

// A scope made with false does nothing at either end, so it cannot take down an overlay that
// something else has put up.
SimpleLoadingScope::SimpleLoadingScope(bool visible) : visible_(visible) {
  if (visible_) Overlay(true);
}

SimpleLoadingScope::~SimpleLoadingScope() {
  if (visible_) Overlay(false);
}

Ref<Network::Api::CardGetTree>& ContactsApiManager::cardGetTreeApi() {
  return Global<ApiState>().cardGetTreeApi;
}

Network::Status& ContactsApiManager::lastUpLvStatus() { return Global<ApiState>().lastUpLvStatus; }

// A fresh state holds no request and a Success outcome. The old request is only let go here, not
// cancelled.
void ContactsApiManager::Reset() { Global<ApiState>() = {}; }

// The request and the outcome kept here belong to the account that was playing, which a takeover
// restart replaces.
RESET_ON_RESTART(AppScene, [] { ContactsApiManager::Reset(); })

engine::Step ContactsApiManager::CardGet(bool isLoadingView) {
  const SimpleLoadingScope overlay(isLoadingView);
  co_await Data::CardDataManager::CallCardGet(Network::QueueType::Sync);
}

engine::Step ContactsApiManager::CardGetTree(int cardId, bool isLoadingView) {
  const auto request = New<Network::Api::CardGetTree>();
  // Stored before the send, so that CardGetTreeCancel can reach the request while this step waits.
  // A later call replaces it, so only the newest request can be cancelled.
  cardGetTreeApi() = request;
  request->post_data.card_id = cardId;
  request->IsDisplayModalIfFailed = true;
  const SimpleLoadingScope overlay(isLoadingView);
  co_await request->Send(false);
}

void ContactsApiManager::CardGetTreeCancel() {
  if (const auto request = cardGetTreeApi()) request->Cancel();
}

engine::Step ContactsApiManager::CardSelect(int cardId) {
  const auto request = New<Network::Api::CardSelect>();
  request->post_data.card_id = cardId;
  request->IsDisplayModalIfFailed = false;
  co_await SendWithOverlay(request);
}

engine::Step ContactsApiManager::CardSetImage(int cardId, int imageNo) {
  const auto request = New<Network::Api::CardSetImage>();
  request->post_data.card_id = cardId;
  request->post_data.image_no = imageNo;
  request->IsDisplayModalIfFailed = false;
  co_await SendWithOverlay(request);
}

engine::Step ContactsApiManager::CardUpLv(int cardId, int lv_count, int currentCoinNum,
                                          int needCoin, int exp, int expUpSc) {
  const auto request = New<Network::Api::CardUpLv>();
  request->post_data.card_id = cardId;
  request->post_data.lv_count = lv_count;
  request->post_data.debug_text =
      engine::Format("currentCoinNum={0}, needCoin={1}, exp={2}, expUpSc={3}", currentCoinNum,
                     needCoin, exp, expUpSc);
  request->IsDisplayModalIfFailed = true;
  co_await SendWithOverlay(request);
  // Written only after the send has ended; until then the outcome of the previous level-up is
  // still there. IsSuccess decides, so a successful request is recorded as Success without reading
  // its Status.
  lastUpLvStatus() = request->IsSuccess() ? Network::Status::Success : request->Status;
}

engine::Step ContactsApiManager::CardComposeFragment(int cardId) {
  const auto request = New<Network::Api::CardComposeFragment>();
  request->post_data.card_id = cardId;
  request->IsDisplayModalIfFailed = true;
  co_await SendWithOverlay(request);
}

}  // namespace TAVRO::SceneContacts
