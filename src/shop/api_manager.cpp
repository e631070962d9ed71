/*
 * Builds the shop's requests, waits for each to be sent and hands the finished request to the
 * caller's callback where it takes one. The limit check instead reads the reply itself and calls
 * back only for a refusal. Trades and the reported refills reach analytics only after the request
 * has succeeded.
 */
#include "shop/api_manager.h"

#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "platform/purchasing/purchase_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Shop {
namespace {

namespace Api = Network::Api;
using Common::Loading::LoadingManager;
using Util::Ad::Event::Manager;

void ShowOverlay(bool visible) { LoadingManager::SetSimpleLoading(visible, false, true, false); }

// The overlay comes down whatever status the request ends with; nothing is judged here, so callers
// test the request afterwards.
template <class Request>
Step SendWithOverlay(Ref<Request> request) {
  ShowOverlay(true);
  co_await request->Send(false);
  ShowOverlay(false);
}

}  // namespace

Step ApiManager::ShopGetList(ShopGetListResultCallback callback, bool isDisplayModalIfFailed,
                             bool isSimpleLoading) {
  const auto request = New<Api::ShopGetList>();
  request->post_data.receipt = Util::Purchasing::PurchaseManager::GetLatestSubscriptionReceipt();
  request->IsDisplayModalIfFailed = isDisplayModalIfFailed;
  if (isSimpleLoading) ShowOverlay(true);
  co_await request->Send(false);
  if (isSimpleLoading) ShowOverlay(false);
  callback(request);
}

// A lineup missing from a source prints null for that source's count: lineup 12 with a limit of 3
// and no cached list gives "lineupId=12, limitCount=3, buyCount=null".
std::string ApiManager::TradeDebugText(int lineupId) {
  const auto master = Network::ResponseCache::Tables().GetLineupMaster(lineupId);
  const auto list = Network::ResponseCache::Get<Api::ShopGetList>();
  const auto listed = list ? list->GetLineup(lineupId, false) : nullptr;
  return fmt::format("lineupId={}, limitCount={}, buyCount={}", lineupId,
                     master ? std::to_string(master->limit_count) : "null",
                     listed ? std::to_string(listed->buy_count) : "null");
}

Step ApiManager::ShopTrade(int lineupId, ShopTradeResultCallback callback) {
  const auto request = New<Api::ShopTrade>();
  request->post_data.lineup_id = lineupId;
  request->post_data.debug_text = TradeDebugText(lineupId);
  co_await SendWithOverlay(request);
  // A refused trade spent nothing: reported all the same, it would log spending that never
  // happened. Like a refill, it is reported only once made.
  if (request->IsSuccess()) Manager::PurchaseItem(lineupId);
  callback(request);
}

Step ApiManager::ShopSupply(int type, int quantity, ShopSupplyResultCallback callback) {
  const auto request = New<Api::ShopSupply>();
  request->post_data.type = type;
  request->post_data.quantity = quantity;
  co_await SendWithOverlay(request);
  callback(request);
}

// A refill the server refused bought nothing, so it is reported as spending only once made.
Step ApiManager::ShopSupplyReported(int type, int quantity, ShopSupplyResultCallback callback) {
  // The outcome is known only inside the callback, while the report follows the step, so the two
  // share this flag. The caller's callback therefore runs before the report.
  const auto made = MakeShared<bool>(false);
  co_await ShopSupply(type, quantity, {kNoOwner, [made, callback](Ref<Api::ShopSupply> request) {
                                         *made = request->IsSuccess();
                                         callback(request);
                                       }});
  if (!*made) co_return;
  // Anything but kSupplyAp is reported as coins; the two public wrappers pass only kSupplyAp and
  // kSupplyCoin.
  if (type == kSupplyAp) {
    Manager::PurchaseAP(quantity);
  } else {
    Manager::PurchaseCoin(quantity);
  }
}

Step ApiManager::ShopSupplyAp(int quantity, ShopSupplyResultCallback callback) {
  return ShopSupplyReported(kSupplyAp, quantity, std::move(callback));
}

Step ApiManager::ShopSupplyCoin(int quantity, ShopSupplyResultCallback callback) {
  return ShopSupplyReported(kSupplyCoin, quantity, std::move(callback));
}

Step ApiManager::ShopSelect(std::vector<int> lineupIds, ShopSelectCallback callback) {
  if (lineupIds.empty()) co_return;
  const auto request = New<Api::ShopSelect>();
  for (const int id : lineupIds) {
    // Ids of 0 or below are left out: 5, 0 and -1 send 5 alone.
    if (id > 0) request->post_data.lineup.push_back({id});
  }
  co_await request->Send(false);
  callback(request);
}

Step ApiManager::UserSetAge(int type) {
  const auto request = New<Api::UserSetAge>();
  request->post_data.age_id = type;
  co_await SendWithOverlay(request);
}

Step ApiManager::ShopCheck(int yen, Action<> overAct) {
  const auto request = New<Api::ShopCheck>();
  request->post_data.yen = yen;
  co_await SendWithOverlay(request);
  // The reply may be null, which counts like any status other than OverPay. A caller learns that
  // the price passed from overAct not having run by the end of the step.
  const auto& reply = request->response_data;
  if (reply && reply->api_status.Is(Network::AppStatus::OverPay)) overAct();
}

}  // namespace TAVRO::Shop
