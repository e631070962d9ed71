/*
 * Takes store purchases and subscriptions, hands out their goods and remembers them so that a
 * receipt is not granted twice. Both buying paths first match the lineup with the product, then
 * check the receipt's signature, then look for an earlier grant, and only then give the goods and
 * record them. The records in Purchases are what later calls are checked against, so goods and
 * record belong together.
 */
#include "net/api/shop.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "devserver/api/operation.h"
#include "devserver/player/collections.h"
#include "devserver/player/profile.h"
#include "devserver/player/purchases.h"
#include "devserver/player/wallet.h"
#include "engine/base/settings.h"

namespace devserver {
namespace {

using MasterLineup = Response::MasterShop::List::Lineup;

/// The receipt's purchase data, as the store signed them.
struct SignedPurchase {
  // Identifies a one-time purchase: Buy refuses an order that is already recorded.
  std::string orderId;
  std::string productId;
  // Identifies a subscription, both for a repeated purchase and for a restore.
  std::string purchaseToken;
  FIELDS(SignedPurchase, orderId, productId, purchaseToken)
};

constexpr int kSubscriptionDays = 30;

// HMAC-SHA256 of the data in lower-case hex: 32 bytes become 64 characters, and a byte of 10 is
// written 0a. The comparison is by exact text, so upper-case hex does not match.
std::string ShopSignature(std::string_view data) {
  const std::string key = engine::Settings::Get("store_signing_key");
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &length);
  // The buffer has room for the longest digest; only the first length bytes were written.
  return fmt::format("{:02x}", fmt::join(digest, digest + length, ""));
}

/// Refuses a receipt that the store did not sign, or that is for another product.
SignedPurchase CheckedReceipt(std::string_view signedData, std::string_view signature,
                              std::string_view productId) {
  // The signature covers the exact text received, so it is checked on that text before parsing.
  Require(!signedData.empty() && signature == ShopSignature(signedData),
          "the receipt's signature does not match");
  SignedPurchase purchase;
  try {
    FromJsonOverwrite(signedData, purchase);
  } catch (const std::exception&) {
    throw Refusal("an unreadable receipt");
  }
  Require(purchase.productId == productId, "the receipt is for another product");
  return purchase;
}

const MasterLineup& ProductLineup(Call& call, int lineupId, std::string_view productId) {
  const MasterLineup* lineup = FindLineup(call, lineupId);
  // A lineup without a product id is refused first; otherwise an empty id in the request would
  // match it.
  if (!lineup || lineup->product_id.empty()) throw Refusal("no such product on sale");
  Require(lineup->product_id == productId, "the lineup sells another product");
  return *lineup;
}

void GrantGoods(Call& call, const MasterLineup& lineup) {
  // Items are granted with Origin::Paid because real money bought them.
  for (const auto& reward : lineup.reward_item)
    Grant(call, reward->item_id, reward->count, Origin::Paid);
  for (const auto& reward : lineup.reward_collection) GrantCollection(call, reward->collection_id);
}

void Buy(CallOf<Api::ShopBuy>& call) {
  const auto& body = call.body;
  const MasterLineup& lineup = ProductLineup(call, body.lineup_id, body.product_id);
  const SignedPurchase purchase =
      CheckedReceipt(body.signature_items, body.signature, body.product_id);
  auto& purchases = call.Get<Purchases>();
  // The client may have died before it heard the first answer: tell it that it has the goods.
  const bool isGranted = std::ranges::any_of(
      purchases.bought, [&](const auto& row) { return row->transactionId == purchase.orderId; });
  // Tested before the limit: when a receipt for a product limited to 1 is sent again, the client
  // must hear that it has the goods, not that it bought too often.
  if (isGranted) throw Refusal("granted already", AppStatus::InterruptShop);
  // With a limit of 3, a count of 2 still passes and a count of 3 is refused.
  Require(!lineup.IsLimitCountProduct() || purchases.CountOf(lineup.lineup_id) < lineup.limit_count,
          "bought as often as it may be");
  GrantGoods(call, lineup);
  // The order id stops a second grant, the lineup id feeds the limit, and the time places the
  // purchase in a month for the spending sum.
  purchases.bought.Add(
      MakeShared<Purchases::Bought>({purchase.orderId, lineup.lineup_id, call.now.ToString()}));
}
REGISTER(Operation, Serve<Buy>())

Shared<Purchases::Subscription> ActiveSubscription(Call& call) {
  return call.Get<Purchases>().subscriptions.Find(
      [&](const auto& row) { return ReadTime(row->expires) > call.now; });
}

void SubscriptionBuy(CallOf<Api::ShopSubscriptionBuy>& call) {
  const auto& body = call.body;
  const MasterLineup& lineup = ProductLineup(call, body.lineup_id, body.product_id);
  const SignedPurchase purchase =
      CheckedReceipt(body.original_json, body.signature, body.product_id);
  auto& purchases = call.Get<Purchases>();
  const auto active = ActiveSubscription(call);
  // The same token means a repeated request, another token a second subscription. This test must
  // come first, since the next one holds in both cases.
  if (active && active->purchaseToken == purchase.purchaseToken)
    throw Refusal("granted already", AppStatus::InterruptShop);
  if (active) throw Refusal("another subscription runs", AppStatus::InterruptSubscription);
  GrantGoods(call, lineup);
  // One expiry goes into both the subscription and the profile, so that VIP membership ends
  // together with the subscription.
  const DateTime expires = call.now.AddDays(kSubscriptionDays);
  purchases.subscriptions.Add(MakeShared<Purchases::Subscription>(
      {body.product_id, purchase.purchaseToken, expires.ToString()}));
  auto& user = call.Get<Profile>().user;
  user.is_vip = 1;
  user.vip_expires_datetime = Response::FormatServerDate(expires);
}
REGISTER(Operation, Serve<SubscriptionBuy>())

void SubscriptionRestore(CallOf<Api::ShopSubscriptionRestore>& call) {
  SignedPurchase purchase;
  try {
    FromJsonOverwrite(call.body.receipt, purchase);
  } catch (const std::exception&) {
    throw Refusal("an unreadable receipt", AppStatus::RestoreInvalid);
  }
  const auto known = call.Get<Purchases>().subscriptions.Find(
      [&](const auto& row) { return row->purchaseToken == purchase.purchaseToken; });
  // An unknown token and a lapsed subscription get the same answer. Nothing is granted or extended
  // here; the reply only reports that the subscription still runs.
  if (!known || ReadTime(known->expires) <= call.now)
    throw Refusal("nothing to restore", AppStatus::RestoreInvalid);
  call.reply.subscription_result->status = 1;
}
REGISTER(Operation, Serve<SubscriptionRestore>())

/// Keeps the currency that the device's store charges in.
void SetReceipt(CallOf<Api::ShopSetReceipt>& call) {
  // An empty currency leaves the one kept earlier in place.
  if (!call.body.currency.empty()) call.Get<Purchases>().currency = call.body.currency;
  call.onlyDescribesDevice = true;
}
REGISTER(Operation, Serve<SetReceipt>())

}  // namespace
}  // namespace devserver
